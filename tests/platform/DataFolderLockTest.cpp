#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/io/AtomicFile.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/Prefs.h"
#include "platform/io/RecoverableFile.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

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
    int other = ::open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    EXPECT_FALSE(DataFolderLock::Take(DataDir()));
    EXPECT_FALSE(DataFolderLock::Writable());
    EXPECT_TRUE(Log::Contains("another copy of the game is running"));
    PlayerPrefs::SetInt("Bed", 1);
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath()));
    EXPECT_EQ(PlayerPrefs::GetInt("Bed"), 1);  // kept for this session
    EXPECT_FALSE(RecoverableFile::Write(DataDir() + "/SavedGame.json", "{}", 100, "not saved").ok);
    // Nor any other file in the folder, whoever writes it (a look's picture), while
    // files elsewhere (a photo, a screenshot) are written as always.
    const std::string picture = DataDir() + "/LookbookPictures/look_1.png";
    std::filesystem::create_directory(DataDir() + "/LookbookPictures");
    EXPECT_FALSE(AtomicFile::Write(picture, "png", {.syncToDisk = false}).ok);
    EXPECT_FALSE(std::filesystem::exists(picture));
    EXPECT_FALSE(DataFolderLock::MayWrite(DataDir() + "/./LookbookPictures/../SavedGame.json"));
    TempFolder elsewhere{"dressup-elsewhere"};
    EXPECT_TRUE(AtomicFile::Write(elsewhere.str() + "/shot.png", "png", {.syncToDisk = false}).ok);
    EXPECT_TRUE(DataFolderLock::MayWrite(DataDir() + "-other/SavedGame.json"));

    ::close(other);
    EXPECT_TRUE(DataFolderLock::Take(DataDir()));
    EXPECT_TRUE(DataFolderLock::Writable());
}

// In the browser another tab holds the folder: the same refusal, inside it only.
TEST_F(DataFolderLockTest, AFolderMarkedHeldElsewhereIsNotWrittenButOthersAre) {
    DataFolderLock::MarkHeldElsewhere(DataDir());
    EXPECT_FALSE(DataFolderLock::Writable());
    EXPECT_FALSE(RecoverableFile::Write(DataDir() + "/SavedGame.json", "{}", 100, "not saved").ok);
    EXPECT_FALSE(std::filesystem::exists(DataDir() + "/SavedGame.json"));
    TempFolder elsewhere{"dressup-elsewhere"};
    EXPECT_TRUE(AtomicFile::Write(elsewhere.str() + "/photo.png", "png", {.syncToDisk = false}).ok);
}

// A lock that cannot be made for any other reason is no proof that this copy is
// alone: it plays without writing, rather than risk two copies writing at once.
TEST_F(DataFolderLockTest, ALockThatCannotBeMadeMeansNothingIsWritten) {
    const std::string notAFolder = DataDir() + "/file";
    std::ofstream(notAFolder) << "x";
    EXPECT_FALSE(DataFolderLock::Take(notAFolder));
    EXPECT_FALSE(DataFolderLock::Writable());
    EXPECT_TRUE(Log::Contains("another copy of the game may be running"));
    EXPECT_TRUE(Log::Contains("this one plays without saving"));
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
