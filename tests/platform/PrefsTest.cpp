#include <fstream>

#include "platform/AtomicFile.h"
#include "platform/Prefs.h"
#include "support/EngineFixture.h"

using PrefsTest = EngineFixture;

TEST_F(PrefsTest, AbsentKeysReadZeroAndValuesSurviveARestart) {
    EXPECT_EQ(PlayerPrefs::GetInt("LoadMode"), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("LoadMode"));
    PlayerPrefs::SetInt("LoadMode", 3);
    PlayerPrefs::SetInt("IsFirstTime", 1);
    PlayerPrefs::DeleteKey("IsFirstTime");
    PlayerPrefs::Reload();  // as a new process would
    EXPECT_EQ(PlayerPrefs::GetInt("LoadMode"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("IsFirstTime"));
}

TEST_F(PrefsTest, CrashMidWriteLeavesTheOldStore) {
    PlayerPrefs::SetInt("RoomClean", 1);
    // A crash after the temporary file was begun but before the rename leaves a stray temp file.
    std::ofstream(PlayerPrefs::FilePath() + ".tmp") << "{\"RoomClean\": 0, \"Bed\": ";
    AtomicFile::SetWriteFaultHook([](size_t) { return false; });
    PlayerPrefs::SetInt("RoomClean", 7);  // this write fails as on a full disk
    AtomicFile::SetWriteFaultHook(nullptr);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("RoomClean"), 1);
    EXPECT_TRUE(Log::Contains("preferences not saved"));
}

TEST_F(PrefsTest, CorruptStoreStartsEmptyWithALogLine) {
    std::ofstream(PlayerPrefs::FilePath()) << "not json at all";
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Bed"), 0);
    EXPECT_TRUE(Log::Contains("is not valid"));
}
