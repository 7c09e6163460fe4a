/*
 * Drives IndianWeddingModeOne through surprise, undo and submit, then compares what the player
 * wears, what is counted and what is saved with the state before. Build makes the scene, adds the
 * panel and button these tests need and runs game time until the wardrobe is set up. The tests act
 * through Pick, item clicks and the Indian_Game_ calls, and read the outcome from the player
 * layers, ContestProbe and SaveData.
 */
#include <gtest/gtest.h>

#include "contest/modes/IndianWeddingModeOne.h"
#include "contest/ContestTestSupport.h"

using P = ContestProbe;

namespace {
class ContestSurpriseUndo : public ContestFixture {
protected:
    // BuildScene leaves these two fields unset, so they are filled here, before StartAndSetUp lets
    // the controller's start step run. Every category gets the same list, so index i has the same
    // lock kind in each.
    IndianWeddingModeOne* Build(const std::vector<TestLock>& items) {
        auto* c = BuildScene<IndianWeddingModeOne>(items);
        GameObject* root = c->gameObject();
        c->uIElements.nothingToWearPanel = node("nothingToWearPanel", root, false);
        c->uIElements.undoButton = node("UndoButton", root)->AddComponent<Button>();
        StartAndSetUp();
        return c;
    }
    static Image* Layer(ContestModeController* c, Category cat) { return c->uIElements.Player(cat); }
    // Matches the layer's sprite against the category's looks. With no match the result is -1, so
    // a layer that wears nothing is not mistaken for item 0.
    static int Worn(ContestModeController* c, Category cat) {
        const auto& looks = c->Sprites(cat);
        for (size_t i = 0; i < looks.size(); ++i)
            if (Layer(c, cat)->sprite == looks[i]) return static_cast<int>(i);
        return -1;
    }
};
}  // namespace

TEST_F(ContestSurpriseUndo, SurpriseWearsAnUnlockedItemInEveryCategoryAndOpensNothing) {
    auto* c = Build({TestLock::Open, TestLock::Coins, TestLock::Open, TestLock::Video, TestLock::Reward});
    Pick(c, Category::Hair, 0);  // the player is looking at the hair
    // Read after Pick, so the actions counted for choosing the hair stay out of the difference
    // checked below.
    int ready = P::readyCount(*c);
    int coins = SaveData::Instance().Coins;
    // A copy, not a reference: a lock changed by the surprise would otherwise change both sides of
    // the comparison.
    std::vector<bool> hairLocks = SaveData::Instance().IndianWeddingModeOneItems.HairLock;

    c->Indian_Game_SurpriseMe();

    for (const auto& row : c->config().categories) {
        SCOPED_TRACE(NamesOf(row.category).name);
        int worn = Worn(c, row.category);
        // Only indexes 0 and 2 are open in the list given to Build; -1 here would mean the
        // category was left bare.
        EXPECT_TRUE(worn == 0 || worn == 2) << worn;
        EXPECT_TRUE(Layer(c, row.category)->gameObject()->activeSelf());
        for (int locked : {1, 3, 4}) EXPECT_TRUE(Item(c, row.category, locked)->isLocked);
    }
    // Every category worn counts, as taps would; nothing was paid or unlocked.
    EXPECT_EQ(P::readyCount(*c), ready + static_cast<int>(c->config().categories.size()));
    EXPECT_EQ(SaveData::Instance().Coins, coins);
    EXPECT_EQ(SaveData::Instance().IndianWeddingModeOneItems.HairLock, hairLocks);
    EXPECT_EQ(P::earringsRank(*c), 1);
    // Still in the hair: the next tap lands in the category on show.
    EXPECT_EQ(P::selectedItem(*c), c->config().Find(Category::Hair)->value);
    // Clicks the item without pressing a category button first, so it reaches the hair only if the
    // surprise left selectedItem alone.
    Item(c, Category::Hair, 2)->itemBtn->Click();
    EXPECT_EQ(Worn(c, Category::Hair), 2);
    EXPECT_FALSE(c->uIElements.nothingToWearPanel->activeSelf());
}

TEST_F(ContestSurpriseUndo, SurpriseWithEveryItemLockedWearsNothingAndSaysSo) {
    // The three locks cover coins, a video and no way to unlock at all, so no category has
    // anything to offer.
    auto* c = Build({TestLock::Coins, TestLock::Video, TestLock::NoKind});
    int ready = P::readyCount(*c);
    int coins = SaveData::Instance().Coins;
    c->Indian_Game_SurpriseMe();
    EXPECT_TRUE(c->uIElements.nothingToWearPanel->activeSelf());
    EXPECT_EQ(P::readyCount(*c), ready);
    EXPECT_EQ(SaveData::Instance().Coins, coins);
    EXPECT_EQ(adverts->videosRequested(), 0);
    for (const auto& row : c->config().categories) EXPECT_EQ(Layer(c, row.category)->sprite, nullptr);
    EXPECT_FALSE(c->CanUndo());
    EXPECT_FALSE(c->uIElements.undoButton->interactable);
}

TEST_F(ContestSurpriseUndo, UndoStepsBackToTheStartLookAndCountsEachStep) {
    auto* c = Build({TestLock::Open, TestLock::Open});
    EXPECT_FALSE(c->uIElements.undoButton->interactable);  // the first look: nothing to take back
    int ready = P::readyCount(*c);
    c->Indian_Game_Undo();
    EXPECT_EQ(P::readyCount(*c), ready);

    Pick(c, Category::Hair, 0);
    Pick(c, Category::Earrings, 0);
    // The steps are now hair 0, earrings 0, hair 1. The undos below take them back in reverse:
    // hair returns to item 0, the earrings come off, then the hair comes off.
    Pick(c, Category::Hair, 1);
    EXPECT_TRUE(c->uIElements.undoButton->interactable);
    // Read again after the three picks; each of the three undos adds one, which gives ready + 3.
    ready = P::readyCount(*c);

    c->Indian_Game_Undo();
    EXPECT_EQ(Worn(c, Category::Hair), 0);
    EXPECT_EQ(P::earringsRank(*c), 1);
    c->Indian_Game_Undo();
    EXPECT_FALSE(Layer(c, Category::Earrings)->gameObject()->activeSelf());
    EXPECT_EQ(Layer(c, Category::Earrings)->sprite, nullptr);
    EXPECT_EQ(P::earringsRank(*c), 0);  // the judges no longer see earrings
    c->Indian_Game_Undo();
    EXPECT_FALSE(Layer(c, Category::Hair)->gameObject()->activeSelf());
    EXPECT_EQ(P::readyCount(*c), ready + 3);
    EXPECT_FALSE(c->CanUndo());
    EXPECT_FALSE(c->uIElements.undoButton->interactable);
    c->Indian_Game_Undo();  // at the start look again: nothing happens
    EXPECT_EQ(P::readyCount(*c), ready + 3);
}

TEST_F(ContestSurpriseUndo, UndoNeverRefundsNorLocksAgain) {
    auto* c = Build({TestLock::Open, TestLock::Coins});
    int coins = SaveData::Instance().Coins;
    // One click both buys the item for the fixture's 500 coins and wears it, so the undo has a
    // purchase behind it.
    Pick(c, Category::Hair, 1);
    c->Indian_Game_Undo();
    EXPECT_EQ(Layer(c, Category::Hair)->sprite, nullptr);
    EXPECT_EQ(SaveData::Instance().Coins, coins - 500);
    EXPECT_FALSE(Item(c, Category::Hair, 1)->isLocked);
    // Loads the progress again, so the open lock must hold in the saved state and not just on the
    // item.
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().IndianWeddingModeOneItems.HairLock, (std::vector<bool>{false, false}));
}

TEST_F(ContestSurpriseUndo, ASurpriseIsOneStepAndSubmitForgetsTheSteps) {
    auto* c = Build({TestLock::Open, TestLock::Open});
    Pick(c, Category::Hair, 1);
    c->Indian_Game_SurpriseMe();
    c->Indian_Game_Undo();
    // A single undo brings back hair 1 and clears the lips, so the whole surprise was stored as
    // one step. The earlier hair pick is still there to take back.
    EXPECT_EQ(Worn(c, Category::Hair), 1);
    EXPECT_FALSE(Layer(c, Category::Lips)->gameObject()->activeSelf());
    EXPECT_TRUE(c->CanUndo());

    c->Indian_Game_SurpriseMe();
    c->Indian_Game_Submit();
    EXPECT_FALSE(c->CanUndo());
    int worn = Worn(c, Category::Lips);
    c->Indian_Game_Undo();
    c->Indian_Game_SurpriseMe();
    EXPECT_EQ(Worn(c, Category::Lips), worn);  // the judges' look stays as submitted
}

TEST_F(ContestSurpriseUndo, OnlyTheNewestStepsAreKept) {
    auto* c = Build({TestLock::Open, TestLock::Open});
    Pick(c, Category::Hair, 0);
    // 1 - i % 2 gives 1, 0, 1, 0 and so on, so each click changes the worn hair. With the first
    // pick that makes kUndoSteps + 1 changes, one more than is kept.
    for (int i = 0; i < ContestModeController::kUndoSteps; ++i) Item(c, Category::Hair, 1 - i % 2)->itemBtn->Click();
    for (int i = 0; i < ContestModeController::kUndoSteps; ++i) c->Indian_Game_Undo();
    EXPECT_FALSE(c->CanUndo());
    EXPECT_EQ(Worn(c, Category::Hair), 0);  // the first wear was forgotten, not taken back
}
