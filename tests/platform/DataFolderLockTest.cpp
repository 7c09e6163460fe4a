/*
 * Checks that one process at a time holds the data folder's lock, and that a process without it
 * keeps changes in memory instead of writing them. Rivals are played by a second descriptor on the
 * lock file, then by a forked child. Both tests end by taking the lock once the rival is gone.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/DataFolderLock.h"
#include "platform/Prefs.h"
#include "platform/RecoverableFile.h"
#include "support/EngineFixture.h"

namespace {
class DataFolderLockTest : public EngineFixture {
protected:
    // The lock is held through static calls, not by the fixture, so a test that took it must give
    // it up here.
    void TearDown() override {
        DataFolderLock::Release();
        EngineFixture::TearDown();
    }
    std::string LockPath() const { return DataDir() + "/" + DataFolderLock::kFileName; }
};
}  // namespace

TEST_F(DataFolderLockTest, HeldElsewhereMeansNothingIsWritten) {
    // flock belongs to the open file, so this separate descriptor conflicts with Take even within
    // one process.
    int other = ::open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    EXPECT_FALSE(DataFolderLock::Take(DataDir()));
    EXPECT_FALSE(DataFolderLock::Writable());
    EXPECT_TRUE(Log::Contains("another copy of the game is running"));
    PlayerPrefs::SetInt("Bed", 1);
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath()));
    EXPECT_EQ(PlayerPrefs::GetInt("Bed"), 1);  // kept for this session
    EXPECT_FALSE(RecoverableFile::Write(DataDir() + "/SavedGame.json", "{}", 100).ok);

    ::close(other);
    EXPECT_TRUE(DataFolderLock::Take(DataDir()));
    EXPECT_TRUE(DataFolderLock::Writable());
}

// The lock goes with its process, however it ends.
TEST_F(DataFolderLockTest, AKilledHolderLeavesItFree) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        bool taken = DataFolderLock::Take(DataDir());
        char c = taken ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::pause();
        _exit(0);
    }
    // Blocks until the child has tried the lock, so the parent's own attempt cannot come first.
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_FALSE(DataFolderLock::Take(DataDir()));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(DataFolderLock::Take(DataDir()));
}
