/*
 * Checks the small pieces of state that need no data folder: the scene table, saturating
 * arithmetic, the two singletons, the preference keys and the snapshot constructor. The tests use
 * plain TEST without a fixture, so nothing is reset between them; they only read the singletons'
 * addresses and build local objects for the rest.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/SafeMath.h"
#include "state/SaveData.h"
#include "state/Scenes.h"
#include "state/Tags.h"

namespace {
TEST(Scenes, ValuesAndNamesInBuildOrder) {
    const char* names[] = {"MySplashScreen", "MyMainMenu",   "ModeSelection", "MyPlayerSelection", "MyLevelSelection",
                           "MyGamePlay",     "FashionStyle", "IndianStyle",   "RedCarpetStyle"};
    for (int i = 0; i < 9; ++i) {
        // A scene's numeric value must equal its position in kAllScenes, so reordering either one
        // fails here.
        EXPECT_EQ(static_cast<int>(kAllScenes[i]), i);
        EXPECT_EQ(SceneName(kAllScenes[i]), names[i]);
        EXPECT_EQ(SceneFromName(names[i]), kAllScenes[i]);
    }
    EXPECT_EQ(SceneName(static_cast<Scenes>(42)), "");
    EXPECT_FALSE(SceneFromName("IndianWeddingModeOne").has_value());
}

TEST(SafeMath, NeverWrapsPast32Bits) {
    // Results outside the int range stop at the nearer limit. For example, 2000000000 + 2000000000
    // would be 4000000000 and gives 2147483647, while 0 - INT_MIN would be one past INT_MAX and
    // gives INT_MAX.
    struct Case {
        int got, want;
    } cases[] = {
        {SaturatingAdd(INT_MAX, 1), INT_MAX},       {SaturatingAdd(2000000000, 2000000000), INT_MAX},
        {SaturatingAdd(INT_MIN, -1), INT_MIN},      {SaturatingAdd(100000, 250), 100250},
        {SaturatingSubtract(INT_MIN, 1), INT_MIN},  {SaturatingSubtract(0, INT_MIN), INT_MAX},
        {SaturatingSubtract(500, 200), 300},        {SaturatingMultiply(1500000000, 2), INT_MAX},
        {SaturatingMultiply(INT_MIN, -1), INT_MAX}, {SaturatingMultiply(-1500000000, 2), INT_MIN},
        {SaturatingMultiply(250, 2), 500},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(SessionRecords, InstancesAreCreatedOnceAndKept) {
    EXPECT_EQ(&GameManager::Instance(), &GameManager::Instance());
    EXPECT_EQ(&SaveData::Instance(), &SaveData::Instance());
    GameManager fresh;
    EXPECT_FALSE(fresh.Initialized);
    EXPECT_TRUE(fresh.GameStatus.empty());
    EXPECT_EQ(fresh.selectedTexture, 0);
    EXPECT_STREQ(Tags::playerTag, "Player");
}

TEST(PrefKeys, AreDistinct) {
    std::set<std::string> keys(PrefKeys::kAll.begin(), PrefKeys::kAll.end());
    // The set drops duplicates, so the sizes match only when no key is repeated.
    EXPECT_EQ(keys.size(), PrefKeys::kAll.size());
    EXPECT_EQ(keys.count("curtains"), 1u);
}

// The snapshot constructor takes its values over the defaults, the rest untouched.
TEST(SaveDataRecord, FullConstructorKeepsOtherDefaults) {
    IndianRunwayModeFiveItems five;
    five.JeansLock = {true};
    // The arguments go by position: levels 4, coins 9, stars 2, the players, four empty mode
    // records, then the fifth.
    SaveData snapshot(4, 9, 2, {PlayerProps{}}, {}, {}, {}, {}, five);
    SaveData expected;
    expected.LevelsUnlocked = 4;
    expected.Coins = 9;
    expected.Star = 2;
    expected.Players = {PlayerProps{}};
    expected.IndianRunwayModeFiveItems = five;
    EXPECT_EQ(snapshot, expected);
    EXPECT_TRUE(expected.isRightControls);
}
}  // namespace
