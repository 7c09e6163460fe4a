#include <gtest/gtest.h>

#include "effects/BgSoundController.h"
#include "home/HomeTestSupport.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"

// The real scenes, walked from the home menu, whose music holder survives every load.
class OneMusicLoopTest : public HomeFixture {
protected:
    static int PlayingMusic() {
        int playing = 0;
        Engine::Instance().ForEachObject(
            [&](GameObject* o) {
                for (AudioSource* s : o->GetComponents<AudioSource>())
                    if (s->isMusic && s->isActiveAndEnabled() && s->isPlaying()) ++playing;
            },
            false);
        return playing;
    }
    static GameObject* Named(const std::string& name) {
        GameObject* found = nullptr;
        Engine::Instance().ForEachObject([&](GameObject* o) {
            if (o->name == name) found = o;
        });
        return found;
    }
    void Open(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Frames(3);
        ASSERT_EQ(SceneManager::ActiveSceneName(), scene);
    }
};

TEST_F(OneMusicLoopTest, EveryScenePlaysOneLoopWhetherItsOwnOrTheHolders) {
    ASSERT_TRUE(SceneManager::LoadNow("MyMainMenu"));
    Frames(2);
    ASSERT_NE(BgSoundController::Instance(), nullptr);
    AudioSource* holder = BgSoundController::Instance()->GetComponent<AudioSource>();
    EXPECT_EQ(PlayingMusic(), 1);
    EXPECT_TRUE(holder->isPlaying());

    // Scenes with music of their own, each entered from one without.
    for (const char* scene : {"MyPlayerSelection", "QueenDressUpModeOne", "PartyNightModeTwo", "BeachDressupModeThree",
                              "WeddingDressUpModeFour", "MyGamePlay"}) {
        Open("FashionStyle");
        EXPECT_EQ(PlayingMusic(), 1) << "FashionStyle";
        EXPECT_TRUE(holder->isPlaying());
        Open(scene);
        EXPECT_EQ(PlayingMusic(), 1) << scene;
        EXPECT_FALSE(holder->isPlaying()) << scene;
    }
    // A scene with none of its own brings the holder back.
    Open("MyLevelSelection");
    EXPECT_EQ(PlayingMusic(), 1);
    EXPECT_TRUE(holder->isPlaying());
}

// The holder's piece follows the scene: the menus' piece, the styling piece in a
// contest, the judging piece once the judges show, the styling one with the
// trophy, and the menus' one again.
TEST_F(OneMusicLoopTest, ThePieceFollowsTheMenusTheStylingAndTheJudging) {
    ASSERT_TRUE(SceneManager::LoadNow("MyMainMenu"));
    Frames(2);
    AudioSource* holder = BgSoundController::Instance()->GetComponent<AudioSource>();
    EXPECT_EQ(holder->clip, SoundBank::Get("music"));
    Open("IndianWeddingModeOne");
    EXPECT_EQ(holder->clip, SoundBank::Get("music_styling"));
    EXPECT_TRUE(holder->isPlaying());
    GameObject* judging = Named("JudgingArea");
    ASSERT_NE(judging, nullptr);
    judging->SetActive(true);
    Frames(1);
    EXPECT_EQ(holder->clip, SoundBank::Get("music_judging"));
    EXPECT_TRUE(holder->isPlaying());
    // The judging loop ends with the judging: the trophy brings the styling piece back for the result.
    judging->SetActive(false);
    GameObject* trophy = Named("trophyPanel");
    ASSERT_NE(trophy, nullptr);
    trophy->SetActive(true);
    Frames(1);
    EXPECT_EQ(holder->clip, SoundBank::Get("music_styling"));
    EXPECT_TRUE(holder->isPlaying());
    Open("MyLevelSelection");
    EXPECT_EQ(holder->clip, SoundBank::Get("music"));
    EXPECT_TRUE(holder->isPlaying());
}

// A contest's cue belongs to its engine: a fresh one at the same count of loads
// plays the menus' piece, not the piece the old engine's contest asked for.
TEST_F(OneMusicLoopTest, AFreshEngineHearsNoCueOfTheOldOne) {
    ASSERT_TRUE(SceneManager::LoadNow("MyMainMenu"));
    Frames(2);
    Open("IndianWeddingModeOne");
    ASSERT_EQ(BgSoundController::Instance()->GetComponent<AudioSource>()->clip, SoundBank::Get("music_styling"));

    Restart();
    ASSERT_TRUE(SceneManager::LoadNow("MyMainMenu"));
    Frames(2);
    Open("MyLevelSelection");
    ASSERT_NE(BgSoundController::Instance(), nullptr);
    EXPECT_EQ(BgSoundController::Instance()->GetComponent<AudioSource>()->clip, SoundBank::Get("music"));
}
