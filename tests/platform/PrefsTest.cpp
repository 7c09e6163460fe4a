/*
 * Exercises PlayerPrefs through its file: ordinary values, a failed write, damaged stores and
 * values that do not fit. The tests write or plant the file at FilePath(), call Reload() to read
 * it anew as a fresh process would, then look at the values, the log and the files moved aside in
 * the data folder. Two parameterized suites run the same steps over a table of bad stores and a
 * table of stored values.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/io/AtomicFile.h"
#include "platform/io/Prefs.h"
#include "support/EngineFixture.h"
#include "support/TextFiles.h"

using PrefsTest = EngineFixture;

using textfiles::FilesStartingWith;
using textfiles::ReadText;

TEST_F(PrefsTest, AbsentKeysReadZeroAndValuesSurviveARestart) {
    EXPECT_EQ(PlayerPrefs::GetInt("LoadMode"), 0);
    // GetInt gives 0 for an absent key, so only HasKey tells it from a stored 0.
    EXPECT_FALSE(PlayerPrefs::HasKey("LoadMode"));
    PlayerPrefs::SetInt("LoadMode", 3);
    PlayerPrefs::SetInt("IsFirstTime", 1);
    PlayerPrefs::DeleteKey("IsFirstTime");
    PlayerPrefs::Reload();  // as a new process would
    EXPECT_EQ(PlayerPrefs::GetInt("LoadMode"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("IsFirstTime"));
}

TEST_F(PrefsTest, CrashMidWriteLeavesTheOldStore) {
    PlayerPrefs::SetInt("RoomClean", 1);
    // A crash after the temporary file was begun but before the rename leaves a stray temp file.
    std::ofstream(PlayerPrefs::FilePath() + ".tmp") << "{\"RoomClean\": 0, \"Bed\": ";
    AtomicFile::SetWriteFaultHook([](size_t) { return false; });
    PlayerPrefs::SetInt("RoomClean", 7);  // this write fails as on a full disk
    // The hook is set through a static call and is not tied to this test, so it is cleared here
    // before it can fail later writes.
    AtomicFile::SetWriteFaultHook(nullptr);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("RoomClean"), 1);
    EXPECT_TRUE(Log::Contains("preferences not saved"));
}

TEST_F(PrefsTest, CorruptStoreStartsEmptyWithALogLine) {
    std::ofstream(PlayerPrefs::FilePath()) << "not json at all";
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Bed"), 0);
    EXPECT_TRUE(Log::Contains("is not valid"));
}

namespace {
struct BadStore {
    const char* name;
    std::function<void(const std::string& path)> plant;
};
void PrintTo(const BadStore& b, std::ostream* os) { *os << b.name; }

// The returned function holds its own copy of the text, since the table uses it long after the
// argument is gone. Binary mode and std::string keep zero bytes and line ends as given.
std::function<void(const std::string&)> Text(std::string text) {
    return [text](const std::string& path) { std::ofstream(path, std::ios::binary) << text; };
}

// Garbage passes its length, 16, because the literal contains zero bytes and would otherwise end
// at the first. In InvalidUtf8, 0xc3 opens a two-byte character but 0x28 cannot continue one.
const BadStore kBadStores[] = {
    {"Truncated", Text("{\"Bed\": 1, \"Manage")},
    {"Garbage", Text(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16))},
    {"Empty", Text("")},
    {"Array", Text("[1, 2]")},
    {"InvalidUtf8", Text("{\"Bed\xc3\x28\": 1}")},
    {"NamedPipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    // A good store, but not the folder's own: the link is never followed.
    {"LinkToAnotherStore",
     [](const std::string& path) {
         // Bed is 9 here while the test expects 1 or 0, so a store read through the link would
         // show.
         std::ofstream(path + "-other") << "{\"Bed\": 9, \"IsFirstTime\": 9}";
         ASSERT_EQ(::symlink((path + "-other").c_str(), path.c_str()), 0);
     }},
};

class UnreadablePrefs : public EngineFixture, public ::testing::WithParamInterface<std::tuple<BadStore, bool>> {};
}  // namespace

// As with the save: the bad file is moved aside as it was, the last good copy is
// used, and later writes never touch what was moved aside.
TEST_P(UnreadablePrefs, AreMovedAsideAndTheLastGoodCopyIsUsed) {
    const auto& [bad, withBackup] = GetParam();
    if (withBackup) {
        PlayerPrefs::SetInt("Bed", 1);
        PlayerPrefs::SetInt("IsFirstTime", 1);
        PlayerPrefs::SetInt("ManageBed", 3);  // pushes the two before it into the backup
    }
    // mkfifo and symlink fail if the path already exists, so a good store has to go first. If
    // there is nothing to remove, remove returns false without throwing.
    std::filesystem::remove(PlayerPrefs::FilePath());
    bad.plant(PlayerPrefs::FilePath());
    // Opening a pipe for reading blocks until something opens it for writing, so the test does not
    // read it and compares only its type later.
    bool pipe = std::filesystem::is_fifo(PlayerPrefs::FilePath());
    std::string badText = pipe ? "" : ReadText(PlayerPrefs::FilePath());

    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Bed"), withBackup ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt("IsFirstTime"), withBackup ? 1 : 0);
    auto aside = FilesStartingWith(DataDir(), "prefs.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    if (pipe) EXPECT_TRUE(std::filesystem::is_fifo(aside[0]));
    else EXPECT_EQ(ReadText(aside[0]), badText);

    // A write after the recovery has to keep the recovered values. Comparing the whole list of
    // names at the end shows that neither this write nor the second Reload moved another file
    // aside.
    PlayerPrefs::SetInt("Level", 2);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Bed"), withBackup ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
    EXPECT_EQ(FilesStartingWith(DataDir(), "prefs.json.corrupt-"), aside);
}

// Seven stores, each with and without a backup, give 14 tests, with names such as
// TruncatedWithBackup.
INSTANTIATE_TEST_SUITE_P(File, UnreadablePrefs, ::testing::Combine(::testing::ValuesIn(kBadStores), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "WithBackup" : "WithoutBackup");
                         });

namespace {
struct StoredValue {
    const char* text;
    bool taken;
    int value;
};
void PrintTo(const StoredValue& v, std::ostream* os) { *os << v.text; }

// The refused integers lie just past the limits of int, and at or past those of the unsigned
// types: 4294967295 cut to 32 bits would read as -1, and 18446744073709551616 is one more than a
// uint64_t holds. Refused rows expect 0 because the key then reads as absent.
const StoredValue kStoredValues[] = {
    {"2147483647", true, INT_MAX},
    {"-2147483648", true, INT_MIN},
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"4294967295", false, 0},
    {"18446744073709551615", false, 0},
    {"18446744073709551616", false, 0},
    {"1.5", false, 0},
    {"\"3\"", false, 0},
    {"true", false, 0},
    {"null", false, 0},
};

class PrefValues : public EngineFixture, public ::testing::WithParamInterface<StoredValue> {};
}  // namespace

// Only 32-bit integers are taken; anything else is refused whole (never wrapped),
// the other values still load, and the file as it was read is kept aside.
TEST_P(PrefValues, OnlyThirtyTwoBitIntegersAreTaken) {
    const StoredValue& v = GetParam();
    std::string text = std::string("{\"Bed\": 1, \"ManageBed\": ") + v.text + "}";
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before Reload reads it.
    std::ofstream(PlayerPrefs::FilePath()) << text;
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Bed"), 1);
    EXPECT_EQ(PlayerPrefs::HasKey("ManageBed"), v.taken);
    EXPECT_EQ(PlayerPrefs::GetInt("ManageBed"), v.value);
    auto aside = FilesStartingWith(DataDir(), "prefs.json.corrupt-");
    if (v.taken) {
        EXPECT_TRUE(aside.empty());
    } else {
        EXPECT_TRUE(Log::Contains("preference ManageBed is not a 32-bit integer"));
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), text);
    }
}

INSTANTIATE_TEST_SUITE_P(Value, PrefValues, ::testing::ValuesIn(kStoredValues), [](const auto& info) {
    std::string name;
    // Test names may hold only letters, digits and underscores: 1.5 becomes 1_5Refused. The cast
    // is needed because isalnum is undefined for negative char values.
    for (char c : std::string(info.param.text)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + (info.param.taken ? "Taken" : "Refused");
});
