#pragma once
#include <string>

// Advert settings the catalogue may carry. Kept so the record matches the
// catalogue; nothing in the game reads them.
struct AdsData {
    bool banner = false;
    std::string bannerAdSequence = "Admob";
    std::string interstitialAdSequence = "Admob";
    std::string rewardedAdSequence = "Admob";

    bool operator==(const AdsData&) const = default;
};
