/*
 * Writes log files with a small size limit and checks how they rotate. When the limit is reached,
 * the file moves to a copy ending in ".old" and a new one is begun. Each test closes the log
 * before reading, so that everything written is on disk.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
