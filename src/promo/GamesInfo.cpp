#include "promo/GamesInfo.h"

GamesInfo& GamesInfo::Instance() {
    static GamesInfo instance;  // the catalogue, a process-wide record
    return instance;
}

void GamesInfo::Clear() {
    gamesData.clear();
    adsData = AdsData{};
}
