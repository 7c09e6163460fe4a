#include <unistd.h>

#include <functional>

#include "SaveTestSupport.h"
#include "state/SaveDataJson.h"

using namespace savetest;

namespace {
class SaveFaults : public SaveFolderTest {};

TEST_F(SaveFaults, FullDiskKeepsTheOldFileAndTheRecord) {
    SaveData& data = SaveData::Instance();
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    std::string before = ReadText(SavePath());

    AtomicFile::SetWriteFaultHook([](size_t) { return false; });
    data.Coins = 123;
    EXPECT_FALSE(GameSlicing_SaveLoad::SaveProgress());
    EXPECT_EQ(ReadText(SavePath()), before);
    EXPECT_EQ(data.Coins, 123);
    EXPECT_TRUE(Log::Contains("progress not saved"));

    // Once there is room again the next save catches up.
    AtomicFile::SetWriteFaultHook(nullptr);
    EXPECT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    EXPECT_NE(ReadText(SavePath()).find("\"Coins\": 123,"), std::string::npos);
}

TEST_F(SaveFaults, FullDiskOnFirstRunStillStartsTheGame) {
    AtomicFile::SetWriteFaultHook([](size_t) { return false; });
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(SaveData::Instance().Coins, SaveData::kDefaultCoins);
}

TEST_F(SaveFaults, ReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the full-disk test covers this path";
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    std::string before = ReadText(SavePath());
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    SaveData::Instance().Coins = 321;
    EXPECT_FALSE(GameSlicing_SaveLoad::SaveProgress());
    EXPECT_EQ(ReadText(SavePath()), before);
    EXPECT_EQ(SaveData::Instance().Coins, 321);
}

struct BadFile {
    const char* name;
    std::function<std::string()> make;
};
// Test listings show the case's name, not its bytes.
void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

std::string Nested(int depth) {
    return "{\"Coins\": 1, \"Extra\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

const BadFile kBadFiles[] = {
    {"Truncated", [] { return GoldenDefault().substr(0, 700); }},
    {"Empty", [] { return std::string(); }},
    {"Garbage", [] { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR not a save", 26); }},
    {"NotAnObject", [] { return std::string("[1, 2, 3]"); }},
    {"InvalidUtf8", [] { return std::string("{\"ProfileName\": \"\xc3\x28\"}"); }},
    {"DeepNesting", [] { return Nested(100000); }},
    {"Huge", [] { return GoldenDefault() + std::string(GameSlicing_SaveLoad::kMaxFileBytes, ' '); }},
};

class UnreadableSave : public SaveFolderTest, public ::testing::WithParamInterface<std::tuple<BadFile, bool>> {};

// Nothing is lost: the bad file is moved aside byte for byte, the backup (or the
// defaults) is loaded, and a good file is back in place for the next start.
TEST_P(UnreadableSave, IsMovedAsideAndTheBackupOrDefaultsLoad) {
    const auto& [bad, withBackup] = GetParam();
    SaveData& data = SaveData::Instance();
    if (withBackup) {
        data.Coins = 4321;
        ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
        ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());  // the first good file becomes the backup
        ASSERT_TRUE(std::filesystem::exists(SavePath() + ".bak"));
    }
    std::string badText = bad.make();
    WriteText(SavePath(), badText);
    data.ResetToDefaults();
    data.Coins = 77;  // whatever memory held, it is not what the player had

    GameSlicing_SaveLoad::LoadProgress();

    auto aside = FilesStartingWith("SavedGame.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), badText);
    EXPECT_EQ(data.Coins, withBackup ? 4321 : SaveData::kDefaultCoins);
    EXPECT_TRUE(Log::Contains("cannot be loaded"));

    auto reread = SaveDataJson::Parse(ReadText(SavePath()));
    ASSERT_TRUE(reread.has_value());
    SaveData fromFile;
    EXPECT_EQ(SaveDataJson::Apply(*reread, fromFile), 0);
    EXPECT_EQ(fromFile, data);
}

INSTANTIATE_TEST_SUITE_P(File, UnreadableSave, ::testing::Combine(::testing::ValuesIn(kBadFiles), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "WithBackup" : "WithoutBackup");
                         });

TEST_F(SaveFaults, BadBackupIsMovedAsideTooAndDefaultsLoad) {
    WriteText(SavePath(), "{ truncated");
    WriteText(SavePath() + ".bak", "also bad");
    SaveData::Instance().Coins = 5;
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(FilesStartingWith("SavedGame.json.corrupt-").size(), 1u);
    auto backupAside = FilesStartingWith("SavedGame.json.bak.corrupt-");
    ASSERT_EQ(backupAside.size(), 1u);
    EXPECT_EQ(ReadText(backupAside[0]), "also bad");
    EXPECT_EQ(SaveData::Instance(), [] {
        SaveData d;
        d.hashOfSaveData = SaveData::Instance().hashOfSaveData;
        return d;
    }());
    EXPECT_EQ(ReadText(SavePath()), GoldenDefault());
}

TEST_F(SaveFaults, RepeatedCorruptionNeverOverwritesAnEarlierCopy) {
    for (int i = 0; i < 3; ++i) {
        WriteText(SavePath(), "bad " + std::to_string(i));
        GameSlicing_SaveLoad::LoadProgress();
    }
    EXPECT_EQ(FilesStartingWith("SavedGame.json.corrupt-").size(), 3u);
}

TEST(SaveDepthLimit, AcceptsTheLimitRefusesOneMore) {
    auto nested = [](int depth) {  // the outer object is the first level
        return "{\"Extra\": " + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(SaveDataJson::Parse(nested(SaveDataJson::kMaxDepth)).has_value());
    std::string why;
    EXPECT_FALSE(SaveDataJson::Parse(nested(SaveDataJson::kMaxDepth + 1), &why).has_value());
    EXPECT_NE(why.find("nested deeper"), std::string::npos);
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(SaveDataJson::Parse("{\"ProfileName\": \"" + std::string(100, '[') + "\\\"{\"}").has_value());
}
}  // namespace
