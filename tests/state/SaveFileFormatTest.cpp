/*
 * Pins down the exact text and digest of the save file, so that saves already on players' disks
 * keep loading. Most cases change the record behind SaveData::Instance(), save it, then check the
 * file's text or load it back. NewStart() comes between a save and a load so that the values can
 * come only from the file. The lock-list and later-mode cases stay off the disk and work on local
 * records through SaveDataJson, comparing digests of the snapshot text.
 */
#include <type_traits>

#include <nlohmann/json.hpp>

#include "SaveTestSupport.h"
#include "state/SaveDataJson.h"

using namespace savetest;

namespace {
// The digest of a record nobody has changed. The golden file carries the same value, so a change
// to the snapshot of a default record needs both updated.
constexpr const char* kDefaultDigest = "453755269895aeed722e0a828bf3e92ac2a8c21651d2585cd0a4f114fd6f214c";

class SaveFileFormat : public SaveFolderTest {};

TEST_F(SaveFileFormat, FirstLoadWritesTheDefaultFileByteForByte) {
    ASSERT_FALSE(std::filesystem::exists(SavePath()));
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(ReadText(SavePath()), GoldenDefault());
    // The load also leaves the digest of the file it wrote in the record in memory.
    EXPECT_EQ(SaveData::Instance().hashOfSaveData, kDefaultDigest);
    EXPECT_EQ(std::filesystem::path(SavePath()).filename(), "SavedGame.json");
}

// Where that write waits a frame (the browser's start-up), it comes whole in the next one, and
// a later start loads it as the player's own file.
TEST_F(SaveFileFormat, FirstFileWrittenInTheNextFrameWhenAskedTo) {
    GameSlicing_SaveLoad::SetFirstFileNextFrame(true);
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "written in the loading frame";
    Engine::Instance().Frame(1.0 / 60);
    EXPECT_EQ(ReadText(SavePath()), GoldenDefault());
    EXPECT_EQ(SaveData::Instance().hashOfSaveData, kDefaultDigest);
    Engine::Instance().Frame(1.0 / 60);
    // A second save would have turned the first file into the backup, so no backup text means the
    // file was written once.
    EXPECT_EQ(ReadText(SavePath() + ".bak"), "") << "written again in a later frame";

    NewStart();
    // Deferral is on for this start too, which shows that it matters only where no file exists.
    GameSlicing_SaveLoad::SetFirstFileNextFrame(true);
    SaveData::Instance().Coins = 1;
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, SaveData::kDefaultCoins) << "a saved file is no first run";
}

TEST_F(SaveFileFormat, HashGeneratorIsLowerCaseHexSha256) {
    // Well-known SHA-256 results, so the expected values do not come from the code under test.
    // Each is 64 digits, two for each of the 32 bytes.
    EXPECT_EQ(GameSlicing_SaveLoad::HashGenerator(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(GameSlicing_SaveLoad::HashGenerator("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(SaveFileFormat, NonEmptyListsPutEachElementOnItsOwnLine) {
    SaveData& data = SaveData::Instance();
    data.Players.push_back(PlayerProps{});
    data.Players.back().isLocked = false;
    data.IndianWeddingModeOneItems.FlowersLock = {true, false};
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    std::string text = ReadText(SavePath());
    // Four spaces a level: the key sits at 4, the element's brace at 8 and its members at 12.
    EXPECT_NE(text.find("    \"Players\": [\n"
                        "        {\n"
                        "            \"playerName\": \"\",\n"
                        "            \"playerHealth\": 0,\n"
                        "            \"playerDamage\": 0,\n"
                        "            \"playerRange\": 0,\n"
                        "            \"isLocked\": false\n"
                        "        }\n"
                        "    ],\n"),
              std::string::npos)
        << text;
    // This list lies inside a mode's record, one level deeper than Players, so its elements are
    // indented by 12.
    EXPECT_NE(text.find("        \"FlowersLock\": [\n            true,\n            false\n        ],\n"),
              std::string::npos)
        << text;
}

TEST_F(SaveFileFormat, TwoSavesWithoutAChangeGiveIdenticalFiles) {
    SaveData& data = SaveData::Instance();
    data.Coins = 31337;
    data.Players.resize(3);
    data.IndianRunwayModeFiveItems.GlassesLock = {false, true, true};
    data.ProfileName = "Zoë";
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    std::string first = ReadText(SavePath());
    // The first save stored its digest in the record. If the snapshot included that member, this
    // second save would hash a different text and the files would differ.
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    EXPECT_EQ(ReadText(SavePath()), first);
}

// The digest covers levels, coins, stars, players and locks only.
TEST_F(SaveFileFormat, DigestIgnoresSwitchesProfileAndEvents) {
    SaveData& data = SaveData::Instance();
    data.isSound = data.isMusic = data.isVibration = data.isRightControls = false;
    data.ProfileName = "Zoë";
    data.ProfileCreated = true;
    data.EventsUnlocked = 4;
    data.SelectedAvatar = 2;
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    EXPECT_EQ(data.hashOfSaveData, kDefaultDigest);
    // Left out of the digest, but still written, and as plain UTF-8 rather than as an escape.
    EXPECT_NE(ReadText(SavePath()).find("\"ProfileName\": \"Zoë\""), std::string::npos);

    data.IndianStreetModeThreeItems.BagsLock = {true};
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    EXPECT_NE(data.hashOfSaveData, kDefaultDigest);
    EXPECT_EQ(data.hashOfSaveData, GameSlicing_SaveLoad::HashGenerator(SaveDataJson::SnapshotText(data)));
}

// Every list of every mode's lock record takes part in the digest: a mode or a category
// left out of the snapshot would let its locks be edited in the file unseen.
TEST_F(SaveFileFormat, EveryLockListOfEveryModeIsInTheDigest) {
    const std::string fresh = GameSlicing_SaveLoad::HashGenerator(SaveDataJson::SnapshotText(SaveData{}));
    int lists = 0;
    const SaveData defaults;
    SaveData::ForEachLockRecord(defaults, [&](const char* member, const auto& record) {
        // decltype(record) is a reference type, and a static member cannot be named through one,
        // hence the remove_reference_t.
        for (const auto& field : std::remove_reference_t<decltype(record)>::kLists) {
            // A new record for each list, so that a changed digest can be due to that list alone.
            SaveData changed;
            std::vector<bool>* list = changed.LockList(member, field.name);
            ASSERT_NE(list, nullptr) << member << "." << field.name;
            list->push_back(true);
            EXPECT_NE(GameSlicing_SaveLoad::HashGenerator(SaveDataJson::SnapshotText(changed)), fresh)
                << member << "." << field.name << " is not in the digest";
            ++lists;
        }
    });
    // Guards against a walk that visits few lists or none, where the checks above would pass
    // without testing anything.
    EXPECT_GT(lists, 5 * 10);
}

TEST_F(SaveFileFormat, EveryFieldSurvivesSaveAndLoad) {
    SaveData& data = SaveData::Instance();
    data.LevelsUnlocked = 9;
    data.EventsUnlocked = -3;
    data.SelectedAvatar = 5;
    data.ProfileName = "line\n\"quoted\" \\ tab\t";
    data.ProfileCreated = true;
    data.isMusic = false;
    data.Coins = 2147483647;
    // The lowest int, spelled as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    data.Star = -2147483647 - 1;
    data.Players = {PlayerProps{"a", 1, 2, 3, false}, PlayerProps{}};
    data.IndianWeddingModeOneItems.MangalSutarLock = {false, true};
    data.indianStylishSareeModeTwoItems.CrownLock = {true};
    data.IndianStreetModeThreeItems.GlassesLock = {false};
    data.IndianMuslimGirlsModeFourItems.ShoesLock = {true, true, false};
    data.IndianRunwayModeFiveItems.JeansLock = {false, false};
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    // Copied after the save, so it includes the digest which that save stored in the record.
    SaveData saved = data;

    NewStart();
    GameSlicing_SaveLoad::LoadProgress();
    // Instance() is asked again instead of using `data`, since the new start dropped the record
    // that reference was bound to.
    EXPECT_EQ(SaveData::Instance(), saved);
    EXPECT_TRUE(FilesStartingWith("SavedGame.json.corrupt").empty());
}

// A mode listed after the five has a record without typed lists: the lists its contest asks for are
// written after the five records (whose text stays as it was), take part in the digest and read back.
TEST_F(SaveFileFormat, ALaterModesLocksAreWrittenAfterTheFiveInTheDigestAndReadBack) {
    SaveData five;
    five.laterModeItems.clear();  // however many modes the list has today
    SaveData later = five;
    later.laterModeItems.push_back({"TrialModeSixItems", {}});
    // Taken with the mode already listed but without locks, so the difference checked below comes
    // from its lock list and not from a missing record.
    const std::string fresh = GameSlicing_SaveLoad::HashGenerator(SaveDataJson::SnapshotText(later));
    std::vector<bool>* hair = later.LockList("TrialModeSixItems", "HairLock");
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(later.LockList("TrialModeSixItems", "HairLock"), hair) << "asked again, the same list";
    // Lists are added on request only to a listed mode; an unknown name gets null and no record.
    EXPECT_EQ(later.LockList("OtherModeItems", "HairLock"), nullptr);
    hair->assign({true, false});
    EXPECT_NE(GameSlicing_SaveLoad::HashGenerator(SaveDataJson::SnapshotText(later)), fresh)
        << "a later mode's locks are not in the digest";

    const std::string text = SaveDataJson::ToText(later);
    const std::string fiveText = SaveDataJson::ToText(five);
    // The comparison stops at the digest member, which follows the five records; the sixth record
    // may only appear from this point on.
    const size_t runwayEnds = fiveText.find("\"hashOfSaveData\"");
    EXPECT_EQ(text.substr(0, runwayEnds), fiveText.substr(0, runwayEnds)) << "the five records' text changed";
    EXPECT_NE(text.find("\"TrialModeSixItems\": {\n        \"HairLock\": [\n            true,\n            false"),
              std::string::npos)
        << text;
    SaveData read = five;
    // The mode is listed without any lists, so HairLock and its values must come from the parsed
    // text.
    read.laterModeItems.push_back({"TrialModeSixItems", {}});
    auto parsed = SaveDataJson::Parse(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(SaveDataJson::Apply(*parsed, read), 0);
    EXPECT_EQ(read, later);
}

// A name that is not valid UTF-8 must not stop the save; it is written replaced.
TEST_F(SaveFileFormat, InvalidUtf8InMemoryStillSaves) {
    SaveData::Instance().ProfileName = "bad\xff";
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    NewStart();
    GameSlicing_SaveLoad::LoadProgress();
    // The byte 0xff never occurs in UTF-8 and comes back as U+FFFD, three bytes long, so the name
    // grows from 4 bytes to 6.
    EXPECT_EQ(SaveData::Instance().ProfileName, "bad\xEF\xBF\xBD");
}
}  // namespace
