/*
 * Opens the real selection scenes and drives their behaviours by calling the methods behind the
 * buttons. The carousel tests follow an index as its cards slide in and out and a chosen card's
 * scene loads; the player tests follow locks, coins and the chosen model between the scene, the
 * save record and the session. Whatever the scene should find at its start, such as coins or an
 * avatar index, is put into SaveData before Open, and later checks reload the file where saving
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelsFixture.h"
#include "effects/Mover.h"
#include "levels/GSF_PlayerSelection.h"
#include "levels/GameSlicing_LevelSelection.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {
// Visits the engine's objects and keeps the first component of the type; the result is null when
// no object has one.
template <class T>
T* FindBehaviour() {
    T* found = nullptr;
    Engine::Instance().ForEachObject([&](GameObject* o) {
        if (!found) found = o->GetComponent<T>();
    });
    return found;
}

class CarouselTest : public LevelsFixture {
protected:
    GameSlicing_LevelSelection* Open() {
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a pointer.
        EXPECT_TRUE(SceneManager::LoadNow("FashionStyle"));
        // The behaviour gets one frame to start before a test uses it.
        Frames(1);
        return FindBehaviour<GameSlicing_LevelSelection>();
    }
    Vec3 CardAt(GameSlicing_LevelSelection* c, int i) {
        return c->mRS_Managers[i]->gameObject()->transform.localPosition;
    }
};

TEST_F(CarouselTest, RightWrapsAroundAndSelectedPlayerFollows) {
    auto* c = Open();
    ASSERT_EQ(c->mRS_Managers.size(), 4u);
    // Starting on card 0, four presses visit 1, 2 and 3 and then wrap to 0.
    const int expected[] = {1, 2, 3, 0};
    for (int step : expected) {
        c->RightSeletionBtn();
        // Long enough for the slide to end, so the positions are the resting ones.
        Seconds(0.3);
        EXPECT_EQ(c->selectedIndex, step);
        EXPECT_EQ(GameManager::Instance().selectedPlayer, step);
        EXPECT_FLOAT_EQ(CardAt(c, step).x, 0);
        EXPECT_FLOAT_EQ(CardAt(c, step).y, -61);
    }
    // The last step moved from card 3 to card 0, which pushed card 3 out on the left.
    EXPECT_FLOAT_EQ(CardAt(c, 3).x, -1300);
}

TEST_F(CarouselTest, LeftOnTheFirstCardBringsTheLastInFromTheLeft) {
    auto* c = Open();
    c->LeftSelectionBtn();
    EXPECT_EQ(c->selectedIndex, 3);
    EXPECT_EQ(GameManager::Instance().selectedPlayer, 3);
    // Read before a frame runs: the wrapped card is first put at the left edge, and only then
    // slides to the middle while card 0 leaves on the right.
    EXPECT_FLOAT_EQ(CardAt(c, 3).x, -1300);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(CardAt(c, 3).x, 0);
    EXPECT_FLOAT_EQ(CardAt(c, 0).x, 1300);
}

TEST_F(CarouselTest, ChoosingACardOpensItsSceneAfterTheBar) {
    auto* c = Open();
    c->SelectItem(2);
    EXPECT_TRUE(c->loadingPanel->activeSelf());
    // The scene must change between 3.8 s and 4.2 s after the choice, with the bar nearly full at
    // the first check.
    Seconds(3.8);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "FashionStyle");
    EXPECT_GT(c->fillBar->fillAmount, 0.9f);
    Seconds(0.4);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "BeachDressupModeThree");
}

TEST_F(CarouselTest, AnUnknownCardFallsBackToTheFirstScene) {
    auto* c = Open();
    // The carousel has four cards, so 9 is past the end. The choice still loads a scene, that of
    // the first card.
    c->SelectItem(9);
    Seconds(4.2);
    EXPECT_TRUE(Log::Contains("carousel card 9 is out of range"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "QueenDressUpModeOne");
}

class PlayerSelectionTest : public LevelsFixture {
protected:
    GSF_PlayerSelection* Open() {
        EXPECT_TRUE(SceneManager::LoadNow("MyPlayerSelection"));
        Frames(1);
        return FindBehaviour<GSF_PlayerSelection>();
    }
};

TEST_F(PlayerSelectionTest, FirstRunCopiesTheSceneLocksIntoTheSaveAndSaves) {
    auto* s = Open();
    const auto& players = SaveData::Instance().Players;
    ASSERT_EQ(players.size(), s->playerProps.size());
    // The scene leaves the first model open and locks the rest.
    for (size_t i = 0; i < players.size(); ++i) EXPECT_EQ(players[i].isLocked, i > 0) << i;
    GameSlicing_SaveLoad::LoadProgress();  // the file holds them too
    EXPECT_EQ(SaveData::Instance().Players.size(), 4u);
}

TEST_F(PlayerSelectionTest, TheSaveRecordWinsForModelsItKnows) {
    // Two records for a scene with four models, each with the opposite of the scene's own lock.
    // Models 0 and 1 must follow the save, while model 2 keeps its scene lock and the list grows
    // to four.
    SaveData::Instance().Players = {PlayerProps{}, PlayerProps{}};
    SaveData::Instance().Players[0].isLocked = true;
    SaveData::Instance().Players[1].isLocked = false;  // bought in an earlier run
    auto* s = Open();
    EXPECT_TRUE(s->playerProps[0].isLocked);
    EXPECT_FALSE(s->playerProps[1].isLocked);
    EXPECT_TRUE(s->playerProps[2].isLocked);
    EXPECT_EQ(SaveData::Instance().Players.size(), 4u);
}

struct PurchaseCase {
    int coins;
    bool bought;
    const char* shown;
};

TEST_F(PlayerSelectionTest, PurchaseAtTheExactPriceAndOneCoinShort) {
    // Having exactly the price is enough and leaves 0; one coin less is refused and leaves the
    // 4999 untouched.
    const PurchaseCase cases[] = {{5000, true, "0"}, {4999, false, "4999"}};
    for (const auto& c : cases) {
        Restart();
        // Marks the record as loaded, so that opening the scene keeps the coins set on the next
        // line.
        GameManager::Instance().Initialized = true;
        SaveData::Instance().Coins = c.coins;
        auto* s = Open();
        s->RightSeletionBtn();  // model 1 costs what style 1 costs
        s->BuyBtn();
        EXPECT_EQ(s->uIElements.requiredCoins->text, "5000");
        s->BuyWithCoins();
        EXPECT_EQ(SaveData::Instance().Coins, c.bought ? 0 : c.coins) << c.coins;
        EXPECT_EQ(s->playerProps[1].isLocked, !c.bought) << c.coins;
        EXPECT_EQ(SaveData::Instance().Players[1].isLocked, !c.bought) << c.coins;
        // A purchase closes the popup. A refusal leaves it open with the notice.
        EXPECT_EQ(s->uIElements.buyingPopup->activeSelf(), !c.bought) << c.coins;
        EXPECT_EQ(s->uIElements.notEnoughCoins->gameObject()->activeSelf(), !c.bought) << c.coins;
        EXPECT_EQ(s->uIElements.totalCoins->text, c.shown) << c.coins;
        EXPECT_EQ(s->uIElements.nextBtn->gameObject()->activeSelf(), c.bought) << c.coins;
    }
}

TEST_F(PlayerSelectionTest, ArrowsAtTheEnds) {
    auto* s = Open();
    EXPECT_FALSE(s->uIElements.leftBtn->activeSelf());
    EXPECT_TRUE(s->uIElements.rightBtn->activeSelf());
    s->ScrollSelect(3);
    EXPECT_TRUE(s->uIElements.rightBtn->activeSelf());  // a jump leaves the arrows alone
    // Steps back to 2 so that the next press arrives at the last model by the arrow, which does
    // hide the button.
    s->ScrollSelect(2);
    s->RightSeletionBtn();
    EXPECT_EQ(s->playerCounter, 3);
    EXPECT_FALSE(s->uIElements.rightBtn->activeSelf());
    // Cleared so that the press at the end can be seen to write 3 into the session again, although
    // the counter does not move.
    GameManager::Instance().selectedPlayer = 0;
    s->RightSeletionBtn();  // nothing further but the session
    EXPECT_EQ(s->playerCounter, 3);
    EXPECT_EQ(GameManager::Instance().selectedPlayer, 3);
    for (int i = 0; i < 3; ++i) s->LeftSelectionBtn();
    EXPECT_EQ(s->playerCounter, 0);
    EXPECT_FALSE(s->uIElements.leftBtn->activeSelf());
    EXPECT_TRUE(s->uIElements.rightBtn->activeSelf());
    // Only the model on show is visible, with its stats.
    EXPECT_TRUE(s->playerProps[0].playerObject->activeSelf());
    EXPECT_FALSE(s->playerProps[3].playerObject->activeSelf());
    // Health is on a scale of 100, so 80 would fill 0.8 of the bar.
    EXPECT_FLOAT_EQ(s->playerStats.healthFill->fillAmount, s->playerProps[0].playerHealth / 100.0f);
}

TEST_F(PlayerSelectionTest, BadIndicesFallBackToTheFirstEntry) {
    // Must be set before Open, as the avatar is picked while the scene starts.
    SaveData::Instance().SelectedAvatar = 42;
    auto* s = Open();
    EXPECT_TRUE(Log::Contains("SelectedAvatar 42 is out of range"));
    EXPECT_EQ(s->uIElements.profileImg->sprite, s->playerAvatars[0]);
    s->ScrollSelect(-5);
    EXPECT_EQ(s->playerCounter, 0);
    EXPECT_TRUE(Log::Contains("ScrollSelect index -5 is out of range"));
}

TEST_F(PlayerSelectionTest, PlayStoresTheChoiceAndLoadsTheRunway) {
    auto* s = Open();
    SaveData::Instance().Players[2].isLocked = false;
    s->ScrollSelect(2);
    s->PlayLevel();
    EXPECT_EQ(GameManager::Instance().SessionStatus, 1);
    EXPECT_EQ(GameManager::Instance().selectedPlayer, 2);
    EXPECT_EQ(GameManager::Instance().selectedTexture, 2);
    EXPECT_TRUE(s->uIElements.loadingPanel->activeSelf());
    // Read after the routines of each frame, before the scene switch at its end.
    std::vector<std::pair<std::string, float>> seen;
    // These are Refs because the scene switch destroys both objects while the pump may still be
    // called; the pump tests them before reading.
    Ref<Text> text = s->uIElements.loadProgressText;
    Ref<Image> bar = s->uIElements.loadingFillBar;
    Engine::Instance().AddFramePump([&seen, text, bar] {
        if (text && bar) seen.emplace_back(text->text, bar->fillAmount);
    });
    Frames(6);
    // Looks for text and fill seen together in one frame, so a label that ran ahead of its bar
    // would not match.
    auto has = [&](const std::string& t, float fill) {
        return std::find(seen.begin(), seen.end(), std::make_pair(t, fill)) != seen.end();
    };
    EXPECT_TRUE(has("45%", 0.45f));
    EXPECT_TRUE(has("100%", 1.0f));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MyGamePlay");
}
}  // namespace
