#pragma once
#include <vector>

#include "promo/AdsData.h"
#include "promo/GamesData.h"

// The downloaded catalogue, shared by the icon buttons of every scene. Lives
// in the engine's context, is never saved, and starts empty.
class GamesInfo {
public:
    static GamesInfo& Instance();

    std::vector<GamesData> gamesData;
    AdsData adsData;
};
