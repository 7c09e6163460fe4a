/*
 * Runs the splash scene frame by frame: the first test times the filling bar and the change to the
 * main menu, the second checks what the scene has started and saved after one frame.
 */
#include "frontend/GameSlicing_SplashScreen.h"
#include "platform/core/Log.h"
#include "frontend/FrontendFixture.h"

namespace {
class SplashScreenTest : public FrontendFixture {};

TEST_F(SplashScreenTest, BarFillsOverItsWaitThenTheMainMenuOpensOneFrameLater) {
    ASSERT_TRUE(SceneManager::LoadNow("MySplashScreen"));
    auto* splash = Find("SplashRoot")->GetComponent<GameSlicing_SplashScreen>();
    ASSERT_NE(splash, nullptr);
    ASSERT_FLOAT_EQ(splash->splashProps.waitTime, 3);

    Frames(90);
    // 90 frames are 1.5 of the 3 seconds, so half the bar; 0.02 allows for between three and four
    // frames.
    EXPECT_NEAR(FillOf("fillBar"), 0.5f, 0.02f);
    // A tap does not hurry it.
    Tap("TapTarget");
    int frames = 90;
    // The limit of 400 ends the loop if the bar never fills; the count then misses 180 and the
    // test fails.
    while (FillOf("fillBar") < 1 && frames < 400) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 180, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MySplashScreen");
    Frames(1);
    if (SceneManager::Exists("MyMainMenu")) EXPECT_EQ(SceneManager::ActiveSceneName(), "MyMainMenu");
    else EXPECT_TRUE(Log::Contains("no scene named \"MyMainMenu\""));
}

TEST_F(SplashScreenTest, StartsTheServicesAndWritesTheFirstSave) {
    // Without this, a save left from before could pass for the one the splash writes.
    ASSERT_FALSE(SaveFileExists());
    ASSERT_TRUE(SceneManager::LoadNow("MySplashScreen"));
    Frames(1);
    EXPECT_EQ(ads->initializeCount(), 1);
    EXPECT_EQ(Application::SleepTimeout(), Application::kSleepTimeoutNeverSleep);
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_TRUE(GameManager::Instance().Initialized);
    ASSERT_TRUE(SaveFileExists());
    SaveData saved = Reloaded();
    EXPECT_EQ(saved.Coins, SaveData::kDefaultCoins);
    EXPECT_TRUE(saved.Players.empty());
    EXPECT_TRUE(saved.isSound);
}
}  // namespace
