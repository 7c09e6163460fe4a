#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <random>

#include "SaveTestSupport.h"
#include "state/SaveDataJson.h"

using namespace savetest;

namespace {
constexpr int kKills = 300;
constexpr int kStride = 1000000;  // child k saves coins k*kStride + 1, + 2, ...

class SaveCrash : public SaveFolderTest {};

[[noreturn]] void SaveUntilKilled(int child) {
    SaveData& data = SaveData::Instance();
    for (int i = 1; i < kStride; ++i) {
        data.Coins = child * kStride + i;
        data.IndianWeddingModeOneItems.DressLock.assign(static_cast<size_t>(i % 40), i % 2 == 0);
        GameSlicing_SaveLoad::SaveProgress();
    }
    _exit(0);
}

// A save killed at any moment leaves a file that loads and is exactly one of the
// states saved, never older than the last one seen.
TEST_F(SaveCrash, KilledMidSaveLeavesALoadableSavedState) {
    GameSlicing_SaveLoad::SetSyncToDisk(true);  // the real write path, flushes included
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    std::mt19937 random(12345);
    // Mostly inside the first save; every tenth child lives long enough to finish
    // several, since a flushed save can take many milliseconds on a real disk.
    std::uniform_int_distribution<int> shortMicros(0, 3000);
    std::uniform_int_distribution<int> longMicros(3000, 30000);
    int lastCoins = SaveData::kDefaultCoins;

    for (int child = 1; child <= kKills; ++child) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) SaveUntilKilled(child);
        timespec pause{0, (child % 10 == 0 ? longMicros(random) : shortMicros(random)) * 1000L};
        nanosleep(&pause, nullptr);
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);

        std::string text = ReadText(SavePath());
        auto parsed = SaveDataJson::Parse(text);
        ASSERT_TRUE(parsed.has_value()) << "after kill " << child;
        SaveData loaded;
        ASSERT_EQ(SaveDataJson::Apply(*parsed, loaded), 0);
        // Byte for byte what a save of that state writes, digest included.
        ASSERT_EQ(loaded.hashOfSaveData, GameSlicing_SaveLoad::HashGenerator(SaveDataJson::SnapshotText(loaded)));
        ASSERT_EQ(text, SaveDataJson::ToText(loaded));
        ASSERT_GE(loaded.Coins, lastCoins) << "after kill " << child;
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
    EXPECT_GT(lastCoins, kStride) << "no child ever finished a save";
}
}  // namespace
