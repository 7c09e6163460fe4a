/*
 * Runs a contest from submit to reward and checks the scores, stars, winner, poses and payout
 * against fixed numbers. The opponent's look is random, so tests that need a given rival look up a
 * seed that draws it and set that seed just before the rival is dressed. Time moves only through
 * Frames and Seconds, and many checks sit just before and just after the moment something should
 * happen. Private contest state is read and set through ContestProbe. Tests that loop over cases
 * start a new engine for each one, because coins, stars and scores would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <array>

#include "contest/modes/IndianRunwayModeFive.h"
#include "contest/modes/IndianWeddingModeOne.h"
#include "effects/ModelIdle.h"
#include "platform/core/Random.h"
#include "platform/io/Prefs.h"
#include "contest/ContestTestSupport.h"

using P = ContestProbe;

namespace {
// Adds two helpers to the contest fixture: one finds a seed for a wanted rival, the other records
// what a text shows over time.
class ContestJudgement : public ContestFixture {
protected:
    // A seed whose three group draws (dressing, jewellery, make-up) wear the
    // random parts as asked; the test scene's opponent has no layers, so those
    // are the only draws.
    static uint64_t SeedWearing(std::array<bool, 3> worn) {
        // Replays the three draws for each seed until they match; a draw of 0 means the part is
        // not worn. The search leaves the generator used up, so the caller must pass the result to
        // Random::InitState again. If the contest's draws change in number, order or range, this
        // loop must change with them.
        for (uint64_t seed = 1; seed < 10000; ++seed) {
            Random::InitState(seed);
            std::array<bool, 3> drawn{};
            for (bool& d : drawn) d = Random::Range(0, 3) != 0;
            if (drawn == worn) return seed;
        }
        // Marks the test as failed but still returns, since a fatal assertion cannot be used in a
        // function that returns a value.
        ADD_FAILURE() << "no seed found";
        return 0;
    }

    // Looks at the text after every frame, at 60 frames to the second, and notes it when it
    // differs from the last one noted. Empty text is skipped, so a text that blanks and comes back
    // the same counts once. A value replaced within a single frame is not seen.
    std::vector<std::string> TextsWhile(Text* text, double seconds) {
        std::vector<std::string> seen;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            if (!text->text.empty() && (seen.empty() || seen.back() != text->text)) seen.push_back(text->text);
        }
        return seen;
    }
};
}  // namespace

TEST_F(ContestJudgement, PlayerRoundsFollowTheRanks) {
    auto* c = BuildScene<IndianWeddingModeOne>();
    Frames(1);
    EXPECT_EQ((std::array{c->DressingPoints(), c->MakeupPoints(), c->JewelleryPoints()}), (std::array{6, 10, 5}));
    // The earrings rank lifts only the jewellery round, from 5 to 10, which takes the player's
    // total from 21 to 26. The judgement cases below build on these two totals.
    P::earringsRank(*c) = 1;
    EXPECT_EQ((std::array{c->DressingPoints(), c->MakeupPoints(), c->JewelleryPoints()}), (std::array{6, 10, 10}));
}

// The two arrays run in different orders: worn follows the draws (dressing, jewellery, make-up),
// points follows the rounds (dressing, make-up, jewellery). A worn part scores 10; without it
// dressing and make-up score 5 and jewellery 6, so the rival's total lies between 16 and 30.
struct OpponentCase {
    std::array<bool, 3> worn;
    std::array<int, 3> points;  // dressing, make-up, jewellery
};

TEST_F(ContestJudgement, OpponentPointsFollowTheRandomPartsWorn) {
    const OpponentCase cases[] = {
        {{true, true, true}, {10, 10, 10}},
        {{false, false, false}, {5, 5, 6}},
        {{true, false, false}, {10, 5, 6}},
        {{false, true, true}, {5, 10, 10}},
    };
    for (const auto& t : cases) {
        Restart();
        auto* c = BuildScene<IndianWeddingModeOne>();
        // Seeded after the scene is built, so that no draw made while building can shift the three
        // that matter.
        Random::InitState(SeedWearing(t.worn));
        c->Indian_Game_DressupOpponent();
        EXPECT_EQ((std::array{P::dressingPoints(*c), P::makeupPoints(*c), P::jewelleryPoints(*c)}), t.points);
    }
}

TEST_F(ContestJudgement, OpponentWearsARandomSpriteOfEachCategoryItDresses) {
    auto* c = BuildScene<IndianWeddingModeOne>({TestLock::Open, TestLock::Open, TestLock::Open}, true);
    Random::InitState(SeedWearing({true, true, true}));
    c->Indian_Game_DressupOpponent();
    for (Category worn : {Category::LongDress, Category::Hair, Category::Flowers, Category::MangalSutar,
                          Category::Necklace, Category::Eyes}) {
        Image* layer = c->uIElements.Opponent(worn);
        EXPECT_TRUE(layer->gameObject()->activeSelf()) << NamesOf(worn).name;
        const auto& sprites = c->Sprites(worn);
        // Which sprite is picked is left open; it only has to come from the category's own list.
        EXPECT_NE(std::find(sprites.begin(), sprites.end(), layer->sprite), sprites.end());
    }
    // Bags stay off even with all three parts worn.
    EXPECT_FALSE(c->uIElements.Opponent(Category::Bags)->gameObject()->activeSelf());
}

// The totals are sums of three rounds, and the stars agree with one for each round a side wins or
// ties. In the first row the player's 6, 10, 10 meets 10, 10, 10: two ties give her 2 stars and
// the rival 3. The winner goes by total, not stars: in the last row 6, 10, 5 meets 10, 5, 6, so
// the player wins at 21 all with 1 star against 2.
struct JudgementCase {
    bool earring;
    std::array<bool, 3> opponentWore;
    int playerTotal, opponentTotal;
    int playerStars, opponentStars;
    bool playerWins;
};

TEST_F(ContestJudgement, OpponentIsAlwaysFullyDressed) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {  // random parts worn or not
        Restart();
        auto* c = BuildScene<IndianRunwayModeFive>({TestLock::Open, TestLock::Open, TestLock::Open}, true);
        Random::InitState(seed);
        c->Indian_Game_DressupOpponent();
        // Jeans belong to no group; hair and shoes only to a random part.
        for (Category worn : {Category::Tops, Category::Jeans, Category::Hair, Category::Shoes}) {
            Image* layer = c->uIElements.Opponent(worn);
            // An active layer without a sprite would not count as dressed, so both are asked for.
            EXPECT_TRUE(layer->gameObject()->activeSelf() && layer->sprite) << NamesOf(worn).name << " seed " << seed;
        }
    }
}

TEST_F(ContestJudgement, RoundsStarsWinnerAndRewardEvenOnALoss) {
    const JudgementCase cases[] = {
        {true, {true, true, true}, 26, 30, 2, 3, false},
        {false, {true, true, true}, 21, 30, 1, 3, false},
        {true, {false, false, false}, 26, 16, 3, 0, true},
        {false, {true, false, false}, 21, 21, 1, 2, true},  // a tie goes to the player
    };
    for (const auto& t : cases) {
        Restart();
        // Each row must end at level 2, so none may start from the level the row before stored.
        PlayerPrefs::DeleteKey("Level");
        auto* c = BuildScene<IndianWeddingModeOne>();
        Frames(1);
        // Set after the first frame, so that the scene's start cannot write over it.
        P::earringsRank(*c) = t.earring ? 1 : 0;
        Random::InitState(SeedWearing(t.opponentWore));
        c->CallOperation("Indian_Game_Judgement");
        // The result panel is due about 16 seconds in on a win and 14 on a loss; this stops a
        // tenth short and the next step goes a tenth past.
        Seconds(t.playerWins ? 15.9 : 13.9);
        EXPECT_FALSE(c->uIElements.levelComplete->activeSelf());
        Seconds(0.2);
        EXPECT_TRUE(c->uIElements.levelComplete->activeSelf());

        EXPECT_EQ(P::playerScore(*c), t.playerTotal);
        EXPECT_EQ(P::opponentScore(*c), t.opponentTotal);
        EXPECT_EQ(c->uIElements.playerScore->text, "Score : " + std::to_string(t.playerTotal));
        EXPECT_EQ(P::playerStarCount(*c), t.playerStars);
        EXPECT_EQ(P::opponentStarCount(*c), t.opponentStars);
        GameObject* winner = (t.playerWins ? c->uIElements.PlayerCharacter : c->uIElements.OpponentCharacter).get();
        GameObject* loser = (t.playerWins ? c->uIElements.OpponentCharacter : c->uIElements.PlayerCharacter).get();
        EXPECT_EQ(winner->parent(), c->uIElements.characterParent.get());
        EXPECT_EQ(winner->transform.localPosition, ContestModeController::kSpotlight);
        EXPECT_FALSE(loser->activeSelf());
        EXPECT_TRUE(c->uIElements.trophyPanel->activeSelf());

        // The reward follows the player's own total, win or lose: 26 points pay 520 coins and 21
        // pay 420.
        int reward = t.playerTotal * 20;
        EXPECT_EQ(c->uIElements.rewardCoins->text, std::to_string(reward));
        EXPECT_EQ(SaveData::Instance().Coins, SaveData::kDefaultCoins + reward);
        EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
        // A contest won earns one room star, in the same save as the coins.
        const int stars = 1 + (t.playerWins ? 1 : 0);
        EXPECT_EQ(SaveData::Instance().Star, stars);
        // Reading the save back over the records shows that coins and star reached the file and
        // not just memory.
        GameSlicing_SaveLoad::LoadProgress();
        EXPECT_EQ(SaveData::Instance().Coins, SaveData::kDefaultCoins + reward);
        EXPECT_EQ(SaveData::Instance().Star, stars);
    }
}

// The winner, and only she, takes her second pose in the spotlight: the player or the rival.
TEST_F(ContestJudgement, TheWinnerPosesInTheSpotlight) {
    for (bool playerWins : {true, false}) {
        SCOPED_TRACE(playerWins ? "player wins" : "rival wins");
        Engine::Reset();
        auto* c = BuildScene<IndianWeddingModeOne>();
        ModelIdle* player = c->uIElements.PlayerCharacter->AddComponent<ModelIdle>();
        ModelIdle* rival = c->uIElements.OpponentCharacter->AddComponent<ModelIdle>();
        Frames(1);
        P::earringsRank(*c) = playerWins ? 1 : 0;
        // The rival wears the opposite of the wanted outcome: nothing gives 26 against 16,
        // everything gives 21 against 30.
        Random::InitState(SeedWearing({!playerWins, !playerWins, !playerWins}));
        c->CallOperation("Indian_Game_Judgement");
        Seconds(9.9);  // the rounds are scored
        EXPECT_EQ(player->pose(), ModelIdle::Pose::Rest);
        EXPECT_EQ(rival->pose(), ModelIdle::Pose::Rest);
        Seconds(0.2);  // the winner is crowned
        EXPECT_EQ(player->pose(), playerWins ? ModelIdle::Pose::Winner : ModelIdle::Pose::Rest);
        EXPECT_EQ(rival->pose(), playerWins ? ModelIdle::Pose::Rest : ModelIdle::Pose::Winner);
    }
}

struct CountUpCase {
    int add;
    std::vector<int> shown;
};

// The step is a whole tenth of the points, but at least 1. For 25 it is 2, so ten steps reach 20
// and a last one jumps to 25, which keeps the lost remainder. Adding 0 still writes the score
// once.
TEST_F(ContestJudgement, CountUpStepsByOnesOrTenths) {
    const CountUpCase cases[] = {
        {6, {1, 2, 3, 4, 5, 6}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {25, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 25}},
        {0, {0}},
    };
    for (const auto& t : cases) {
        Restart();
        auto* c = BuildScene<IndianWeddingModeOne>();
        c->StartCoroutine(c->Indian_Game_AddPlayerScore(t.add));
        std::vector<std::string> expected;
        for (int v : t.shown) expected.push_back("Score : " + std::to_string(v));
        auto seen = TextsWhile(c->uIElements.playerScore.get(), 1.3);
        EXPECT_EQ(seen, expected) << t.add;
        EXPECT_EQ(P::playerScore(*c), t.add);
    }
}

TEST_F(ContestJudgement, SubmitStepsAsideThenCountsDownToTheJudgement) {
    auto* c = BuildScene<IndianWeddingModeOne>();
    StartAndSetUp();
    c->uIElements.AllScrollers->SetActive(true);
    c->Indian_Game_Submit();
    EXPECT_FALSE(c->uIElements.AllScrollers->activeSelf());
    // The clock waits until the player has stepped aside, about half a second later.
    EXPECT_FALSE(P::isTimeRunning(*c));
    Seconds(0.55);
    EXPECT_EQ(c->uIElements.PlayerCharacter->transform.localPosition, ContestModeController::kStepAside);
    EXPECT_TRUE(P::isTimeRunning(*c));
    EXPECT_TRUE(c->uIElements.WaitImage->gameObject()->activeSelf());

    auto seen = TextsWhile(c->uIElements.Timetxt.get(), 4.2);
    EXPECT_EQ(seen, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
    EXPECT_FALSE(P::isTimeRunning(*c));
    EXPECT_FALSE(c->uIElements.WaitImage->gameObject()->activeSelf());
    EXPECT_TRUE(Log::Contains("Time Run Out"));
    Seconds(0.6);  // the opponent is dressed and walks in
    EXPECT_TRUE(c->uIElements.OpponentCharacter->parent()->activeSelf());
}

// The clock needs two frames at zero: the first shows 00:00 while still running, the second stops
// it and starts the judgement.
TEST_F(ContestJudgement, ZeroSecondsShowsZeroOnceAndJudgesOnTheNextFrame) {
    auto* c = BuildScene<IndianWeddingModeOne>();
    c->timeRemaning = 0;
    Frames(1);
    P::isTimeRunning(*c) = true;
    Frames(1);
    EXPECT_EQ(c->uIElements.Timetxt->text, "00:00");
    EXPECT_TRUE(P::isTimeRunning(*c));
    Frames(1);
    EXPECT_FALSE(P::isTimeRunning(*c));
    EXPECT_TRUE(Log::Contains("Time Run Out"));
}

TEST_F(ContestJudgement, ALookIsJudgedOnceHoweverOftenItIsSubmitted) {
    auto* c = BuildScene<IndianWeddingModeOne>();
    StartAndSetUp();
    Random::InitState(SeedWearing({true, true, true}));
    c->Indian_Game_Submit();
    Seconds(5);  // the countdown has run out; the judgement is under way
    c->Indian_Game_Submit();
    // Long enough for a second judgement to show up, had the second submit started one. The score
    // would then pass 21 (6 + 10 + 5) or the coins would grow by more than one reward of 420.
    Seconds(20);
    EXPECT_EQ(P::playerScore(*c), 21);
    EXPECT_EQ(P::opponentScore(*c), 30);
    EXPECT_EQ(c->uIElements.rewardCoins->text, "420");
    EXPECT_EQ(SaveData::Instance().Coins, SaveData::kDefaultCoins + 420);
}
