/*
 * Builds, resets and searches the progress record. Typed lock records and those of later modes are
 * stored apart, but LockList searches both by name. A reset assigns a fresh record over the
 * existing object, which also rebuilds the later-mode records from kModeNames.
 */
#include "state/SaveData.h"

#include <iterator>
#include <type_traits>
#include <utility>

#include "platform/core/EngineLocal.h"
#include "state/ModeNames.h"

SaveData::SaveData(int levelsUnlocked, int coins, int star, std::vector<PlayerProps> players,
                   ::IndianWeddingModeOneItems modeOne, ::IndianStylishSareeModeTwoItems modeTwo,
                   ::IndianStreetModeThreeItems modeThree, ::IndianMuslimGirlsModeFourItems modeFour,
                   ::IndianRunwayModeFiveItems modeFive)
    : SaveData() {
    // Delegating first leaves members without a parameter at their defaults, so a profile name or
    // sound switch cannot alter the digest.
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

// The modes with a typed lock record of their own (LockRecords.h), first in kModeNames.
constexpr size_t kTypedModes = 5;

SaveData& SaveData::Instance() {
    static const EngineLocal<SaveData> save;  // the record the engine's context holds
    return *save;
}

void SaveData::ResetToDefaults() { *this = SaveData(); }

std::deque<LaterModeItems> SaveData::LaterModeRecords() {
    std::deque<LaterModeItems> records;
    // Runs zero times while kModeNames holds five names; a sixth, X, would get the record XItems.
    for (size_t i = kTypedModes; i < std::size(kModeNames); ++i)
        records.push_back({std::string(kModeNames[i]) + "Items", {}});
    return records;
}

std::vector<bool>* SaveData::LockList(std::string_view record, std::string_view list) {
    std::vector<bool>* found = nullptr;
    // Matching is case-sensitive: mode two answers only to indianStylishSareeModeTwoItems, with a
    // small i.
    ForEachLockRecord(*this, [&](std::string_view member, auto& locks) {
        if (member != record) return;
        for (const auto& field : std::remove_reference_t<decltype(locks)>::kLists)
            if (list == field.name) found = &(locks.*(field.list));
    });
    // An empty list name yields null instead of adding an entry, since added lists are written to
    // the file.
    for (LaterModeItems& later : laterModeItems)
        if (!found && later.member == record && !list.empty()) found = &later.lists[std::string(list)];
    return found;
}
