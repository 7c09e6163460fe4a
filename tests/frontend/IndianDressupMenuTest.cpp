/*
 * Plays through the IndianStyle menu: its loading bar, the confirmed reset, the daily gift and the
 * state it sets up on opening. The tests press buttons by path and compare the live save record,
 * the file and the screen. Where a button is hidden or a step is skipped on purpose, they call the
 * component's method directly, to show that the component itself refuses.
 */
#include "frontend/DailyGift.h"
#include "frontend/IndianDressup_MainMenu.h"
#include "frontend/SettingsHandler.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/io/Prefs.h"
#include "state/PrefKeys.h"
#include "frontend/FrontendFixture.h"

namespace {
class IndianDressupMenuTest : public FrontendFixture {
protected:
    void Open() {
        ASSERT_TRUE(SceneManager::LoadNow("IndianStyle"));
        menu = Find("IndianStyleRoot")->GetComponent<IndianDressup_MainMenu>();
        ASSERT_NE(menu, nullptr);
        Frames(1);
    }
    IndianDressup_MainMenu* menu = nullptr;
};

TEST_F(IndianDressupMenuTest, PlayFillsTheBarOnceAndIgnoresASecondPress) {
    Open();
    EXPECT_EQ(menu->NextScene, Scenes::MyLevelSelection);
    Tap("PlayButton");
    // 60 frames are one second, and a quarter of the bar by then means it fills in about 4 s.
    Frames(60);
    EXPECT_FALSE(Active("uiPanel"));
    EXPECT_TRUE(Active("loadingPanel"));
    float before = FillOf("fillBar");
    EXPECT_NEAR(before, 0.25f, 0.02f);
    // Called directly because Tap fails on a hidden button.
    menu->PlayBtn();  // the panel is hidden, but a second press must not restart the bar
    Frames(1);
    EXPECT_GT(FillOf("fillBar"), before);

    // About 180 frames of the bar remain, so 200 is a limit that ends the loop if it never fills.
    // The scene name is tested before the fill, because FillOf fails the test where fillBar does
    // not exist.
    for (int i = 0; i < 200 && SceneManager::ActiveSceneName() == "IndianStyle" && FillOf("fillBar") < 1; ++i)
        Frames(1);
    Frames(2);
    if (SceneManager::Exists("MyLevelSelection")) {
        EXPECT_EQ(SceneManager::ActiveSceneName(), "MyLevelSelection");
    } else {
        // Without the next scene the menu comes back instead of loading for ever.
        EXPECT_TRUE(Log::Contains("MyLevelSelection"));
        EXPECT_TRUE(Active("uiPanel"));
        EXPECT_FALSE(menu->loading());
    }
}

TEST_F(IndianDressupMenuTest, ResetAsksFirstAndOnlyActsWhenConfirmed) {
    // Set to the accepted value so the end of the test can show that a reset of the save record
    // leaves the consent answer alone.
    PlayerPrefs::SetInt(PrefKeys::kIsFirstTime, 1);
    SaveData::Instance().Coins = 12;
    SaveData::Instance().Players = {PlayerProps{"", 0, 0, 0, false}};
    // Differs from what the reset should give, so the later checks on isSound and the switch prove
    // a change.
    SaveData::Instance().isSound = false;
    Open();

    Tap("SettingsButton");
    Frames(1);
    Tap("ResetButton");
    Frames(1);
    EXPECT_TRUE(Active("resetPanel"));
    EXPECT_EQ(SaveData::Instance().Coins, 12);
    Tap("CancelResetButton");
    Frames(1);
    EXPECT_FALSE(Active("resetPanel"));
    EXPECT_EQ(SaveData::Instance().Coins, 12);

    // The earlier question was cancelled, so this confirmation has none to answer and must leave
    // the 12 coins.
    menu->ConfirmReset();  // not asked: refused
    EXPECT_EQ(SaveData::Instance().Coins, 12);

    Tap("ResetButton");
    Frames(1);
    Tap("ConfirmResetButton");
    Frames(1);
    SaveData& save = SaveData::Instance();
    EXPECT_FALSE(Active("resetPanel"));
    EXPECT_EQ(save.Coins, SaveData::kDefaultCoins);
    EXPECT_TRUE(save.Players.empty());
    EXPECT_TRUE(save.isSound);
    EXPECT_TRUE(Audio::SoundEnabled());
    EXPECT_EQ(TextOf("coinsText"), std::to_string(SaveData::kDefaultCoins));
    EXPECT_EQ(Reloaded().Coins, SaveData::kDefaultCoins);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kIsFirstTime), 1);
    // The open settings panel shows the record's switches again.
    EXPECT_GT(Find("SoundBtn")->transform.localPosition.x, 0);
}

TEST_F(IndianDressupMenuTest, DailyGiftCountsUpOnceADay) {
    Open();
    // Read after Open, so it is the balance the menu really started from, whatever opening it did
    // to the record.
    int start = SaveData::Instance().Coins;
    Tap("GiftButton");
    Frames(2);
    EXPECT_FALSE(Active("GiftButton"));
    EXPECT_TRUE(Active("coinsAnim"));
    Seconds(1.5);
    EXPECT_EQ(SaveData::Instance().Coins, start + 500);
    EXPECT_EQ(TextOf("coinsText"), std::to_string(start + 500));
    EXPECT_EQ(Reloaded().Coins, start + 500);
    EXPECT_EQ(PlayerPrefs::GetInt(DailyGift::kLastClaimKey), DailyGift::Today());

    // The button is hidden by now, so the claim goes straight to the component, which must itself
    // refuse a second gift on the same day.
    Find("IndianStyleRoot")->GetComponent<DailyGift>()->ClaimGift();
    Seconds(1.5);
    EXPECT_EQ(SaveData::Instance().Coins, start + 500);

    // Opening the menu again the same day offers no gift.
    Restart();
    Open();
    EXPECT_FALSE(Active("GiftButton"));
    EXPECT_TRUE(Active("GiftTaken"));
}

TEST_F(IndianDressupMenuTest, StartsTheScreenTheSameWayAsTheOthers) {
    // Leaves time stopped and the listener paused, as a screen left in the middle of a pause
    // would; opening the menu has to undo both.
    Time::SetTimeScale(0);
    AudioListener::SetPause(true);
    // Music is off and sound stays on, so the two checks at the end can tell whether each switch
    // is applied from its own field.
    SaveData::Instance().isMusic = false;
    Open();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_FALSE(Audio::MusicEnabled());
    EXPECT_TRUE(Audio::SoundEnabled());
}
}  // namespace
