/*
 * Exercises the styling stage of a contest: picking items, the ways a lock opens, framing,
 * backdrops, vibration and the step to the preview. A test builds a hand-made scene for one mode,
 * lets the timed set-up finish, and then sets coins or switches on the shared SaveData and presses
 * buttons through Pick or the controller's handlers. Results are read back from the scene, the
 * private counters reached through ContestProbe and the saved lock lists. Video answers arrive on
 * later frames, so Frames has to run between a request and its checks. Tests that loop over cases
 * call Restart so that one case's unlocks and coins do not reach the next.
 */
#include <gtest/gtest.h>

#include "contest/modes/IndianMuslimGirlsModeFour.h"
#include "effects/ModelIdle.h"
#include "contest/modes/IndianRunwayModeFive.h"
#include "contest/modes/IndianStylishSareeModeTwo.h"
#include "contest/modes/IndianWeddingModeOne.h"
#include "platform/core/Motion.h"
#include "platform/core/Tweens.h"
#include "platform/services/Vibration.h"
#include "platform/ui/Graphic.h"
#include "contest/ContestTestSupport.h"

using P = ContestProbe;

namespace {
class ContestSelection : public ContestFixture {};

// Returns the hair locks as they stood before the reload and expects the reloaded record to equal
// them, so a caller that compares the result checks memory and file at once. The reload writes
// over the shared record, which is why callers use this as their last step.
std::vector<bool> SavedHairLocks() {
    // What the file holds, not just the record in memory.
    SaveData& save = SaveData::Instance();
    // The copy has to be taken before LoadProgress, because save refers to the very record that
    // the load fills.
    std::vector<bool> inMemory = save.IndianWeddingModeOneItems.HairLock;
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(save.IndianWeddingModeOneItems.HairLock, inMemory);
    return inMemory;
}
}  // namespace

TEST_F(ContestSelection, CoinUnlockAtTheExactPriceLeavesZeroAndWearsTheItem) {
    auto* c = BuildScene<IndianWeddingModeOne>({TestLock::Open, TestLock::Coins});
    StartAndSetUp();
    // Test items cost 500, so this is the smallest balance that pays: 500 - 500 = 0. The next test
    // starts one coin short.
    SaveData::Instance().Coins = 500;
    int ready = P::readyCount(*c);
    Pick(c, Category::Hair, 1);
    EXPECT_EQ(SaveData::Instance().Coins, 0);
    EXPECT_FALSE(Item(c, Category::Hair, 1)->isLocked);
    EXPECT_EQ(c->uIElements.Player(Category::Hair)->sprite, c->Sprites(Category::Hair)[1]);
    EXPECT_EQ(P::readyCount(*c), ready + 2);  // the category press and the item worn
    EXPECT_EQ(c->uIElements.totalCoins->text, "0");
    EXPECT_FALSE(Item(c, Category::Hair, 1)->coinSlot->activeSelf());
    // Item 0 was open from the start and item 1 has just been bought, so neither is locked any
    // more.
    EXPECT_EQ(SavedHairLocks(), (std::vector<bool>{false, false}));
}

TEST_F(ContestSelection, TooFewCoinsShowsTheNoticeAndChangesNothing) {
    auto* c = BuildScene<IndianWeddingModeOne>({TestLock::Open, TestLock::Coins});
    StartAndSetUp();
    SaveData::Instance().Coins = 499;
    Pick(c, Category::Hair, 1);
    EXPECT_TRUE(c->uIElements.notEnoughPanel->activeSelf());
    EXPECT_EQ(SaveData::Instance().Coins, 499);
    EXPECT_TRUE(Item(c, Category::Hair, 1)->isLocked);
    EXPECT_EQ(c->uIElements.Player(Category::Hair)->sprite, nullptr);
    // The list still holds what the set-up wrote: item 0 open, item 1 locked.
    EXPECT_EQ(SavedHairLocks(), (std::vector<bool>{false, true}));
}

// The first pick pays the item's 250 coins and opens it. The second pick finds it open, so the
// balance stays at the start value plus 250.
TEST_F(ContestSelection, RewardItemPaysOnceThenIsOnlyWorn) {
    auto* c = BuildScene<IndianWeddingModeOne>({TestLock::Reward});
    StartAndSetUp();
    int coins = SaveData::Instance().Coins;
    Pick(c, Category::Hair, 0);
    EXPECT_EQ(SaveData::Instance().Coins, coins + 250);
    Pick(c, Category::Hair, 0);
    EXPECT_EQ(SaveData::Instance().Coins, coins + 250);
    EXPECT_EQ(SavedHairLocks(), std::vector<bool>{false});
}

// NoKind sets isLocked but none of the three unlock flags, so there is no way to pay for the item.
// Picking it puts it on, while the lock stays true both on the item and in the record.
TEST_F(ContestSelection, LockedItemWithNoUnlockKindIsWornAndNothingIsSaved) {
    auto* c = BuildScene<IndianWeddingModeOne>({TestLock::NoKind});
    StartAndSetUp();
    Pick(c, Category::Hair, 0);
    EXPECT_EQ(c->uIElements.Player(Category::Hair)->sprite, c->Sprites(Category::Hair)[0]);
    EXPECT_TRUE(Item(c, Category::Hair, 0)->isLocked);
    EXPECT_EQ(SaveData::Instance().IndianWeddingModeOneItems.HairLock, std::vector<bool>{true});
}

// The first two fields script the advert, the last two are what the player should see. In the row
// that is not ready the outcome is still Complete, which shows that readiness alone decides there.
struct VideoCase {
    bool ready;
    AdvertOutcome outcome;
    bool unlocked;
    bool noticeShown;
};

TEST_F(ContestSelection, VideoItemUnlocksOnlyWhenWatchedToTheEnd) {
    const VideoCase cases[] = {
        {true, AdvertOutcome::Complete, true, false},
        {true, AdvertOutcome::Close, false, false},
        {false, AdvertOutcome::Complete, false, true},
    };
    for (const auto& t : cases) {
        // Saved locks win over the scene's own, so without a fresh start the unlock from the first
        // case would leave the item open in the others.
        Restart();
        auto* c = BuildScene<IndianWeddingModeOne>({TestLock::Video});
        StartAndSetUp();
        adverts->SetReady(t.ready);
        adverts->SetNextOutcome(t.outcome);
        Pick(c, Category::Hair, 0);
        EXPECT_TRUE(Item(c, Category::Hair, 0)->isLocked);  // the answer comes later
        // Adverts are pumped from the frame loop, so the scripted answer can only reach the
        // contest while frames run.
        Frames(2);
        EXPECT_EQ(!Item(c, Category::Hair, 0)->isLocked, t.unlocked);
        EXPECT_EQ(c->uIElements.notAvailablePanel->activeSelf(), t.noticeShown);
        EXPECT_EQ(c->uIElements.Player(Category::Hair)->sprite != nullptr, t.unlocked);
        EXPECT_EQ(SaveData::Instance().IndianWeddingModeOneItems.HairLock, std::vector<bool>{!t.unlocked});
    }
}

// A free-coins video adds 2000. A doubling pays by the player's score: 21 points bring 420, which
// works out at 20 coins a point, and it can be repeated.
TEST_F(ContestSelection, FreeCoinsAndDoubleRewardPayPerWatchedVideo) {
    auto* c = BuildScene<IndianWeddingModeOne>();
    StartAndSetUp();
    int coins = SaveData::Instance().Coins;
    c->Indian_Game_GetRewardedCoins();
    Frames(2);
    EXPECT_EQ(SaveData::Instance().Coins, coins + 2000);
    EXPECT_EQ(c->uIElements.totalCoins->text, std::to_string(coins + 2000));

    P::playerScore(*c) = 21;
    for (int i = 1; i <= 2; ++i) {  // no limit on how often
        c->Indian_Game_GetDoubleRewarded();
        Frames(2);
        EXPECT_EQ(SaveData::Instance().Coins, coins + 2000 + 420 * i);
        // All this contest has paid: here no judgement ran, so only the doublings.
        EXPECT_EQ(c->uIElements.rewardCoins->text, std::to_string(420 * i));
    }
    // The videos above ran on the script's default outcome. This one is closed early, so the
    // balance stays at the 2000 plus two doublings of 420, which is 840.
    adverts->SetNextOutcome(AdvertOutcome::Close);
    c->Indian_Game_GetDoubleRewarded();
    Frames(2);
    EXPECT_EQ(SaveData::Instance().Coins, coins + 2000 + 840);
}

TEST_F(ContestSelection, CategoryButtonsOpenTheirScrollerAndFraming) {
    auto* c = BuildScene<IndianMuslimGirlsModeFour>();
    StartAndSetUp();
    c->Indian_Game_SelectCategory(6);
    // Buttons and category values are separate numberings: in this mode button 6 opens the
    // dupatta, whose value is 7.
    EXPECT_EQ(P::selectedItem(*c), 7);
    EXPECT_TRUE(c->uIElements.Scroller(Category::Dupatta)->activeSelf());
    EXPECT_FALSE(c->uIElements.Scroller(Category::LongDress)->activeSelf());
    // The framing moves over time, so the position is compared only after the move has had time to
    // end.
    Seconds(1.1);
    EXPECT_EQ(c->uIElements.PlayerCharacter->transform.localPosition, kFullView);
    c->Indian_Game_SelectCategory(3);
    Seconds(1.1);
    EXPECT_EQ(c->uIElements.PlayerCharacter->transform.localPosition, kFaceCloseUp);

    int ready = P::readyCount(*c);
    // A button number without a row still counts as a styling action, but it opens no scroller and
    // closes the one that was showing.
    c->Indian_Game_SelectCategory(10);  // past the last button
    EXPECT_EQ(P::selectedItem(*c), 2);
    EXPECT_EQ(P::readyCount(*c), ready + 1);
    for (const auto& row : c->config().categories) EXPECT_FALSE(c->uIElements.Scroller(row.category)->activeSelf());
}

TEST_F(ContestSelection, WithReducedMotionTheFramingCutsAndTheModelFadesIn) {
    auto* c = BuildScene<IndianWeddingModeOne>();
    StartAndSetUp();
    Seconds(1.5);
    GameObject* player = c->uIElements.PlayerCharacter.get();
    // The fixture builds the player's holder inactive, and here the entrance that would show it is
    // not played.
    player->parent()->SetActive(true);  // the model on stage
    Graphic* shown = player->GetComponentsInChildren<Graphic>(true).at(0);
    // Taken before any framing change, as the baseline both halves of the test compare with.
    const float opacity = shown->color.a;
    // Each time a category whose framing is not the one shown now.
    auto frameAnew = [&] {
        // Rows are compared by framing position, not by category, since two categories can share a
        // framing and pressing the second would then move nothing. The single frame after the
        // press starts the change without giving a move time to finish.
        for (const CategoryRow& row : c->config().categories)
            if (FramingPosition(row.framing) != player->transform.localPosition) {
                c->Indian_Game_SelectCategory(row.button);
                Frames(1);
                return FramingPosition(row.framing);
            }
        // Reached only if no row differs from the present framing. The failure is recorded here,
        // and the zero vector merely gives the lambda something to return.
        ADD_FAILURE() << "every category has the same framing";
        return Vec3{};
    };
    Vec3 target = frameAnew();
    EXPECT_NE(player->transform.localPosition, target);  // the camera on its way
    EXPECT_EQ(shown->color.a, opacity);
    Seconds(1.1);

    // The same press is repeated with reduced motion. Where the position was still short of the
    // target after one frame and the opacity untouched, now the position is already right and the
    // opacity is what changes.
    Motion::SetReduced(true);
    target = frameAnew();
    EXPECT_EQ(player->transform.localPosition, target);  // no zoom: there at once
    EXPECT_LT(shown->color.a, opacity);                  // fading in instead
    Seconds(Motion::kFadeSeconds + 0.05);
    EXPECT_EQ(shown->color.a, opacity);
}

TEST_F(ContestSelection, OnlyTheDressLipsEarringsAndNecklaceSetARank) {
    auto* runway = BuildScene<IndianRunwayModeFive>();
    StartAndSetUp();
    // The ranks are zeroed first, so a different value later can only come from the picks in
    // between.
    P::longDressRank(*runway) = 0;
    P::earringsRank(*runway) = 0;
    Pick(runway, Category::Jeans, 0);
    Pick(runway, Category::Crown, 0);
    Pick(runway, Category::Glasses, 0);
    EXPECT_EQ(static_cast<IndianRunwayModeFive*>(runway)->TopsRank(), 0);
    EXPECT_EQ(P::earringsRank(*runway), 0);
    Pick(runway, Category::Tops, 1);
    EXPECT_EQ(static_cast<IndianRunwayModeFive*>(runway)->TopsRank(), 1);
    Pick(runway, Category::Earrings, 0);
    // A rank is not simply the item's index: item 0 of the earrings gives 1 here, and item 1 of
    // the tops gave 1 as well.
    EXPECT_EQ(P::earringsRank(*runway), 1);
    // Hair has a rank field too, but picking a hair item leaves it as it was.
    P::hairsRank(*runway) = 0;
    Pick(runway, Category::Hair, 0);
    EXPECT_EQ(P::hairsRank(*runway), 0);
}

TEST_F(ContestSelection, WearingAgainRestartsTheShineAndCounts) {
    auto* c = BuildScene<IndianWeddingModeOne>();
    StartAndSetUp();
    Pick(c, Category::Hair, 0);
    auto* shine = c->uIElements.Player(Category::Hair)->GetComponent<Shine>();
    EXPECT_TRUE(shine->enabled());
    int ready = P::readyCount(*c);
    // Clicking the item directly skips the category button, so the count rises by one, where a
    // Pick would add two.
    Item(c, Category::Hair, 0)->itemBtn->Click();
    EXPECT_EQ(P::readyCount(*c), ready + 1);
    Seconds(1.1);
    EXPECT_FALSE(shine->enabled());
}

TEST_F(ContestSelection, SareeCrownUnlockTouchesOnlyItsOwnRecord) {
    // Coins is not set in this test, so the purchase relies on a new save starting with at least
    // the 500 that item 2 costs.
    auto* c = BuildScene<IndianStylishSareeModeTwo>({TestLock::Open, TestLock::Open, TestLock::Coins});
    StartAndSetUp();
    SaveData& save = SaveData::Instance();
    // The auto makes a copy, so the last check compares the wedding record with its state before
    // the purchase.
    auto others = save.IndianWeddingModeOneItems;
    Pick(c, Category::Crown, 2);
    EXPECT_EQ(save.indianStylishSareeModeTwoItems.CrownLock, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(save.IndianWeddingModeOneItems, others);
}

TEST_F(ContestSelection, BackdropButtonCyclesTheBackdrops) {
    auto* c = BuildScene<IndianWeddingModeOne>();
    // BuildScene leaves BGimage unset, so the test lends it an image that already exists in the
    // scene.
    c->uIElements.BGimage = c->uIElements.opponentAvatar_2;  // any image will do
    StartAndSetUp();
    c->Indian_Game_BackgroundFun();  // no backdrops: nothing
    auto a = Sprite::Solid("a", 2, 2, Color(1, 0, 0)), b = Sprite::Solid("b", 2, 2, Color(0, 1, 0));
    c->BackGround = {a, b};
    std::vector<SpritePtr> shown;
    // Three presses over two backdrops give a, b and then a again. Starting at a also shows that
    // the earlier press on the empty list did not advance the position.
    for (int i = 0; i < 3; ++i) {
        c->Indian_Game_BackgroundFun();
        shown.push_back(c->uIElements.BGimage->sprite);
    }
    EXPECT_EQ(shown, (std::vector<SpritePtr>{a, b, a}));
}

struct ReadyCase {
    int actions;
    bool preview;
};

// A category press adds one action even when nothing is worn, so i presses alone bring the count
// to 9, one short, or to 10, which opens the preview.
TEST_F(ContestSelection, PreviewNeedsTenStylingActions) {
    for (const ReadyCase t : {ReadyCase{9, false}, ReadyCase{10, true}}) {
        Restart();
        auto* c = BuildScene<IndianWeddingModeOne>();
        StartAndSetUp();
        for (int i = 0; i < t.actions; ++i) c->Indian_Game_SelectCategory(i);
        // The scrollers start hidden and the entrance that shows them is not played. They are
        // turned on here so that finding them off after the preview press means something.
        c->uIElements.AllScrollers->SetActive(true);
        c->Indian_Game_Preview();
        EXPECT_EQ(c->uIElements.previewPanel->activeSelf(), t.preview) << t.actions;
        EXPECT_EQ(c->uIElements.notReadyPanel->activeSelf(), !t.preview) << t.actions;
        EXPECT_FALSE(c->uIElements.AllScrollers->activeSelf());
        // Restyle brings the scrollers back in both cases, whether the preview or the notice had
        // been opened.
        c->Indian_Game_Restyle();
        EXPECT_TRUE(c->uIElements.AllScrollers->activeSelf());
        EXPECT_FALSE(c->uIElements.previewPanel->activeSelf());
    }
}

// The Vibration switch: a short pulse for an item worn, a longer one for an unlock's reward, and
// nothing at all with the switch off or where the device cannot vibrate.
TEST_F(ContestSelection, PicksAndRewardsVibrateAsTheSwitchSays) {
    struct Case {
        bool switchOn, canVibrate;
        std::vector<int> pulses;
    };
    // With switch and device both on, the open item gives 15 when worn, and the reward item gives
    // 40 for its payout and then 15 for being worn.
    const Case cases[] = {{true, true, {15, 40, 15}}, {false, true, {}}, {true, false, {}}};
    for (const Case& k : cases) {
        std::vector<int> pulses;
        // The first callback answers whether the device can vibrate. The second records the pulse
        // lengths in the order they come, so the comparison checks order as well as length.
        Vibration::SetDevice([&] { return k.canVibrate; }, [&](int ms) { pulses.push_back(ms); });
        auto* c = BuildScene<IndianWeddingModeOne>({TestLock::Open, TestLock::Reward});
        StartAndSetUp();
        SaveData::Instance().isVibration = k.switchOn;
        Pick(c, Category::Hair, 0);  // worn
        Pick(c, Category::Hair, 1);  // its reward paid, then worn
        EXPECT_EQ(pulses, k.pulses) << "switch " << k.switchOn << ", device " << k.canVibrate;
        Restart();
    }
}

// Each item she puts on turns her for a moment; a locked item she cannot pay for does not.
TEST_F(ContestSelection, TheModelTurnsForEachItemWornAndNotForARefusal) {
    auto* c = BuildScene<IndianWeddingModeOne>({TestLock::Open, TestLock::Coins});
    auto* idle = c->uIElements.PlayerCharacter->AddComponent<ModelIdle>();
    idle->body = ContestFixture::node("Model", c->uIElements.PlayerCharacter.get());
    c->uIElements.PlayerCharacter->parent()->SetActive(true);  // on stage
    StartAndSetUp();
    SaveData::Instance().Coins = 0;
    // Lets any turn from the start run out. The ASSERT matters because the refusal below is proved
    // by the pose staying at Rest, which says nothing unless it was Rest before.
    Seconds(ModelIdle::kWearingFor);
    ASSERT_EQ(idle->pose(), ModelIdle::Pose::Rest);
    // The refused item comes first, while she is at rest. After a worn item the pose would be
    // Wearing anyway, and a wrong turn could not be told apart.
    Pick(c, Category::Hair, 1);
    EXPECT_EQ(idle->pose(), ModelIdle::Pose::Rest);
    Pick(c, Category::Hair, 0);
    EXPECT_EQ(idle->pose(), ModelIdle::Pose::Wearing);
    Seconds(ModelIdle::kWearingFor + 0.1);
    EXPECT_EQ(idle->pose(), ModelIdle::Pose::Rest);
}
