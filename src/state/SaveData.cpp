#include "state/SaveData.h"

#include <utility>

SaveData::SaveData(int levelsUnlocked, int coins, int star, std::vector<PlayerProps> players,
                   ::IndianWeddingModeOneItems modeOne, ::IndianStylishSareeModeTwoItems modeTwo,
                   ::IndianStreetModeThreeItems modeThree, ::IndianMuslimGirlsModeFourItems modeFour,
                   ::IndianRunwayModeFiveItems modeFive)
    : SaveData() {
    LevelsUnlocked = levelsUnlocked;
    Coins = coins;
    Star = star;
    Players = std::move(players);
    IndianWeddingModeOneItems = std::move(modeOne);
    indianStylishSareeModeTwoItems = std::move(modeTwo);
    IndianStreetModeThreeItems = std::move(modeThree);
    IndianMuslimGirlsModeFourItems = std::move(modeFour);
    IndianRunwayModeFiveItems = std::move(modeFive);
}

SaveData& SaveData::Instance() {
    static SaveData instance;
    return instance;
}

void SaveData::ResetToDefaults() { *this = SaveData(); }
