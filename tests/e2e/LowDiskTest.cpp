#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace fs = std::filesystem;

namespace {
constexpr int kCannotMount = 77;

// Runs body in a child process that sees `folder` as a small disk of its own (a
// tmpfs in a mount namespace of its own, gone with the child). kCannotMount when
// this machine does not let the test mount one.
int OnASmallDisk(const std::string& folder, const char* size, const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid < 0) return kCannotMount;
    if (pid == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size) != 0)
            ::_exit(kCannotMount);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// Takes every free byte of the disk that holds folder, then gives back `leave` bytes.
bool FillLeaving(const std::string& folder, off_t leave) {
    const std::string filler = folder + "/filler";
    int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string block(4096, 'f');
    off_t size = 0;
    while (::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) size += 4096;
    bool ok = ::ftruncate(fd, size > leave ? size - leave : 0) == 0;
    return ::close(fd) == 0 && ok;
}

void Keep(const std::string& text, const std::string& path) { std::ofstream(path, std::ios::binary) << text; }
}  // namespace

// A purchase on a nearly full disk whose log is about to need more room: the log
// stops writing rather than take the space, and the save keeps the purchase.
TEST(LowDisk, TheLogNeverTakesTheSpaceASaveNeeds) {
    GameProcess game;
    const std::string kept = game.Dir() + "/kept-";
    int code = OnASmallDisk(game.DataDir(), "size=1m", [&] {
        auto first = game.Run({"--scene", "ModeSelection"}, "frames 1\n");
        if (first.exitCode != 0) return 1;
        // The log ends just short of its next block of the disk, so its next line needs one.
        std::ofstream log(game.DataDir() + "/dressup.log", std::ios::app);
        const auto size = static_cast<size_t>(fs::file_size(game.DataDir() + "/dressup.log"));
        log << std::string(4096 - size % 4096 - 2, 'x') << '\n';
        log.close();
        // Two blocks left: one for the save's new file, one for another write of the game's own
        // (its preferences) that may come first; a log line taking one is seen in the log itself.
        if (!FillLeaving(game.DataDir(), 2 * 4096)) return 2;
        auto second = game.Run({"--scene", "ModeSelection"},
                               "frames 1\ntap /ModeSelectionRoot/modePanel/IndianCard\nframes 1\nscene\n");
        Keep(second.output, kept + "output");
        Keep(game.ReadFile("data/SavedGame.json"), kept + "save");
        Keep(game.ReadFile("data/dressup.log"), kept + "log");
        return second.exitCode;
    });
    if (code == kCannotMount) GTEST_SKIP() << "this machine cannot mount a small disk for the test";
    const std::string output = game.ReadFile("kept-output");
    EXPECT_EQ(code, 0) << output;
    EXPECT_EQ(output.find("progress not saved"), std::string::npos) << output;
    EXPECT_NE(output.find("the log stops writing"), std::string::npos) << output;
    auto save = nlohmann::json::parse(game.ReadFile("kept-save"), nullptr, false);
    ASSERT_TRUE(save.is_object()) << output;
    EXPECT_EQ(save["Coins"], 100000 - 5000);  // the Indian style bought
    EXPECT_FALSE(save["Players"][1]["isLocked"].get<bool>());
    EXPECT_EQ(game.ReadFile("kept-log").find("scene ModeSelection loaded\n", 4096), std::string::npos);
}
