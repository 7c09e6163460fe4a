/*
 * Runs edited copies of the default save file through a load and a following save, then checks
 * deleting, resetting and loading once. A table row supplies the edit, the state of memory before
 * the load and the results expected, and one parameterized test plays the rows through the same
 * steps. The rows share one rule: a member the loader refuses, or does not find, leaves what
 * memory held, while a bad element inside a list falls back to the entry default instead.
 * Everything works on the single SaveData instance, so memory must be prepared before LoadProgress
 * is called.
 */
#include <nlohmann/json.hpp>

#include <functional>

#include "SaveTestSupport.h"
#include "state/LoadOnce.h"
#include "state/SaveDataJson.h"

using namespace savetest;
using nlohmann::ordered_json;

namespace {
// The digest stored in the default file. It appears in a saved file only while the digested
// content matches the defaults.
constexpr const char* kDefaultDigest = "453755269895aeed722e0a828bf3e92ac2a8c21651d2585cd0a4f114fd6f214c";

// Changes the first match only, so a swap of "DressLock" reaches whichever record comes first in
// the file. A missing piece fails the test but returns the text unchanged, because replacing at
// npos would throw.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// An edit that swaps one piece of the default file's text for another.
std::function<std::string(std::string)> Swap(std::string from, std::string to) {
    // Captures by copy, since the returned function lives on in the case table after both
    // arguments are gone.
    return [=](std::string text) { return Replace(std::move(text), from, to); };
}

// Suits edits that a text swap cannot aim at one place. The ordered type keeps members in file
// order, where plain json would sort them by name. An integer beyond 64 bits would come back from
// parsing as a floating-point number, so such cases swap text instead.
std::function<std::string(std::string)> EditJson(std::function<void(ordered_json&)> edit) {
    return [=](std::string text) {
        ordered_json j = ordered_json::parse(text);
        edit(j);
        return j.dump(4);
    };
}

struct LoadCase {
    const char* name;
    // Called a second time to check the copy set aside, so it must give the same text for the same
    // input.
    std::function<std::string(std::string)> editFile;
    std::function<void(SaveData&)> beforeLoad;  // what memory holds when the file is read
    std::function<void(const SaveData&)> expect;
    // With nullptr the test also demands that no copy of the file was set aside.
    const char* logged;                                     // nullptr: no complaint expected
    std::function<void(const std::string&)> afterNextSave;  // the file text after the next save
};

// Named and unlocked, unlike a default entry, so a kept list can be told from a replaced one.
const std::vector<PlayerProps> kOnePlayer = {PlayerProps{"kept", 0, 0, 0, false}};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

const LoadCase kCases[] = {
    {"HandEditedCoinsLoadDespiteStaleDigest", Swap("\"Coins\": 100000", "\"Coins\": 4242"), nullptr,
     [](const SaveData& d) {
         EXPECT_EQ(d.Coins, 4242);
         // Loading takes the digest as the file gives it, without recomputing it for 4242; the
         // next save replaces it.
         EXPECT_EQ(d.hashOfSaveData, kDefaultDigest);
     },
     nullptr, [](const std::string& text) { EXPECT_EQ(text.find(kDefaultDigest), std::string::npos); }},
    {"MissingMemberKeepsMemory", Swap("    \"Star\": 1,\n", ""), [](SaveData& d) { d.Star = 7; },
     [](const SaveData& d) { EXPECT_EQ(d.Star, 7); }, nullptr, nullptr},
    {"ExtraMemberIsIgnoredAndDropped", Swap("{\n", "{\n    \"Extra\": {\"x\": [1, 2]},\n"), nullptr,
     [](const SaveData& d) { EXPECT_EQ(d.Coins, SaveData::kDefaultCoins); }, nullptr,
     [](const std::string& text) { EXPECT_EQ(text.find("Extra"), std::string::npos); }},
    {"SwitchFalseStaysFalseDigestAsIfTrue", Swap("\"isSound\": true", "\"isSound\": false"), nullptr,
     [](const SaveData& d) { EXPECT_FALSE(d.isSound); }, nullptr,
     [](const std::string& text) {
         EXPECT_NE(text.find("\"isSound\": false"), std::string::npos);
         // Turning isSound off is saved, yet the digest stays that of the defaults, so the digest
         // must not reflect this switch.
         EXPECT_NE(text.find(kDefaultDigest), std::string::npos);
     }},
    {"AnyWhitespace",
     [](std::string text) {
         std::string squeezed;
         for (char c : text)
             if (c != ' ' && c != '\n') squeezed += c;
         // The spaces are already gone, so the search text has none. The replacement puts space,
         // tab, carriage return and line feed around the tokens.
         return Replace(squeezed, "\"Coins\":100000,", "\r\n\t\"Coins\" :\t 12 ,\r\n");
     },
     nullptr, [](const SaveData& d) { EXPECT_EQ(d.Coins, 12); }, nullptr, nullptr},
    {"PlayerEntryMissingMembersTakesEntryDefaults", Swap("\"Players\": []", "\"Players\": [{\"isLocked\": false}, {}]"),
     nullptr,
     [](const SaveData& d) {
         // A failed ASSERT leaves only this lambda, which is enough to protect the indexing below.
         ASSERT_EQ(d.Players.size(), 2u);
         EXPECT_FALSE(d.Players[0].isLocked);
         EXPECT_TRUE(d.Players[1].isLocked);
     },
     nullptr, nullptr},
    {"Int32BoundsAreAccepted", EditJson([](ordered_json& j) {
         j["Coins"] = 2147483647;
         j["Star"] = -2147483648LL;
     }),
     nullptr,
     [](const SaveData& d) {
         EXPECT_EQ(d.Coins, 2147483647);
         // Written as a subtraction because 2147483648 does not fit in an int, so negating it
         // would give a wider type.
         EXPECT_EQ(d.Star, -2147483647 - 1);
     },
     nullptr, nullptr},
    // Wrong types and integers outside 32 bits: memory wins, one line in the log.
    {"CoinsAsText", EditJson([](ordered_json& j) { j["Coins"] = "lots"; }), [](SaveData& d) { d.Coins = 55; },
     [](const SaveData& d) { EXPECT_EQ(d.Coins, 55); }, "\"Coins\" is not a 32-bit integer", nullptr},
    {"CoinsAboveInt32", Swap("\"Coins\": 100000", "\"Coins\": 2147483648"), [](SaveData& d) { d.Coins = 55; },
     [](const SaveData& d) { EXPECT_EQ(d.Coins, 55); }, "\"Coins\" is not a 32-bit integer", nullptr},
    {"CoinsBeyondUint64", Swap("\"Coins\": 100000", "\"Coins\": 18446744073709551616"),
     [](SaveData& d) { d.Coins = 55; }, [](const SaveData& d) { EXPECT_EQ(d.Coins, 55); },
     "\"Coins\" is not a 32-bit integer", nullptr},
    {"StarBelowInt32", Swap("\"Star\": 1", "\"Star\": -2147483649"), [](SaveData& d) { d.Star = 3; },
     [](const SaveData& d) { EXPECT_EQ(d.Star, 3); }, "\"Star\" is not a 32-bit integer", nullptr},
    {"LevelsAsFraction", Swap("\"LevelsUnlocked\": 1", "\"LevelsUnlocked\": 2.5"),
     [](SaveData& d) { d.LevelsUnlocked = 4; }, [](const SaveData& d) { EXPECT_EQ(d.LevelsUnlocked, 4); },
     "\"LevelsUnlocked\" is not a 32-bit integer", nullptr},
    {"SwitchAsNumber", Swap("\"isMusic\": true", "\"isMusic\": 0"), [](SaveData& d) { d.isMusic = true; },
     [](const SaveData& d) { EXPECT_TRUE(d.isMusic); }, "\"isMusic\" is not true or false", nullptr},
    {"NameAsNull", Swap("\"ProfileName\": \"\"", "\"ProfileName\": null"), [](SaveData& d) { d.ProfileName = "Mira"; },
     [](const SaveData& d) { EXPECT_EQ(d.ProfileName, "Mira"); }, "\"ProfileName\" is not a string", nullptr},
    {"PlayersAsObject", Swap("\"Players\": []", "\"Players\": {}"), [](SaveData& d) { d.Players = kOnePlayer; },
     [](const SaveData& d) { EXPECT_EQ(d.Players, kOnePlayer); }, "\"Players\" is not a list", nullptr},
    // One bad element of a list: the others are kept, the bad one takes the entry
    // default (locked), indices do not shift.
    {"PlayerWithBadMember",
     Swap("\"Players\": []",
          "\"Players\": [{\"isLocked\": false}, {\"isLocked\": \"no\", \"playerHealth\": 3}, {\"isLocked\": false}]"),
     [](SaveData& d) { d.Players = kOnePlayer; },
     [](const SaveData& d) {
         // Only the bad member falls back: entry 1 keeps its health of 3 and becomes locked. The
         // player held in memory is gone, as the list is replaced, not merged.
         EXPECT_EQ(d.Players,
                   (std::vector<PlayerProps>{{"", 0, 0, 0, false}, {"", 3, 0, 0, true}, {"", 0, 0, 0, false}}));
     },
     "\"Players[1].isLocked\" is not true or false", nullptr},
    {"PlayerThatIsNotAnObject", Swap("\"Players\": []", "\"Players\": [3, {\"isLocked\": false}]"),
     [](SaveData& d) { d.Players = kOnePlayer; },
     [](const SaveData& d) {
         EXPECT_EQ(d.Players, (std::vector<PlayerProps>{{}, {"", 0, 0, 0, false}}));
     },
     "\"Players[0]\" is not a player entry", nullptr},
    {"LockListWithNonBoolean", Swap("\"DressLock\": []", "\"DressLock\": [false, 1, false]"),
     [](SaveData& d) { d.IndianWeddingModeOneItems.DressLock = {true}; },
     [](const SaveData& d) {
         // The 1 becomes true, the locked default, and the list has three elements whatever length
         // memory had.
         EXPECT_EQ(d.IndianWeddingModeOneItems.DressLock, (std::vector<bool>{false, true, false}));
     },
     "\"IndianWeddingModeOneItems.DressLock[1]\" is not true or false", nullptr},
    {"LockListNotAList", Swap("\"DressLock\": []", "\"DressLock\": {}"),
     [](SaveData& d) { d.IndianWeddingModeOneItems.DressLock = {false}; },
     [](const SaveData& d) { EXPECT_EQ(d.IndianWeddingModeOneItems.DressLock, std::vector<bool>{false}); },
     "\"IndianWeddingModeOneItems.DressLock\" is not a list", nullptr},
    {"LockRecordNotAnObjectOthersStillLoad", EditJson([](ordered_json& j) {
         j["IndianRunwayModeFiveItems"] = 7;
         // Goes through the record's name because other records have a BagsLock too. It shows that
         // loading carries on after the refused record.
         j["IndianStreetModeThreeItems"]["BagsLock"] = {false, true};
     }),
     [](SaveData& d) { d.IndianRunwayModeFiveItems.JeansLock = {true}; },
     [](const SaveData& d) {
         EXPECT_EQ(d.IndianRunwayModeFiveItems.JeansLock, std::vector<bool>{true});
         EXPECT_EQ(d.IndianStreetModeThreeItems.BagsLock, (std::vector<bool>{false, true}));
     },
     "\"IndianRunwayModeFiveItems\" is not an object", nullptr},
};

class SaveEdgeCases : public SaveFolderTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SaveEdgeCases, LoadThenSave) {
    const LoadCase& c = GetParam();
    WriteText(SavePath(), c.editFile(GoldenDefault()));
    SaveData& data = SaveData::Instance();
    // The optional hooks are tested first, since calling an empty std::function throws.
    if (c.beforeLoad) c.beforeLoad(data);

    GameSlicing_SaveLoad::LoadProgress();
    c.expect(data);
    // A file with a refused member is kept aside as it was read; a clean one never is.
    auto aside = FilesStartingWith("SavedGame.json.corrupt");
    if (c.logged) {
        EXPECT_TRUE(Log::Contains(c.logged)) << c.logged;
        ASSERT_EQ(aside.size(), 1u);
        // The copy must hold the edited text as read, not the record as it stood after the load.
        EXPECT_EQ(ReadText(aside[0]), c.editFile(GoldenDefault()));
    } else {
        EXPECT_FALSE(Log::Contains("save file:"));
        EXPECT_TRUE(aside.empty());
    }

    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    std::string text = ReadText(SavePath());
    // SaveProgress must also refresh the digest in memory, or a stale one from the loaded file
    // would fail here.
    EXPECT_EQ(data.hashOfSaveData, GameSlicing_SaveLoad::HashGenerator(SaveDataJson::SnapshotText(data)));
    EXPECT_EQ(text, SaveDataJson::ToText(data));
    if (c.afterNextSave) c.afterNextSave(text);
}

// Case names become part of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(File, SaveEdgeCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SaveOperations : public SaveFolderTest {};

TEST_F(SaveOperations, DeleteProgressWithNoFileDoesNothing) {
    SaveData::Instance().Coins = 9;
    GameSlicing_SaveLoad::DeleteProgress();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(SaveData::Instance().Coins, 9);
    EXPECT_TRUE(Log::Recent().empty());
}

TEST_F(SaveOperations, DeleteThenLoadWritesTheRecordNotTheDefaults) {
    SaveData& data = SaveData::Instance();
    // Saved just once, so there is no backup yet that the load could take instead of memory.
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    data.Coins = 5;
    data.LevelsUnlocked = 3;
    GameSlicing_SaveLoad::DeleteProgress();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(data.Coins, 5);
    EXPECT_EQ(data.LevelsUnlocked, 3);
    // The comma keeps 5 from matching 50 or 500.
    EXPECT_NE(ReadText(SavePath()).find("\"Coins\": 5,"), std::string::npos);
}

TEST_F(SaveOperations, ResetSaveDataRestoresDefaultsOnTheSameRecord) {
    SaveData* before = &SaveData::Instance();
    before->Coins = 1;
    before->Players.resize(4);
    before->IndianWeddingModeOneItems.BagsLock = {false};
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());

    EXPECT_TRUE(GameSlicing_SaveLoad::ResetSaveData());
    // The reset happens in place, so pointers and references to the record stay valid.
    EXPECT_EQ(&SaveData::Instance(), before);
    // No separate save is needed: the reset itself has already written the defaults.
    EXPECT_EQ(ReadText(SavePath()), GoldenDefault());
    EXPECT_EQ(before->Coins, SaveData::kDefaultCoins);
    EXPECT_TRUE(before->Players.empty());
}

// Whichever scene starts first loads; later scenes and second visits do not read again.
TEST_F(SaveOperations, LoadOnceReadsTheFileExactlyOnce) {
    WriteText(SavePath(), Replace(GoldenDefault(), "\"Coins\": 100000", "\"Coins\": 777"));
    EXPECT_TRUE(LoadOnce::Apply());
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_EQ(SaveData::Instance().Coins, 777);

    // A valid file with another value, so a second read would show up as 888.
    WriteText(SavePath(), Replace(GoldenDefault(), "\"Coins\": 100000", "\"Coins\": 888"));
    EXPECT_FALSE(LoadOnce::Apply());
    EXPECT_FALSE(LoadOnce::Apply());
    EXPECT_EQ(SaveData::Instance().Coins, 777);
}
}  // namespace
