#include "promo/GamesInfo.h"

#include "platform/core/EngineLocal.h"

GamesInfo& GamesInfo::Instance() {
    static const EngineLocal<GamesInfo> catalogue;  // the record the engine's context holds
    return *catalogue;
}
