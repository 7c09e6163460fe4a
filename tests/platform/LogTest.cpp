#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/NotAFile.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override {
        Log::CloseFile();
        Log::SetQuiet(false);
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempFolder folder{"dressup-log"};
    const fs::path& root = folder.path();
    const std::string path = (root / "dressup.log").string();
};

TEST_F(LogFileTest, RotatesWheneverTheFilePassesItsSizeAndKeepsOneOldCopy) {
    constexpr size_t kLimit = 1000;
    Log::OpenFile(path, kLimit);
    // Each line takes at least 45 bytes with its newline, over 9000 in all, so a limit of 1000
    // forces several rotations.
    for (int i = 0; i < 200; ++i) Log::Info("line " + std::to_string(i) + " of the session, padded to some length");
    Log::CloseFile();

    const std::string current = Read(path), old = Read(path + ".old");
    EXPECT_LE(current.size(), kLimit);
    EXPECT_LE(old.size(), kLimit);
    EXPECT_GT(old.size(), kLimit / 2);
    // The newest line is in the file, and the old copy ends just where it begins.
    EXPECT_NE(current.find("line 199 of"), std::string::npos);
    // The number of the first line in the current file. The one before it must be in the old copy,
    // or lines were lost in between.
    const size_t firstNew = std::stoul(current.substr(current.find("line ") + 5));
    EXPECT_NE(old.find("line " + std::to_string(firstNew - 1) + " of"), std::string::npos);
    // Only the log and one old copy, however many rotations there were.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 2);
}

TEST_F(LogFileTest, AFileAlreadyPastItsSizeIsRotatedAtOpen) {
    std::ofstream(path) << std::string(3000, 'x') << '\n';
    Log::OpenFile(path, 1000);
    Log::Info("fresh start");
    Log::CloseFile();
    EXPECT_EQ(Read(path), "fresh start\n");
    // 3000 characters and the newline, moved over whole.
    EXPECT_EQ(Read(path + ".old").size(), 3001u);
}

namespace {
class LogPathTaken : public LogFileTest, public ::testing::WithParamInterface<notafile::Planted> {};
}  // namespace

// The log is the folder's own file: what stands at its path is moved aside with
// one line, never written through, and a fresh file takes the lines.
TEST_P(LogPathTaken, IsMovedAsideAndAFreshFileMade) {
    fs::create_directory(root / "elsewhere");
    const std::string outside = (root / "elsewhere" / "victim").string();
    std::ofstream(outside) << "precious";
    GetParam().plant(path, outside);

    Log::OpenFile(path);
    Log::Info("a line of the session");
    Log::CloseFile();
    EXPECT_EQ(Read(outside), "precious");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(Read(path), "a line of the session\n");
    int aside = 0;
    for (auto& entry : fs::directory_iterator(root))
        aside += entry.path().filename().string().rfind("dressup.log.corrupt-", 0) == 0;
    EXPECT_EQ(aside, 1);
    EXPECT_TRUE(Log::Contains("moved log file"));
}

INSTANTIATE_TEST_SUITE_P(Log, LogPathTaken, ::testing::ValuesIn(notafile::kCases), notafile::Name);

// On a nearly full disk the log leaves the last space to the save: it says once
// that it stops, keeps its lines in memory and on stderr only, and starts again
// once the space is back. It looks at the disk after a second or a run of bytes,
// never for every line.
TEST_F(LogFileTest, LeavesTheLastSpaceOnItsDiskToTheSave) {
    uint64_t freeBytes = Log::kSpaceKeptForSaves - 1;
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    int looks = 0;
    Log::SetDiskProbe({[&] { return ++looks, freeBytes; }, [&] { return now; }});

    Log::OpenFile(path);
    for (int i = 0; i < 100; ++i) Log::Info("while the disk is full " + std::to_string(i));
    EXPECT_EQ(looks, 1);
    EXPECT_TRUE(Log::Contains("the log stops writing to " + path));
    freeBytes = 2 * Log::kSpaceKeptForSaves;
    Log::Info("space is back, not yet seen");
    now += Log::kSpaceCheckInterval;
    Log::Info("a second later");
    EXPECT_EQ(looks, 2);

    // A run of lines brings the next look without waiting for the clock.
    freeBytes = 1 << 20;
    const std::string filler(1000, 'x');
    for (uint64_t bytes = 0; bytes <= Log::kSpaceCheckBytes; bytes += filler.size() + 1) Log::Info(filler);
    Log::Info("after the run");
    EXPECT_EQ(looks, 3);
    Log::CloseFile();
    Log::SetDiskProbe({});

    const std::string text = Read(path);
    EXPECT_EQ(text.find("while the disk is full"), std::string::npos);
    EXPECT_EQ(text.find("not yet seen"), std::string::npos);
    EXPECT_EQ(text.find("after the run"), std::string::npos);
    const size_t stop = text.find("the log stops writing"), again = text.find("writes to " + path + " again");
    const size_t later = text.find("a second later"), stopAgain = text.rfind("the log stops writing");
    ASSERT_NE(stop, std::string::npos);
    ASSERT_NE(again, std::string::npos);
    EXPECT_LT(stop, again);
    EXPECT_LT(again, later);
    EXPECT_LT(later, stopAgain);
    EXPECT_LT(text.size(), Log::kSpaceCheckBytes + 4096);
}
