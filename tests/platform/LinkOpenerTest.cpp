/*
 * Checks that links and folders are handed to the desktop's opener and that its finished processes
 * are collected without touching other children. A script placed alone on PATH plays the opener
 * and writes its process id to a file; the tests read the ids back and look up each process's
 * state in /proc. The folder test starts no process and puts a recording function in the opener's
 * place.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "support/TempFolder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
// The state letter of a process from /proc ('Z' for a zombie), or 0 when it is gone.
char State(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    // The program's name stands in brackets and may itself hold spaces or brackets, so the last
    // ')' is the sure mark. In "12 (sh) Z 1" it is at index 6 and the state letter two further on,
    // at 8.
    size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

// Counts this process's own children that have ended but were not waited for. A process that
// vanishes during the walk gives an empty stat and is passed over.
int ZombieChildren() {
    int count = 0;
    for (auto& e : fs::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(e.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), {});
        size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        long parent = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %ld", &state, &parent) == 2 && state == 'Z' &&
            parent == getpid())
            ++count;
    }
    return count;
}

// A child that has ended but may not be reaped yet. The wait guards against a hang; nothing is timed.
bool Ended(pid_t pid) {
    // At most 2000 waits of 5 ms, about ten seconds, before giving up.
    for (int i = 0; i < 2000; ++i) {
        char s = State(pid);
        if (s == 'Z' || s == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}
}  // namespace

class LinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A stand-in for the desktop's opener: notes its process id and ends at once.
        const fs::path fake = root / "xdg-open";
        // $$ is the script's own process id, and appending keeps one line for each opener started.
        std::ofstream(fake) << "#!/bin/sh\necho $$ >> '" << (root / "pids").string() << "'\n";
        fs::permissions(fake, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        // PATH holds only the temporary folder, so a lookup by name finds the script and not a
        // real xdg-open.
        setenv("PATH", root.c_str(), 1);
        Log::SetQuiet(true);
        Engine::Reset();  // the desktop's own opener
    }
    void TearDown() override {
        Engine::Reset();
        setenv("PATH", oldPath.c_str(), 1);
        Log::SetQuiet(false);
    }
    // Reads the file afresh on each try until it holds the wanted number of ids. After about ten
    // seconds it returns what there is, so callers check the size.
    std::vector<pid_t> Openers(size_t count) {
        std::vector<pid_t> pids;
        for (int i = 0; i < 2000 && pids.size() < count; ++i) {
            pids.clear();
            std::ifstream in(root / "pids");
            for (long pid; in >> pid;) pids.push_back(static_cast<pid_t>(pid));
            if (pids.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return pids;
    }

    // Must stay declared before root, which refers to this folder's path and is initialised after
    // it.
    TempFolder folder{"dressup-opener"};
    const fs::path& root = folder.path();
    std::string oldPath;
};

TEST_F(LinkOpenerTest, EveryOpenerIsReapedAndOtherChildrenAreLeftToTheirOwners) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Application::OpenURL("https://example.org/" + std::to_string(i)));
    auto openers = Openers(3);
    ASSERT_EQ(openers.size(), 3u);
    for (pid_t pid : openers) ASSERT_TRUE(Ended(pid));

    // A child of someone else's: its exit stays theirs to collect.
    std::string prog = "/bin/true";
    char* argv[] = {prog.data(), nullptr};
    pid_t own = 0;
    ASSERT_EQ(posix_spawn(&own, prog.c_str(), nullptr, nullptr, argv, environ), 0);
    // Waits until the child is a zombie, so that a reaper collecting any child would take this one
    // too.
    ASSERT_TRUE(Ended(own));

    Application::ReapLinkOpeners();
    EXPECT_EQ(ZombieChildren(), 1);  // only the one above
    int status = -1;
    // Getting the id back proves that the exit status was still there to collect.
    EXPECT_EQ(waitpid(own, &status, 0), own);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(ZombieChildren(), 0);

    // A later open collects what ended before it.
    ASSERT_TRUE(Application::OpenURL("https://example.org/again"));
    ASSERT_TRUE(Application::OpenURL("https://example.org/more"));
    // Three openers from before and two now make five ids. The fourth belongs to whichever of the
    // two wrote first.
    auto later = Openers(5);
    ASSERT_EQ(later.size(), 5u);
    ASSERT_TRUE(Ended(later[3]));
    ASSERT_TRUE(Application::OpenURL("https://example.org/last"));
    EXPECT_NE(State(later[3]), 'Z');
    Application::ReapLinkOpeners();
    // Openers collected earlier have no /proc entry left, which Ended also accepts.
    for (pid_t pid : Openers(6)) {
        ASSERT_TRUE(Ended(pid));
        Application::ReapLinkOpeners();
        EXPECT_NE(State(pid), 'Z');
    }
}

// Only an existing folder, named by its whole path, reaches the opener.
TEST(OpenFolder, OnlyAnExistingAbsoluteFolderReachesTheOpener) {
    TempFolder temp{"dressup-folder"};
    const fs::path file = temp.path() / "picture.png";
    std::ofstream(file) << "x";
    std::vector<std::string> asked;
    // Records what is asked for and reports success, so a refusal can only come from OpenFolder's
    // own checks.
    Application::SetLinkOpener([&](const std::string& what) {
        asked.push_back(what);
        return true;
    });
    Log::SetQuiet(true);
    struct Case {
        std::string folder;
        bool opens;
    };
    // The refused ones include an existing path that is a file, and a real folder's path with a
    // line break and more text after it, which as a whole names no folder.
    const Case cases[] = {
        {temp.path().string(), true},
        {"relative/folder", false},
        {"--help", false},
        {(temp.path() / "missing").string(), false},
        {file.string(), false},
        {temp.path().string() + "\n/etc", false},
        {"", false},
    };
    for (const Case& c : cases) {
        asked.clear();
        EXPECT_EQ(Application::OpenFolder(c.folder), c.opens) << c.folder;
        EXPECT_EQ(asked.size(), c.opens ? 1u : 0u) << c.folder;
    }
    // Puts the desktop's opener back, as the recording function refers to a list local to this
    // test.
    Engine::Reset();
    Log::SetQuiet(false);
}
