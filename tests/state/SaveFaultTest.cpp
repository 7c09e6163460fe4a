#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "SaveTestSupport.h"
#include "platform/io/DataFolderLock.h"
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

// A copy that does not hold the data folder neither writes nor deletes the save.
TEST_F(SaveFaults, ACopyWithoutTheFolderNeverDeletesTheSave) {
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    const std::string before = ReadText(SavePath());
    int holder = ::open((folder + "/" + DataFolderLock::kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(DataFolderLock::Take(folder));
    GameSlicing_SaveLoad::DeleteProgress();
    DataFolderLock::Release();
    ::close(holder);
    EXPECT_EQ(ReadText(SavePath()), before);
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
    {"EmptyList", [] { return std::string("[]"); }},
    {"EmptyObject", [] { return std::string("{}"); }},
    {"NoneOfTheRecordsMembers", [] { return std::string("{\"unrelated\": 1, \"coins\": 5}"); }},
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
    NewStart();
    SaveData::Instance().Coins = 77;  // whatever memory held, it is not what the player had

    GameSlicing_SaveLoad::LoadProgress();

    auto aside = FilesStartingWith("SavedGame.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), badText);
    EXPECT_EQ(SaveData::Instance().Coins, withBackup ? 4321 : SaveData::kDefaultCoins);
    EXPECT_TRUE(Log::Contains("cannot be loaded"));

    auto reread = SaveDataJson::Parse(ReadText(SavePath()));
    ASSERT_TRUE(reread.has_value());
    SaveData fromFile;
    EXPECT_EQ(SaveDataJson::Apply(*reread, fromFile), 0);
    EXPECT_EQ(fromFile, SaveData::Instance());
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

// The main file gone while the backup holds the last good save: deleted by
// hand, or moved aside with its rewrite failing on a full disk. The backup loads,
// and it stays the backup until a save of loaded progress replaces it.
struct LostMain {
    const char* name;
    std::function<void(const std::string& path)> lose;
};
void PrintTo(const LostMain& l, std::ostream* os) { *os << l.name; }

const LostMain kLostMains[] = {
    {"Deleted", [](const std::string& path) { std::filesystem::remove(path); }},
    {"RewriteFailedOnAFullDisk",
     [](const std::string& path) {
         WriteText(path, "{ truncated");
         AtomicFile::SetWriteFaultHook([](size_t) { return false; });
         GameSlicing_SaveLoad::LoadProgress();  // moves it aside, loads the backup, cannot write
         AtomicFile::SetWriteFaultHook(nullptr);
     }},
};

class MissingMainFile : public SaveFolderTest, public ::testing::WithParamInterface<LostMain> {};

TEST_P(MissingMainFile, LoadsTheGoodBackupAndKeepsIt) {
    SaveData& data = SaveData::Instance();
    data.Coins = 4321;
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    std::string good = ReadText(SavePath() + ".bak");
    GetParam().lose(SavePath());
    ASSERT_FALSE(std::filesystem::exists(SavePath()));
    NewStart();  // a new start

    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, 4321);
    EXPECT_EQ(ReadText(SavePath()), good);
    EXPECT_EQ(ReadText(SavePath() + ".bak"), good);

    SaveData::Instance().Coins = 5;
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    EXPECT_EQ(ReadText(SavePath() + ".bak"), good);
}

INSTANTIATE_TEST_SUITE_P(File, MissingMainFile, ::testing::ValuesIn(kLostMains),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFaults, MissingMainFileAndBadBackupStartFromTheDefaults) {
    WriteText(SavePath() + ".bak", "also bad");
    GameSlicing_SaveLoad::LoadProgress();
    auto backupAside = FilesStartingWith("SavedGame.json.bak.corrupt-");
    ASSERT_EQ(backupAside.size(), 1u);
    EXPECT_EQ(ReadText(backupAside[0]), "also bad");
    EXPECT_EQ(ReadText(SavePath()), GoldenDefault());
}

// Anything but a regular file where the save should be: never waited on, moved aside.
struct Planted {
    const char* name;
    std::function<void(const std::string& path)> plant;
};
void PrintTo(const Planted& p, std::ostream* os) { *os << p.name; }

const Planted kNotRegular[] = {
    {"NamedPipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    {"LinkToADevice", [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
    {"Directory", [](const std::string& path) { std::filesystem::create_directory(path); }},
};

class NotARegularSaveFile : public SaveFolderTest, public ::testing::WithParamInterface<Planted> {};

TEST_P(NotARegularSaveFile, IsUnreadableAndMovedAside) {
    GetParam().plant(SavePath());
    SaveData::Instance().Coins = 77;
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(FilesStartingWith("SavedGame.json.corrupt-").size(), 1u);
    EXPECT_TRUE(Log::Contains("not a regular file"));
    EXPECT_EQ(SaveData::Instance().Coins, SaveData::kDefaultCoins);
    EXPECT_EQ(ReadText(SavePath()), GoldenDefault());
}

INSTANTIATE_TEST_SUITE_P(File, NotARegularSaveFile, ::testing::ValuesIn(kNotRegular),
                         [](const auto& info) { return std::string(info.param.name); });

// Temporary files a crashed write (or anyone else) left beside the save are
// cleared at the start; a link among them is removed, never followed.
TEST_F(SaveFaults, StaleTemporaryFilesAreRemovedAtLoad) {
    std::filesystem::create_directory(folder + "/elsewhere");
    std::string outside = folder + "/elsewhere/victim";
    WriteText(outside, "precious");
    WriteText(SavePath() + ".tmp", "{ half a save");
    WriteText(SavePath() + ".tmp-Ab12Cd", "{ half another");
    ASSERT_EQ(::symlink(outside.c_str(), (SavePath() + ".tmp-link00").c_str()), 0);
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_TRUE(FilesStartingWith("SavedGame.json.tmp").empty());
    EXPECT_EQ(ReadText(outside), "precious");
}

// The reader's cap holds for the writer too: the game never writes a file it
// would refuse to read.
TEST_F(SaveFaults, RecordTooLargeToReadBackIsNotWritten) {
    SaveData& data = SaveData::Instance();
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    std::string before = ReadText(SavePath());
    // A hand-edited list: five bytes an element on one line, eighteen pretty-printed.
    data.IndianWeddingModeOneItems.DressLock.assign(GameSlicing_SaveLoad::kMaxFileBytes / 16, true);
    EXPECT_FALSE(GameSlicing_SaveLoad::SaveProgress());
    EXPECT_EQ(ReadText(SavePath()), before);
    EXPECT_TRUE(Log::Contains("over the limit"));

    data.IndianWeddingModeOneItems.DressLock.assign(GameSlicing_SaveLoad::kMaxFileBytes / 32, true);
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    NewStart();
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().IndianWeddingModeOneItems.DressLock.size(),
              GameSlicing_SaveLoad::kMaxFileBytes / 32);
    EXPECT_TRUE(FilesStartingWith("SavedGame.json.corrupt").empty());
}

TEST(SaveDepthLimit, AcceptsTheLimitRefusesOneMore) {
    auto nested = [](int depth) {  // the outer object is the first level
        return "{\"Coins\": 1, \"Extra\": " + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(SaveDataJson::Parse(nested(SaveDataJson::kMaxDepth)).has_value());
    std::string why;
    EXPECT_FALSE(SaveDataJson::Parse(nested(SaveDataJson::kMaxDepth + 1), &why).has_value());
    EXPECT_NE(why.find("nested deeper"), std::string::npos);
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(SaveDataJson::Parse("{\"ProfileName\": \"" + std::string(100, '[') + "\\\"{\"}").has_value());
}
}  // namespace
