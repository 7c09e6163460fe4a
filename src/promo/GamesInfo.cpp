#include "promo/GamesInfo.h"

GamesInfo& GamesInfo::Instance() {
    static GamesInfo instance;
    return instance;
}

void GamesInfo::Clear() {
    gamesData.clear();
    adsData = AdsData{};
}
