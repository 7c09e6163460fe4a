#include "state/GameManager.h"

#include "platform/core/EngineLocal.h"

GameManager& GameManager::Instance() {
    static const EngineLocal<GameManager> session;  // the record the engine's context holds
    return *session;
}
