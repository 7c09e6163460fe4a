/*
 * Tests how the contest responds to results and unlocks. The judges' reaction and the closing tip
 * are static functions of the scores, so they are called without a scene. The sparkle needs a real
 * pick, so its cases run as parameters on the contest fixture.
 */
#include <gtest/gtest.h>

#include "contest/modes/IndianWeddingModeOne.h"
#include "contest/ContestTestSupport.h"

using C = ContestModeController;

TEST(ContestStaging, JudgesReactToHowThePlayerDidInTheRound) {
    struct Case {
        int player, opponent;
        C::Reaction reaction;
    };
    // Only the comparison counts, not the size of the scores: 0 against 0 is a Nod, just as 10
    // against 10 is.
    const Case cases[] = {{6, 5, C::Reaction::Applause},
                          {10, 10, C::Reaction::Nod},
                          {6, 10, C::Reaction::Frown},
                          {0, 0, C::Reaction::Nod}};
    for (const Case& t : cases)
        EXPECT_EQ(C::ReactionTo(t.player, t.opponent), t.reaction) << t.player << " against " << t.opponent;
}

TEST(ContestStaging, TheTipIsAboutTheRoundLostByMost) {
    // The pairs are player and opponent for dressing, make-up and jewellery, in that order. Here
    // the shortfalls are 4, 0 and 0. In the next call dressing was won by one and make-up lost by
    // 5.
    const std::string dressing = C::TipFor({{{6, 10}, {10, 10}, {10, 10}}});
    const std::string makeup = C::TipFor({{{6, 5}, {5, 10}, {10, 10}}});
    const std::string jewellery = C::TipFor({{{6, 10}, {10, 10}, {5, 10}}});
    EXPECT_NE(dressing.find("Dressing"), std::string::npos) << dressing;
    EXPECT_NE(makeup.find("make-up"), std::string::npos) << makeup;
    EXPECT_NE(jewellery.find("earrings"), std::string::npos) << jewellery;  // 5 behind beats 4 behind
    // Level shortfalls: the earrings, the one thing a look can always add.
    EXPECT_EQ(C::TipFor({{{5, 10}, {10, 10}, {5, 10}}}), jewellery);
}

namespace {
// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct UnlockCase {
    const char* name;
    TestLock lock;
    int coins;
    bool sparkles;
};
class ContestUnlockMoment : public ContestFixture, public ::testing::WithParamInterface<UnlockCase> {};
}  // namespace

// Every way an item opens bursts into sparkle where its button is; wearing an
// open item or failing to pay does not.
TEST_P(ContestUnlockMoment, AnUnlockSparklesAtItsButtonAndNothingElseDoes) {
    const UnlockCase& t = GetParam();
    auto* c = BuildScene<IndianWeddingModeOne>({TestLock::Open, t.lock});
    // Created inactive, so finding it active after the pick can only mean a burst.
    GameObject* sparkle = node("unlockSparkle", c->gameObject(), false);
    c->uIElements.unlockSparkle = sparkle;
    StartAndSetUp();
    SaveData::Instance().Coins = t.coins;
    adverts->SetReady(true);
    adverts->SetNextOutcome(AdvertOutcome::Complete);
    ItemInfo* item = Item(c, Category::Hair, 1);
    // Moves the button away from the origin, or the position check could pass without the sparkle
    // having been moved.
    item->itemBtn->gameObject()->transform.localPosition = {120, -640, 0};
    Pick(c, Category::Hair, 1);
    Frames(2);  // a video's answer comes on a later frame
    EXPECT_EQ(sparkle->activeSelf(), t.sparkles);
    if (t.sparkles) {
        EXPECT_EQ(sparkle->transform.position(), item->itemBtn->gameObject()->transform.position());
    }
}

// The two coin rows sit on either side of the price of 500. Reward and Video start with no coins,
// because they do not ask for any.
const UnlockCase kUnlocks[] = {{"Coins", TestLock::Coins, 500, true},
                               {"TooFewCoins", TestLock::Coins, 499, false},
                               {"Reward", TestLock::Reward, 0, true},
                               {"Video", TestLock::Video, 0, true},
                               {"Open", TestLock::Open, 0, false}};
INSTANTIATE_TEST_SUITE_P(EveryLock, ContestUnlockMoment, ::testing::ValuesIn(kUnlocks),
                         [](const auto& info) { return std::string(info.param.name); });
