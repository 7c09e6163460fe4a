/*
 * Builds a small gameplay scene in code and plays the controller through its course: start,
 * countdown, win or loss, result panel, and leaving for another scene. The session indices in
 * GameManager choose the level, model and look when the first frame runs, so they are set before
 * it, as are changes to the controller's fields. Rewards go to SaveData at once, while result
 * panels open only after a delay of half a second. Tests that loop over cases call Restart and
 * build the scene anew, and those that may end with stopped time set the time scale back to 1.
 */
#include <gtest/gtest.h>

#include "LevelsFixture.h"
#include "levels/GSF_GameController.h"
#include "levels/GSF_OfferWall.h"
#include "platform/core/Log.h"
#include "platform/draw/Sprite.h"
#include "platform/ui/Renderers.h"
#include "platform/ui/Text.h"
#include "state/SafeMath.h"

namespace {
// A small gameplay scene: `levelCount` levels, two models, the panels and texts.
struct Scene {
    GSF_GameController* c = nullptr;
    // The start step destroys the levels and models that were not selected, so after the first
    // frame only the chosen entries of these lists may be used.
    std::vector<GameObject*> levels;
    std::vector<GameObject*> players;
    GameObject* spawn = nullptr;
};

Text* AddText(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent)->AddComponent<Text>();
}

// Panels begin switched off, so finding one on proves that the controller opened it.
GameObject* Hidden(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetActive(false);
    return o;
}

// Builds the objects but runs no frame, so a test can still adjust the controller before it
// starts. The levels share one set of properties and one spawn point, and differ only in their
// object.
Scene Build(int levelCount, Gameplay_Level_Props props) {
    Scene s;
    GameObject* root = GameObject::Create("Root");
    s.c = root->AddComponent<GSF_GameController>();
    Gameplay_UI& ui = s.c->gameplay_UI;
    ui.pausePanel = Hidden("pausePanel", root);
    ui.levelCompletePanel = Hidden("levelCompletePanel", root);
    ui.gameCompletePanel = Hidden("gameCompletePanel", root);
    ui.levelFailPanel = Hidden("levelFailPanel", root);
    ui.loadingPanel = Hidden("loadingPanel", root);
    ui.instructionPanel = Hidden("instructionPanel", root);
    ui.pauseBtn = Hidden("pauseBtn", root);
    // The timer text needs a holder of its own: an untimed level hides the text's parent, which
    // would otherwise be the root with the controller on it.
    GameObject* timerBox = GameObject::Create("TimerBox", root);
    ui.levelTime = AddText("levelTime", timerBox);
    ui.gameLevel = AddText("gameLevel", root);
    ui.totalCoins = AddText("totalCoins", root);
    ui.startInstruction = AddText("startInstruction", root);
    ui.levelCompleteCoins = AddText("levelCompleteCoins", root);
    ui.gameCompleteCoins = AddText("gameCompleteCoins", root);
    s.spawn = GameObject::Create("Spawn", root);
    // Away from the origin, so that a model moved here can be told from one left in place.
    s.spawn->transform.localPosition = {120, -340, 0};
    for (int i = 0; i < levelCount; ++i) {
        Gameplay_Level_Props level = props;
        level.gameLevel = GameObject::Create("Level" + std::to_string(i + 1), root);
        level.spawnPoint = s.spawn;
        s.levels.push_back(level.gameLevel.get());
        s.c->gameplay_Level_Props.push_back(level);
    }
    for (int i = 0; i < 2; ++i) {
        Gameplay_PlayerProps player;
        player.player = GameObject::Create("Player" + std::to_string(i), root);
        player.playerControls = GameObject::Create("Controls" + std::to_string(i), root);
        s.players.push_back(player.player.get());
        s.c->playerProps.push_back(player);
    }
    // Short delays for the panels; the tests wait 0.6 s or longer to find them open.
    s.c->GameWinDelay = 0.5f;
    s.c->GameLooseDelay = 0.5f;
    return s;
}

// A level with a countdown that is lost when it reaches zero. Rewards are left for the test to
// fill in.
Gameplay_Level_Props Timed(int seconds) {
    Gameplay_Level_Props p;
    p.isTimeBased = true;
    p.timeInSeconds = seconds;
    p.failOnTimeUp = true;
    return p;
}

class GameControllerTest : public LevelsFixture {
protected:
    int Coins() const { return SaveData::Instance().Coins; }
};

TEST_F(GameControllerTest, UntimedLevelIsSetUpAtStart) {
    GameManager::Instance().selectedLevel = 1;
    GameManager::Instance().selectedPlayer = 1;
    Scene s = Build(3, {});
    // Taken before the first frame, because the level is destroyed during it and its pointer must
    // not be read afterwards.
    const uint64_t firstLevel = s.levels[0]->GetInstanceID();
    Frames(2);
    EXPECT_TRUE(s.c->gameplay_UI.pauseBtn->activeSelf());
    EXPECT_FALSE(Object::IsAlive(firstLevel));
    EXPECT_TRUE(Engine::Instance().Find("Level2"));
    EXPECT_FALSE(Engine::Instance().Find("Level1"));
    EXPECT_FALSE(Engine::Instance().Find("Level3"));
    EXPECT_FALSE(Engine::Instance().Find("Player0"));
    GameObject* player = Engine::Instance().Find("Player1");
    ASSERT_TRUE(player);
    EXPECT_FLOAT_EQ(player->transform.position().x, 120);
    EXPECT_FLOAT_EQ(player->transform.position().y, -340);
    // The index 1 is shown to the player counted from one.
    EXPECT_EQ(s.c->gameplay_UI.gameLevel->text, "2");
    // Not timed: the timer's holder is hidden.
    EXPECT_FALSE(s.c->gameplay_UI.levelTime->gameObject()->parent()->activeSelf());
}

TEST_F(GameControllerTest, CountdownHoldsWhilePausedAndGoesOnAfterResume) {
    Scene s = Build(1, Timed(75));
    Frames(1);
    // 75 seconds are one minute and 15 seconds, both parts shown with two digits.
    EXPECT_EQ(s.c->gameplay_UI.levelTime->text, "01 : 15");
    // The extra 0.05 s puts the check just after the third tick and not on it: 75 - 3 = 72.
    Seconds(3.05);
    EXPECT_EQ(s.c->gameplay_UI.levelTime->text, "01 : 12");
    s.c->PauseGame();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(s.c->gameplay_UI.pausePanel->activeSelf());
    Seconds(5);  // real time passes; the countdown holds
    EXPECT_EQ(s.c->gameplay_UI.levelTime->text, "01 : 12");
    s.c->ResumeGame();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(s.c->gameplay_UI.pausePanel->activeSelf());
    // With the 3.05 s before the pause this makes 5.05 s of play, so 70 seconds are left.
    Seconds(2);
    EXPECT_EQ(s.c->gameplay_UI.levelTime->text, "01 : 10");
}

TEST_F(GameControllerTest, TimeUpFailsTheLevelOnce) {
    Gameplay_Level_Props p = Timed(3);
    p.loseReward = 7;
    // Set so that the gain of exactly 7 below also shows that a loss by time pays no time bonus.
    p.timeReward = 50;
    Scene s = Build(1, p);
    const int before = Coins();
    // Covers the three seconds of the countdown and the half second before the panel.
    Seconds(6);
    EXPECT_EQ(s.c->gameplay_UI.levelTime->text, "00 : 00");
    EXPECT_TRUE(GameManager::Instance().showStats);
    EXPECT_TRUE(Log::Contains("Time Run Out"));
    EXPECT_TRUE(s.c->gameplay_UI.levelFailPanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Coins(), before + 7);
    // More real time after the loss must not report it, or pay for it, a second time.
    Seconds(5);
    EXPECT_EQ(Coins(), before + 7);
}

TEST_F(GameControllerTest, RewardOfTheWorkedExampleIsPaidAndShown) {
    Gameplay_Level_Props p = Timed(60);
    p.winReward = 100;
    p.timeReward = 50;
    p.isKillingIncluded = true;
    p.perKillReward = 10;
    p.isObjecttiveIncluded = true;
    p.perObjectiveReward = 5;
    Scene s = Build(2, p);
    Frames(1);
    Seconds(30.02);  // 30 seconds left
    GameManager::Instance().totalKills = 3;
    GameManager::Instance().objectivesAchieved = 2;
    const int before = Coins();
    s.c->LevelComplete();
    // The win gives 100, three kills 3 * 10 = 30 and two objectives 2 * 5 = 10. The remaining 24
    // is the part of the time reward earned by the seconds left.
    EXPECT_EQ(Coins(), before + 164);
    EXPECT_EQ(s.c->totalReward, 164);
    EXPECT_EQ(s.c->gameplay_UI.levelCompleteCoins->text, "164");
    EXPECT_EQ(s.c->gameplay_UI.gameCompleteCoins->text, "164");
}

struct UnlockCase {
    // The selected level counts from zero and the unlocked levels from one: with 3 unlocked, the
    // highest open level has index 2.
    int levels, selected, unlockedBefore, unlockedAfter;
    bool gameComplete;
};

TEST_F(GameControllerTest, LevelsUnlockedRisesOnlyForTheHighestOpenLevel) {
    // Winning index 2 with 3 open raises the number to 4, and winning index 0 again leaves it at
    // 3. Winning index 3 of four levels has nothing further to open, so it stays 4.
    const UnlockCase cases[] = {
        {4, 2, 3, 4, false},  // the highest open level
        {4, 0, 3, 3, false},  // a replay
        {4, 3, 4, 4, true},   // the last level: the game is complete instead
    };
    for (const auto& c : cases) {
        Restart();
        SaveData::Instance().LevelsUnlocked = c.unlockedBefore;
        GameManager::Instance().selectedLevel = c.selected;
        Scene s = Build(c.levels, {});
        Frames(1);
        s.c->LevelComplete();
        // Waits past the half-second delay, so that the result panel is open when it is checked.
        Seconds(1);
        EXPECT_EQ(SaveData::Instance().LevelsUnlocked, c.unlockedAfter) << c.selected;
        EXPECT_EQ(s.c->gameplay_UI.gameCompletePanel->activeSelf(), c.gameComplete) << c.selected;
        EXPECT_EQ(s.c->gameplay_UI.levelCompletePanel->activeSelf(), !c.gameComplete) << c.selected;
        // Restores normal speed for the next case, whatever the result left it at.
        Time::SetTimeScale(1);
    }
}

TEST_F(GameControllerTest, AWonLevelEarnsARoomStarSavedAtOnce) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Restart();
        GameManager::Instance().Initialized = true;
        Scene s = Build(2, {});
        Frames(1);
        if (won) s.c->LevelComplete();
        else s.c->LevelFailed();
        // The fresh record holds one star; a win adds one and a loss changes nothing.
        const int stars = won ? 2 : 1;
        EXPECT_EQ(SaveData::Instance().Star, stars);
        // Cleared in memory only, so the number read after the load comes from the saved record.
        // No time passes in between, which shows that the result call itself saved it.
        SaveData::Instance().Star = 0;
        GameSlicing_SaveLoad::LoadProgress();
        EXPECT_EQ(SaveData::Instance().Star, stars);
        Time::SetTimeScale(1);
    }
}

TEST_F(GameControllerTest, DoubleYourRewardPaysEachTime) {
    Gameplay_Level_Props p;
    p.winReward = 100;
    Scene s = Build(2, p);
    Frames(1);
    const int before = Coins();
    s.c->LevelComplete();
    s.c->DoubleYourReward();
    s.c->DoubleYourReward();
    // The win pays 100 and each of the two calls another 100. The panel reads 200 after the second
    // call, so its text is not the sum that was paid.
    EXPECT_EQ(Coins(), before + 300);
    EXPECT_EQ(s.c->gameplay_UI.levelCompleteCoins->text, "200");
    EXPECT_EQ(s.c->gameplay_UI.totalCoins->text, std::to_string(before + 300));
}

TEST_F(GameControllerTest, SecondLevelFailedPaysNoBonus) {
    Gameplay_Level_Props p;
    p.loseReward = 5;
    p.isKillingIncluded = true;
    p.perKillReward = 10;
    Scene s = Build(1, p);
    Frames(1);
    GameManager::Instance().totalKills = 3;
    const int before = Coins();
    s.c->LevelFailed();
    // The first loss pays the lose reward and the kills: 5 + 3 * 10 = 35.
    EXPECT_EQ(Coins(), before + 35);
    s.c->LevelFailed();
    // The second call adds only the lose reward of 5, bringing the gain to 40.
    EXPECT_EQ(Coins(), before + 40);
    EXPECT_EQ(s.c->gameplay_UI.levelCompleteCoins->text, "0");  // only the shown total of the second call
}

TEST_F(GameControllerTest, OutOfRangeSessionIndicesFallBackToTheFirstEntry) {
    // Two levels and two models exist, so 9 and -1 miss on either side of the valid range 0 to 1.
    GameManager::Instance().selectedLevel = 9;
    GameManager::Instance().selectedPlayer = -1;
    GameManager::Instance().selectedTexture = 7;
    Scene s = Build(2, {});
    // The renderer goes on model 0 because that is the one the fallback will choose; model 1 is
    // destroyed at the start.
    auto* body = s.players[0]->AddComponent<SkinnedMeshRenderer>();
    body->materials.push_back({"Look_Body", nullptr});
    SpritePtr look = Sprite::Solid("look", 4, 4, Color(1, 0, 0));
    // A single look makes the index 7 too large and leaves entry 0 as the one to apply. It has to
    // be in place before the first frame.
    s.c->playerProps[0].playerTextures = {look};
    Frames(2);
    EXPECT_EQ(s.c->currentLevel, 0);
    EXPECT_EQ(s.c->currentPlayer, 0);
    EXPECT_EQ(GameManager::Instance().selectedTexture, 0);
    EXPECT_EQ(body->materials[0].mainTexture, look);
    EXPECT_TRUE(Log::Contains("selectedLevel 9 is out of range"));
    EXPECT_TRUE(Log::Contains("selectedPlayer -1 is out of range"));
    EXPECT_TRUE(Log::Contains("selectedTexture 7 is out of range"));
}

TEST_F(GameControllerTest, InstructionIsTypedInRealTimeThenPlayStarts) {
    Gameplay_Level_Props p = Timed(20);
    p.showInstruction = true;
    p.levelInstruction = "Catch!";
    Scene s = Build(1, p);
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(s.c->gameplay_UI.instructionPanel->activeSelf());
    // Game time stands still here, so the text can be completed only by typing that runs in real
    // time.
    Frames(10);
    EXPECT_EQ(s.c->gameplay_UI.startInstruction->text, "Catch!");
    Seconds(2);
    EXPECT_EQ(s.c->gameplay_UI.levelTime->text, "00 : 20");  // no countdown before play
    s.c->StartPlaying();
    EXPECT_FALSE(s.c->gameplay_UI.instructionPanel->activeSelf());
    // The countdown begins with StartPlaying, and one second later 20 has become 19.
    Seconds(1.05);
    EXPECT_EQ(s.c->gameplay_UI.levelTime->text, "00 : 19");
}

TEST_F(GameControllerTest, OfferWallPaysTheCoinOfferAndLogsTheOthers) {
    Gameplay_Level_Props p;
    p.winReward = 100;
    Scene s = Build(2, p);
    auto* wall = s.c->gameObject()->AddComponent<GSF_OfferWall>();
    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.push_back(GameObject::Create("Offer" + std::to_string(i), s.c->gameObject())->AddComponent<Button>());
    using RT = Rewarded_Videos_Properties::RewardType;
    // The position in this list is the offer's index. Clicking a button selects its offer, and
    // RewardedVideoCompleted then grants the one selected.
    wall->videosProperties = {{RT::coinsBoost, {}, buttons[0]},
                              {RT::revivePlayer, {}, buttons[1]},
                              {RT::skipLevel, {}, buttons[2]}};
    Frames(1);
    for (auto* b : buttons) EXPECT_FALSE(b->gameObject()->activeSelf());
    s.c->LevelComplete();
    // Read after the win has been paid, so the difference below is the coin offer alone: the
    // level's reward of 100 once more.
    const int before = Coins();
    buttons[0]->Click();
    wall->RewardedVideoCompleted();
    EXPECT_EQ(Coins(), before + 100);
    buttons[1]->Click();
    wall->RewardedVideoCompleted();
    EXPECT_TRUE(Log::Contains("Revive Player"));
    buttons[2]->Click();
    wall->RewardedVideoCompleted();
    EXPECT_TRUE(Log::Contains("Skip Level"));
    // The revive and skip offers leave the coins as they were after the first offer.
    EXPECT_EQ(Coins(), before + 100);
    // Past the three offers, so there is nothing to grant and the index is logged.
    wall->rewardIndex = 5;
    wall->RewardedVideoCompleted();
    EXPECT_TRUE(Log::Contains("rewardIndex 5 names no offer"));
}

TEST_F(GameControllerTest, ReviveTakesBackAShownLossWithMoreTime) {
    Scene s = Build(2, Timed(20));
    Frames(1);
    s.c->RevivePlayer();  // nothing lost yet
    EXPECT_FALSE(s.c->outcomeReported());
    s.c->LevelFailed();
    // Falls within the half second before the panel opens, so it must change nothing; the panel
    // checked next still appears.
    s.c->RevivePlayer();  // the loss is not on show yet
    Seconds(0.6);
    ASSERT_TRUE(s.c->gameplay_UI.levelFailPanel->activeSelf());
    // Taken after the loss has paid, to show that a revive neither takes coins back nor adds any.
    const int coins = Coins();
    s.c->RevivePlayer();
    EXPECT_FALSE(s.c->gameplay_UI.levelFailPanel->activeSelf());
    EXPECT_FALSE(s.c->outcomeReported());
    EXPECT_EQ(Time::timeScale(), 1);
    // Less than a second of play had passed, so the clock still stood at 20, and the revive adds
    // 15 seconds.
    EXPECT_EQ(s.c->levelTime, "00 : 35");
    EXPECT_EQ(Coins(), coins);
    // One tick from 35 to 34 shows that the countdown is running again.
    Seconds(1.05);
    EXPECT_EQ(s.c->levelTime, "00 : 34");
    s.c->LevelComplete();  // and the level can still be won
    Seconds(0.6);
    EXPECT_TRUE(s.c->gameplay_UI.levelCompletePanel->activeSelf());
}

TEST_F(GameControllerTest, SkipOpensTheNextLevelOfAShownLossAndPaysNothing) {
    for (int selected : {0, 1}) {
        SCOPED_TRACE(selected);
        Restart();
        GameManager::Instance().Initialized = true;
        // Only the first level is open, so skipping it has to raise the number to 2.
        SaveData::Instance().LevelsUnlocked = 1;
        GameManager::Instance().selectedLevel = selected;
        Scene s = Build(2, {});
        s.c->NextScene = "FashionStyle";
        Frames(1);
        s.c->LevelFailed();
        Seconds(0.6);
        // Coins and stars are noted once the loss is settled, so a later change could come only
        // from the skip.
        const int coins = Coins();
        const int stars = SaveData::Instance().Star;
        EXPECT_EQ(s.c->CanSkipLevel(), selected == 0);
        s.c->SkipLevel();
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(SaveData::Instance().Star, stars);
        // The last level has nothing after it: the loss stays on show.
        EXPECT_EQ(GameManager::Instance().selectedLevel, 1);
        EXPECT_EQ(s.c->gameplay_UI.loadingPanel->activeSelf(), selected == 0);
        EXPECT_EQ(SaveData::Instance().LevelsUnlocked, selected == 0 ? 2 : 1);
        Time::SetTimeScale(1);
    }
}

TEST_F(GameControllerTest, NextLevelStopsAtTheLastAndStillLoads) {
    GameManager::Instance().selectedLevel = 1;
    Scene s = Build(2, {});
    s.c->NextScene = "FashionStyle";
    Frames(1);
    s.c->NextLevel();
    // With two levels, index 1 is the last, so it is kept, and the loading panel and scene change
    // follow all the same.
    EXPECT_EQ(GameManager::Instance().selectedLevel, 1);
    EXPECT_TRUE(s.c->gameplay_UI.loadingPanel->activeSelf());
    Seconds(1.2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "FashionStyle");
}

// Each result panel is heard: the win or loss as it opens, a chime over the last
// level's, and a click on the buttons that leave it.
TEST_F(GameControllerTest, ResultPanelsHaveTheirSounds) {
    struct Case {
        const char* name;
        int level;  // of two
        bool won;
        const char* leave;
        // How often each sound must have played by the time the panel is open.
        int win, lose, complete;
    };
    // Winning the last level plays two sounds, the win and the chime, while the other results play
    // one.
    const Case cases[] = {
        {"first level won, next", 0, true, "NextLevel", 1, 0, 0},
        {"last level won, menu", 1, true, "MainMenu", 1, 0, 1},
        {"level lost, retry", 0, false, "RetryLevel", 0, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Restart();
        GameManager::Instance().selectedLevel = k.level;
        Scene s = Build(2, {});
        GamePlay_Sounds& sounds = s.c->soundProps;
        // Gives each sound its own source with an empty clip, so that the play counts can be told
        // apart.
        auto source = [&](const char* name) {
            auto* a = GameObject::Create(name, s.c->gameObject())->AddComponent<AudioSource>();
            a->clip = std::make_shared<AudioClip>();
            return a;
        };
        AudioSource* win = source("win");
        AudioSource* lose = source("lose");
        AudioSource* complete = source("complete");
        AudioSource* click = source("click");
        sounds.winSFX = win;
        sounds.loseSFX = lose;
        sounds.gameCompleteSFX = complete;
        sounds.defaultBtnSFX = click;
        // Retry, next and menu may lead to either field, so both name a scene that can be loaded.
        s.c->NextScene = s.c->PreviousScene = "FashionStyle";
        Frames(1);
        if (k.won) s.c->LevelComplete();
        else s.c->LevelFailed();
        Seconds(0.6);
        EXPECT_EQ(win->playCount(), k.win);
        EXPECT_EQ(lose->playCount(), k.lose);
        EXPECT_EQ(complete->playCount(), k.complete);
        // Opening the panel must not click; the single click below belongs to the button that
        // leaves it.
        EXPECT_EQ(click->playCount(), 0);
        // Runs the button's operation by name, which lets the table choose a different way out for
        // each case.
        s.c->CallOperation(k.leave);
        EXPECT_EQ(click->playCount(), 1);
        Time::SetTimeScale(1);
    }
}
}  // namespace
