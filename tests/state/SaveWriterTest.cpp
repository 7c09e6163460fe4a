#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "SaveTestSupport.h"
#include "platform/io/Prefs.h"
#include "platform/io/WriteBehind.h"
#include "state/SaveDataJson.h"

using namespace savetest;

namespace {
// What the writer put on disk, in its order, each (path, text); and a gate that holds it
// before its first write until the test has handed over everything it means to.
class DiskLog {
public:
    explicit DiskLog(bool held) : held_(held) {
        WriteBehind::SetDiskHook([this](const std::string& path, const std::string& text) { Note(path, text); });
    }
    ~DiskLog() { WriteBehind::SetDiskHook(nullptr); }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        open_.notify_all();
    }
    std::vector<std::pair<std::string, std::string>> Writes() {
        std::lock_guard lock(mutex_);
        return writes_;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    void Note(const std::string& path, const std::string& text) {
        std::unique_lock lock(mutex_);
        open_.wait(lock, [this] { return !held_; });
        writes_.emplace_back(path, text);
        threads_.push_back(std::this_thread::get_id());
    }
    std::mutex mutex_;
    std::condition_variable open_;
    bool held_;
    std::vector<std::pair<std::string, std::string>> writes_;
    std::vector<std::thread::id> threads_;
};

class SaveWriter : public SaveFolderTest {
protected:
    void TearDown() override {
        WriteBehind::Stop();
        SaveFolderTest::TearDown();
    }
};

// A save hands its text over and returns; the disk work is the writer's, and once the
// writer is done the file holds it.
TEST_F(SaveWriter, SavesAreWrittenOffTheFrameAndAreOnDiskWhenTheWriterIsDone) {
    DiskLog disk(false);
    WriteBehind::Start();
    SaveData::Instance().Coins = 4321;
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    PlayerPrefs::SetInt("MusicVolume", 3);
    WriteBehind::Flush();

    ASSERT_FALSE(disk.Threads().empty());
    for (std::thread::id id : disk.Threads()) EXPECT_NE(id, std::this_thread::get_id());
    auto parsed = SaveDataJson::Parse(ReadText(SavePath()));
    ASSERT_TRUE(parsed.has_value());
    SaveData loaded;
    ASSERT_EQ(SaveDataJson::Apply(*parsed, loaded), 0);
    EXPECT_EQ(loaded.Coins, 4321);
    EXPECT_NE(ReadText(PlayerPrefs::FilePath()).find("\"MusicVolume\": 3"), std::string::npos);
}

// Writes handed over while the writer is busy land in the order given: a file never goes
// back to an older text, and a file written after another (a picture, then the index that
// names it; an index, then the removal of what it no longer names) never lands first.
TEST_F(SaveWriter, LaterWritesNeverLandUnderEarlierOnes) {
    DiskLog disk(true);
    WriteBehind::Start();
    const std::string a = folder + "/a", b = folder + "/b";
    std::vector<std::pair<std::string, std::string>> given;
    auto write = [&](const std::string& path, int version) {
        given.emplace_back(path, std::to_string(version));
        ASSERT_TRUE(WriteBehind::Write(path, given.back().second, {}, "not written").ok);
    };
    write(a, 0);                                // the writer holds this one while the rest wait
    for (int i = 1; i <= 20; ++i) write(a, i);  // a burst: only the newest need land
    for (int i = 21; i <= 40; ++i) write(i % 3 ? a : b, i);
    given.emplace_back(b, "");
    WriteBehind::Remove(b);
    write(a, 41);
    disk.Release();
    WriteBehind::Flush();

    auto landed = disk.Writes();
    EXPECT_LT(landed.size(), given.size());
    // Each landed write is one given, and everything given before it landed before it, in
    // its own text or a newer one of its file.
    size_t from = 0;
    for (const auto& write : landed) {
        size_t at = from;
        while (at < given.size() && given[at] != write) ++at;
        ASSERT_LT(at, given.size()) << write.first << " " << write.second << " landed out of turn";
        for (size_t k = from; k < at; ++k)
            EXPECT_EQ(given[k].first, write.first) << "skipped " << given[k].first << " " << given[k].second;
        from = at + 1;
    }
    EXPECT_EQ(from, given.size());
    EXPECT_EQ(ReadText(a), "41");
    EXPECT_FALSE(std::filesystem::exists(b));
}

// A write the disk refuses is logged on the main thread, and what is in memory goes out
// with the next save.
TEST_F(SaveWriter, AFailureOnTheWriterIsLoggedAndTheNextSaveCatchesUp) {
    WriteBehind::Start();
    ASSERT_TRUE(WriteBehind::Write(folder + "/gone/SavedGame.json", "{}", {}, "progress not saved, kept in memory").ok);
    WriteBehind::Flush();
    EXPECT_TRUE(Log::Contains("progress not saved, kept in memory: cannot create a temporary file"));

    SaveData::Instance().Coins = 55;
    ASSERT_TRUE(GameSlicing_SaveLoad::SaveProgress());
    SaveData::Instance().Coins = 1;
    GameSlicing_SaveLoad::LoadProgress();  // reads what was handed over, not the file before it
    EXPECT_EQ(SaveData::Instance().Coins, 55);
}
}  // namespace
