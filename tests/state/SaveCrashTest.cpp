#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <random>

#include "SaveTestSupport.h"
#include "platform/io/WriteBehind.h"
#include "state/SaveDataJson.h"

using namespace savetest;

namespace {
constexpr int kKills = 300;
constexpr int kStride = 1000000;  // child k saves coins k*kStride + 1, + 2, ...

// Saved at once, or through the game's writer thread (done once the writer is).
class SaveCrash : public SaveFolderTest, public ::testing::WithParamInterface<bool> {};

// Says on `done` after each save it finished, so the parent knows what the file must hold at least.
[[noreturn]] void SaveUntilKilled(int child, int done, bool throughTheWriter) {
    SaveData& data = SaveData::Instance();
    if (throughTheWriter) WriteBehind::Start();
    for (int i = 1; i < kStride; ++i) {
        data.Coins = child * kStride + i;
        data.IndianWeddingModeOneItems.DressLock.assign(static_cast<size_t>(i % 40), i % 2 == 0);
        bool saved = GameSlicing_SaveLoad::SaveProgress();
        WriteBehind::Flush();
        if (saved && ::write(done, "s", 1) != 1) _exit(1);
    }
    _exit(0);
}

// Blocks until the child has finished `count` saves; false if it ended first.
bool AwaitSaves(int done, int count) {
    char byte = 0;
    for (int seen = 0; seen < count; ++seen)
        if (::read(done, &byte, 1) != 1) return false;
    return true;
}

// A save killed at any moment leaves a file that loads and is exactly one of the
// states saved, never older than the last one seen.
TEST_P(SaveCrash, KilledMidSaveLeavesALoadableSavedState) {
    GameSlicing_SaveLoad::SetSyncToDisk(true);  // the real write path, flushes included
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    std::mt19937 random(12345);
    // Each child is killed at a random moment after a known number of finished saves
    // (none for most, so most kills fall inside the first save).
    std::uniform_int_distribution<int> killMicros(0, 3000);
    int lastCoins = SaveData::kDefaultCoins;

    for (int child = 1; child <= kKills; ++child) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(done[0]);
            SaveUntilKilled(child, done[1], GetParam());
        }
        ::close(done[1]);
        const int finished = child % 10 == 0 ? 1 + child % 4 : 0;
        const bool sawThem = AwaitSaves(done[0], finished);
        timespec pause{0, killMicros(random) * 1000L};
        nanosleep(&pause, nullptr);
        ::kill(pid, SIGKILL);
        ::close(done[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(sawThem) << "child " << child << " ended before finishing " << finished << " saves";

        std::string text = ReadText(SavePath());
        auto parsed = SaveDataJson::Parse(text);
        ASSERT_TRUE(parsed.has_value()) << "after kill " << child;
        SaveData loaded;
        ASSERT_EQ(SaveDataJson::Apply(*parsed, loaded), 0);
        // Byte for byte what a save of that state writes, digest included.
        ASSERT_EQ(loaded.hashOfSaveData, GameSlicing_SaveLoad::HashGenerator(SaveDataJson::SnapshotText(loaded)));
        ASSERT_EQ(text, SaveDataJson::ToText(loaded));
        ASSERT_GE(loaded.Coins, lastCoins) << "after kill " << child;
        // A save that said it was done is in the file, whatever the kill interrupted after it.
        if (finished > 0) {
            ASSERT_GE(loaded.Coins, child * kStride + finished) << "after kill " << child;
        }
        ASSERT_LT(loaded.Coins, (child + 1) * kStride);
        if (loaded.Coins != SaveData::kDefaultCoins) {
            int step = loaded.Coins % kStride;
            EXPECT_EQ(loaded.IndianWeddingModeOneItems.DressLock.size(), static_cast<size_t>(step % 40));
        }
        lastCoins = loaded.Coins;
    }
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, lastCoins);
    EXPECT_TRUE(FilesStartingWith("SavedGame.json.corrupt").empty());
}

INSTANTIATE_TEST_SUITE_P(Save, SaveCrash, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ThroughTheWriter" : "AtOnce"; });
}  // namespace
