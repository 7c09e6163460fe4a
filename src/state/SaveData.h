#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "state/LockRecords.h"
#include "state/PlayerProps.h"

// All progress that outlives the process. One instance in the engine's context,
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
    // The lock records of the modes listed after these five, in list order (none while there are five).
    std::deque<LaterModeItems> laterModeItems = LaterModeRecords();
    std::string hashOfSaveData;

    SaveData() = default;
    // Only used for the digest snapshot: the given values over the defaults.
    SaveData(int levelsUnlocked, int coins, int star, std::vector<PlayerProps> players,
             ::IndianWeddingModeOneItems modeOne, ::IndianStylishSareeModeTwoItems modeTwo,
             ::IndianStreetModeThreeItems modeThree, ::IndianMuslimGirlsModeFourItems modeFour,
             ::IndianRunwayModeFiveItems modeFive);

    // The record the engine's context holds, made on first use; a reset engine has a fresh one.
    static SaveData& Instance();

    // Back to the defaults on this same object, so references held elsewhere stay valid.
    void ResetToDefaults();

    // Calls visit(memberName, record) for each contest mode's lock record, in file
    // order: the one list the file and the modes' lookups go by.
    template <class Self, class Visit>
    static void ForEachLockRecord(Self& save, Visit&& visit) {
        visit("IndianWeddingModeOneItems", save.IndianWeddingModeOneItems);
        visit("indianStylishSareeModeTwoItems", save.indianStylishSareeModeTwoItems);
        visit("IndianStreetModeThreeItems", save.IndianStreetModeThreeItems);
        visit("IndianMuslimGirlsModeFourItems", save.IndianMuslimGirlsModeFourItems);
        visit("IndianRunwayModeFiveItems", save.IndianRunwayModeFiveItems);
    }
    // Empty lock records of the modes kModeNames lists after the first five.
    static std::deque<LaterModeItems> LaterModeRecords();

    // The list of that name in the lock record of that member name; null when
    // there is no such record or the record keeps no such list. A later mode's
    // record keeps every list asked for, made empty on first asking.
    std::vector<bool>* LockList(std::string_view record, std::string_view list);

    bool operator==(const SaveData&) const = default;
};
