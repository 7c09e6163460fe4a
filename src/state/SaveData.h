#pragma once
#include <string>
#include <vector>

#include "state/LockRecords.h"
#include "state/PlayerProps.h"

// All progress that outlives the process. One instance for the whole process,
// changed in place by the screens and written by GameSlicing_SaveLoad.
// Members are in file order.
class SaveData {
public:
    static constexpr int kDefaultCoins = 100000;

    int LevelsUnlocked = 1;
    int EventsUnlocked = 0;
    int SelectedAvatar = 0;
    std::string ProfileName;
    bool ProfileCreated = false;
    bool isSound = true;
    bool isMusic = true;
    bool isVibration = true;
    bool isRightControls = true;
    int Coins = kDefaultCoins;
    int Star = 1;
    std::vector<PlayerProps> Players;
    ::IndianWeddingModeOneItems IndianWeddingModeOneItems;
    ::IndianStylishSareeModeTwoItems indianStylishSareeModeTwoItems;
    ::IndianStreetModeThreeItems IndianStreetModeThreeItems;
    ::IndianMuslimGirlsModeFourItems IndianMuslimGirlsModeFourItems;
    ::IndianRunwayModeFiveItems IndianRunwayModeFiveItems;
    std::string hashOfSaveData;

    SaveData() = default;
    // Only used for the digest snapshot: the given values over the defaults.
    SaveData(int levelsUnlocked, int coins, int star, std::vector<PlayerProps> players,
             ::IndianWeddingModeOneItems modeOne, ::IndianStylishSareeModeTwoItems modeTwo,
             ::IndianStreetModeThreeItems modeThree, ::IndianMuslimGirlsModeFourItems modeFour,
             ::IndianRunwayModeFiveItems modeFive);

    // The process-wide record, created on first use and never replaced.
    static SaveData& Instance();

    // Back to the defaults on this same object, so references held elsewhere stay valid.
    void ResetToDefaults();

    bool operator==(const SaveData&) const = default;
};
