#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameProcess.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kAcceptAndSplash = "frames 2\ntap YesButton\nuntil-scene MySplashScreen 5\nframes 5\nscene\n";

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

// A second copy of the game on a data folder that a running copy holds: it says
// so once, plays as usual, and writes nothing into the folder.
TEST(TwoCopies, TheSecondOneRunsWithoutSaving) {
    GameProcess game;
    std::string lock = game.DataDir() + "/dressup.lock";
    int first = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);  // held as the running copy holds it

    auto second = game.Run({}, kAcceptAndSplash);
    EXPECT_EQ(second.exitCode, 0) << second.output;
    ASSERT_EQ(second.replies.size(), 5u) << second.output;
    EXPECT_EQ(second.replies[4]["scene"], "MySplashScreen");
    EXPECT_NE(second.output.find("another copy of the game is running"), std::string::npos) << second.output;
    EXPECT_EQ(Entries(game.DataDir()), std::vector<std::string>{"dressup.lock"});

    // Once the first copy has ended the next start saves as always.
    ::close(first);
    auto alone = game.Run({}, kAcceptAndSplash);
    EXPECT_EQ(alone.exitCode, 0) << alone.output;
    EXPECT_TRUE(fs::exists(game.DataDir() + "/SavedGame.json"));
    EXPECT_TRUE(fs::exists(game.DataDir() + "/prefs.json"));
    EXPECT_EQ(alone.output.find("another copy"), std::string::npos);
}
