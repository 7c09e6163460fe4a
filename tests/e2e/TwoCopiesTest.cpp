#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/GameProcess.h"
#include "support/NotAFile.h"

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

namespace {
class BadLockPath : public ::testing::TestWithParam<notafile::Planted> {
protected:
    void SetUp() override {
        std::ofstream(Outside()) << "precious";
        GetParam().plant(LockPath(), Outside());
    }
    std::string LockPath() const { return game.DataDir() + "/dressup.lock"; }
    std::string Outside() const { return game.Dir() + "/elsewhere"; }
    // What was at the lock's path, now under a dated name beside it.
    std::vector<std::string> MovedAside() const {
        std::vector<std::string> aside;
        for (auto& name : Entries(game.DataDir()))
            if (name.rfind("dressup.lock.corrupt-", 0) == 0) aside.push_back(name);
        return aside;
    }
    void ExpectFreshLockAndTheOldThingAside() const {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(LockPath())));
        EXPECT_EQ(MovedAside().size(), 1u);
        EXPECT_EQ(game.ReadFile("elsewhere"), "precious");
    }
    GameProcess game;
};
}  // namespace

// Alone on the folder, a copy moves the thing aside, makes a fresh lock and saves.
TEST_P(BadLockPath, ACopyAloneStillSaves) {
    auto alone = game.Run({}, kAcceptAndSplash);
    EXPECT_EQ(alone.exitCode, 0) << alone.output;
    EXPECT_NE(alone.output.find("moved lock file"), std::string::npos) << alone.output;
    EXPECT_EQ(alone.output.find("another copy"), std::string::npos) << alone.output;
    EXPECT_TRUE(fs::exists(game.DataDir() + "/SavedGame.json"));
    EXPECT_TRUE(fs::exists(game.DataDir() + "/prefs.json"));
    ExpectFreshLockAndTheOldThingAside();
}

// Two copies started together on it: exactly one holds the folder and saves, the
// other says so and plays without saving, however their starts interleave.
TEST_P(BadLockPath, TwoCopiesStartedTogetherNeverBothSave) {
    auto first = game.Start();
    auto second = game.Start();
    // Each keeps running on its open script until it is finished below, so both
    // have taken their turn at the lock while the other is still running.
    // Their first frames already read and write the save and the preferences.
    for (auto* copy : {first.get(), second.get()}) {
        auto replies = copy->Send("frames 2\nscene\n");
        ASSERT_EQ(replies.size(), 2u);
        EXPECT_EQ(replies[1]["scene"], "Consent");
    }
    const auto& one = first->Finish();
    const auto& other = second->Finish();
    EXPECT_EQ(one.exitCode, 0) << one.output;
    EXPECT_EQ(other.exitCode, 0) << other.output;

    auto saysAnotherCopy = [](const GameProcess::Result& r) {
        return r.output.find("another copy of the game is running") != std::string::npos &&
               r.output.find("this one plays without saving") != std::string::npos;
    };
    EXPECT_NE(saysAnotherCopy(one), saysAnotherCopy(other)) << one.output << "\n----\n" << other.output;
    EXPECT_TRUE(fs::exists(game.DataDir() + "/SavedGame.json"));
    ExpectFreshLockAndTheOldThingAside();
}

INSTANTIATE_TEST_SUITE_P(Lock, BadLockPath, ::testing::ValuesIn(notafile::kCases), notafile::Name);
