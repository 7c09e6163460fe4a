/*
 * Tests the style selection screen, where ModeSelection acts on a pressed card using the prices
 * and locks in ItemList and the locks saved in the record. Depending on these, a press pays coins,
 * shows an advert or starts loading the style. Open loads the scene and Start runs its first
 * frame, so a test can change the list between the two. The results are checked in the live
 * record, the saved file and the badges on the cards.
 */
#include "contest/ItemInfo.h"
#include "frontend/ItemList.h"
#include "frontend/ModeSelection.h"
#include "frontend/FrontendFixture.h"

namespace {
// One index serves the cards, the scene's itemValues, the saved Players and selectedPlayer, so
// their order must stay the same.
constexpr int kFashion = 0, kIndian = 1, kRedCarpet = 2;
const char* const kCards[] = {"FashionCard", "IndianCard", "RedCarpetCard"};

class ModeSelectionTest : public FrontendFixture {
protected:
    // Loads the scene; `beforeStart` may change the scene's settings before the controller starts.
    void Open() {
        ASSERT_TRUE(SceneManager::LoadNow("ModeSelection"));
        selection = Find("ModeSelectionRoot")->GetComponent<ModeSelection>();
        list = Find("modePanel")->GetComponent<ItemList>();
        ASSERT_NE(selection, nullptr);
        ASSERT_NE(list, nullptr);
    }
    void Start() {
        // Opens the scene unless the test already did. After a Restart the old pointer is still
        // set, so a test must null selection first or the scene would not be loaded again.
        if (!selection) Open();
        Frames(1);
    }
    // The full path from the root keeps the lookup on this card, since the cards share child names
    // such as coinSlot.
    std::string Card(int i) { return std::string("/ModeSelectionRoot/modePanel/") + kCards[i]; }
    bool CoinBadge(int i) { return Active(Card(i) + "/coinSlot"); }
    bool VideoBadge(int i) { return Active(Card(i) + "/videoBtn"); }
    void SetPlayers(std::vector<bool> locked) {
        auto& players = SaveData::Instance().Players;
        players.clear();
        // The list may be shorter than the scene's three styles, which is how an older save is
        // imitated.
        for (bool l : locked) players.push_back(PlayerProps{"", 0, 0, 0, l});
    }

    ModeSelection* selection = nullptr;
    ItemList* list = nullptr;
};

TEST_F(ModeSelectionTest, FreshSaveTakesTheScenesLocksAndSavesThem) {
    Start();
    auto& players = SaveData::Instance().Players;
    ASSERT_EQ(players.size(), 3u);
    EXPECT_FALSE(players[kFashion].isLocked);
    EXPECT_TRUE(players[kIndian].isLocked);
    EXPECT_TRUE(players[kRedCarpet].isLocked);
    // The locks taken from the scene are written to the file at once, before any press.
    EXPECT_EQ(Reloaded().Players, players);

    EXPECT_FALSE(CoinBadge(kFashion));
    EXPECT_FALSE(VideoBadge(kFashion));
    EXPECT_TRUE(CoinBadge(kIndian));
    EXPECT_FALSE(VideoBadge(kIndian));
    EXPECT_EQ(TextOf(Card(kIndian) + "/coinSlot/Pill/unlockCoins"), "5000");
    EXPECT_FALSE(VideoBadge(kRedCarpet));
    EXPECT_TRUE(CoinBadge(kRedCarpet));
    EXPECT_EQ(TextOf(Card(kRedCarpet) + "/coinSlot/Pill/unlockCoins"), "8000");
    EXPECT_EQ(TextOf("totalCoins"), std::to_string(SaveData::kDefaultCoins));
}

// The record says the Indian style is open and the scene says it is locked: the record wins, and
// the scene's own entry is changed to match. The third style, absent from the record, takes the
// scene's lock.
TEST_F(ModeSelectionTest, SavedLocksWinOverTheScenesAndMissingEntriesAreAdded) {
    SetPlayers({false, false});  // an older save knew two styles
    Start();
    auto& players = SaveData::Instance().Players;
    ASSERT_EQ(players.size(), 3u);
    EXPECT_FALSE(players[kIndian].isLocked);
    EXPECT_TRUE(players[kRedCarpet].isLocked);
    EXPECT_FALSE(list->itemValues[kIndian].isLocked);
    EXPECT_FALSE(CoinBadge(kIndian));
    EXPECT_TRUE(CoinBadge(kRedCarpet));
}

TEST_F(ModeSelectionTest, CoinUnlockNeedsTheExactPrice) {
    struct Case {
        int coins;
        bool opens;
    };
    // The price is 5000: an equal balance is enough and leaves 0, while one coin less buys nothing
    // and brings up the notice.
    for (Case c : {Case{5000, true}, Case{4999, false}}) {
        SCOPED_TRACE(c.coins);
        Restart();
        GameManager::Instance().Initialized = true;  // this record, not the last case's file
        SaveData::Instance().Coins = c.coins;
        selection = nullptr;
        Start();
        Tap(Card(kIndian));
        Frames(1);
        SaveData& save = SaveData::Instance();
        EXPECT_EQ(save.Coins, c.opens ? 0 : c.coins);
        EXPECT_EQ(save.Players[kIndian].isLocked, !c.opens);
        EXPECT_EQ(CoinBadge(kIndian), !c.opens);
        EXPECT_EQ(Active("notEnoughPanel"), !c.opens);
        EXPECT_EQ(TextOf("totalCoins"), std::to_string(save.Coins));
        // Read back from the file, so the coins and the lock are known to be saved together, not
        // one without the other.
        SaveData saved = Reloaded();
        EXPECT_EQ(saved.Coins, save.Coins);
        EXPECT_EQ(saved.Players[kIndian].isLocked, !c.opens);
        // Unlocking is not opening: the style waits for the next press.
        EXPECT_FALSE(selection->loading());
    }
}

TEST_F(ModeSelectionTest, VideoStylePaysOnlyForAVideoWatchedToTheEnd) {
    struct Case {
        const char* name;
        bool ready;
        AdvertOutcome outcome;
        bool opens;
        bool notice;
    };
    // Only the first case may unlock. In the last one the outcome is Complete, yet no advert is
    // ready, so the notice must appear and the lock must stay.
    for (Case c : {Case{"watched", true, AdvertOutcome::Complete, true, false},
                   Case{"closed early", true, AdvertOutcome::Close, false, false},
                   Case{"not ready", false, AdvertOutcome::Complete, false, true}}) {
        SCOPED_TRACE(c.name);
        Restart();
        GameManager::Instance().Initialized = true;  // this record, not the last case's file
        selection = nullptr;
        // The game sells every style with coins, as the model of the same entry is sold; a scene may still
        // mark a style as opened by a video.
        Open();
        // Has to be set before Start, because the first frame is when the controller sets itself
        // up from the list.
        list->itemValues[kRedCarpet].videoUnlock = true;
        Start();
        ads->SetReady(c.ready);
        ads->SetNextOutcome(c.outcome);
        Tap(Card(kRedCarpet));
        // The outcome arrives through the frame pump, not inside the tap.
        Frames(2);
        SaveData& save = SaveData::Instance();
        EXPECT_EQ(save.Players[kRedCarpet].isLocked, !c.opens);
        EXPECT_EQ(VideoBadge(kRedCarpet), !c.opens);
        EXPECT_EQ(Active("noVideoPanel"), c.notice);
        // A style opened by video must cost no coins, whichever way the video ends.
        EXPECT_EQ(save.Coins, SaveData::kDefaultCoins);
        EXPECT_EQ(Reloaded().Players[kRedCarpet].isLocked, !c.opens);
        EXPECT_FALSE(selection->loading());
    }
}

TEST_F(ModeSelectionTest, FreeCoinsVideoAddsExactly3000) {
    Start();
    Tap("FreeCoinsButton");
    Frames(2);
    EXPECT_EQ(SaveData::Instance().Coins, SaveData::kDefaultCoins + 3000);
    EXPECT_EQ(TextOf("totalCoins"), std::to_string(SaveData::kDefaultCoins + 3000));
    EXPECT_EQ(Reloaded().Coins, SaveData::kDefaultCoins + 3000);
    // Nothing else was opened by it.
    EXPECT_TRUE(SaveData::Instance().Players[kRedCarpet].isLocked);
    // A reward left pending could be paid out by the next video, so it must be cleared once given.
    EXPECT_EQ(selection->pendingReward(), RewardType::none);
}

// With neither a coin price nor a video, a locked card could never be opened, so it shows no badge
// and a press goes straight to loading.
TEST_F(ModeSelectionTest, LockedStyleWithNoWayToOpenCountsAsOpen) {
    Open();
    list->itemValues[kRedCarpet].videoUnlock = false;
    list->itemValues[kRedCarpet].coinsUnlock = false;
    Start();
    EXPECT_FALSE(VideoBadge(kRedCarpet));
    EXPECT_FALSE(CoinBadge(kRedCarpet));
    Tap(Card(kRedCarpet));
    EXPECT_TRUE(selection->loading());
    EXPECT_EQ(GameManager::Instance().selectedPlayer, kRedCarpet);
}

TEST_F(ModeSelectionTest, LoadingIgnoresFurtherPressesAndOpensTheChosenStyle) {
    // All three are open, so a press on any card starts loading and none is spent on unlocking.
    SetPlayers({false, false, false});
    Start();
    Tap(Card(kIndian));
    EXPECT_TRUE(selection->loading());
    EXPECT_TRUE(Active("loadingPanel"));
    EXPECT_FALSE(Active("modePanel"));
    EXPECT_EQ(GameManager::Instance().selectedPlayer, kIndian);

    Frames(60);
    // The panel is hidden, so Tap would fail; the direct call shows that the controller ignores a
    // new choice while loading.
    selection->SelectItem(kFashion);  // a press that reaches it anyway
    EXPECT_EQ(selection->selected(), kIndian);
    // One second of a bar that takes about 4 s gives 0.25, so the extra press has not restarted
    // it.
    EXPECT_NEAR(FillOf("fillBar"), 0.25f, 0.02f);

    // With the second already run this makes the full 4 s; up to ten more frames allow for
    // rounding and the scene change.
    Seconds(3);
    for (int i = 0; i < 10 && SceneManager::ActiveSceneName() == "ModeSelection"; ++i) Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "IndianStyle");
}
}  // namespace
