#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e/ContestScript.h"

// A whole contest seen as a player sees it: the rounds named in order, the
// judges' cards and reactions, a tie said before the reward, the kind panel of a
// loss and the result's counters ending at the balance the save file holds.
// The seed decides the rival's look; the player's look scores 26 in every case.
namespace {
struct Outcome {
    const char* name;
    const char* seed;
    int rivalTotal;
    const char* firstReaction;  // the judges' reaction to the Dressing round (6 against the rival's)
    const char* headline;
    bool tie, lost;
    const char* rounds[3];  // the loss panel's lines
    const char* tip;
    int stars;  // a win or a tie earns one
};

const Outcome kOutcomes[] = {
    {"Win", "7", 21, "Applause1", "You win!", false, false, {}, nullptr, 2},
    {"Tie", "1", 26, "Frown1", "A tie \xE2\x80\x94 it goes to you!", true, false, {}, nullptr, 2},
    {"Loss",
     "5",
     30,
     "Frown1",
     "Your rival wins",
     false,
     true,
     {"Dressing   6 : 10", "Make-up   10 : 10", "Jewellery   10 : 10"},
     "Tip: her outfit won Dressing. A new rival comes each time!",
     1},
};

class ContestResult : public ::testing::TestWithParam<Outcome> {};
}  // namespace

TEST_P(ContestResult, StagesTheJudgingAndShowsAResultThatFits) {
    const Outcome& o = GetParam();
    DriverScript s;
    StyleTenActions(s);
    s.Add("tap-op Indian_Game_Preview");
    s.Add("until-active previewPanel 2");
    s.Add("tap SubmitButton");
    s.Add("until-active JudgingArea 10");
    // The rounds open 2, 4.5 and 7 seconds after the judges come in.
    s.Add("wait 2.3");
    size_t dressing = s.Add("get roundTitle");
    s.Add("wait 1.2");
    size_t card = s.Add("get cardPoints2");
    size_t reaction = s.Add(std::string("get ") + o.firstReaction);
    s.Add("wait 1.3");
    size_t makeup = s.Add("get roundTitle");
    s.Add("wait 2.5");
    size_t jewellery = s.Add("get roundTitle");
    // Half a second after the winner is crowned, a second before the trophy and the reward.
    s.Add("wait 2.2");
    size_t tie = s.Add("get tieBanner");
    size_t rewardYet = s.Add("get rewardCoins");
    s.Add("until-active levelComplete 30");
    size_t counterFrom = s.Add("get resultCoins");
    s.Add("wait 1.5");
    size_t headline = s.Add("get resultWinner");
    size_t scores = s.Add("get resultScores");
    size_t coins = s.Add("get resultCoins");
    size_t stars = s.Add("get resultStars");
    size_t loss = s.Add("get lossPanel");
    size_t lines[3];
    for (int r = 0; r < 3; ++r) lines[r] = s.Add("get lossRound" + std::to_string(r + 1));
    size_t tip = s.Add("get lossTip");
    size_t banner = s.Add("get tieBanner");
    size_t mine = s.Add("get lossPlayerLook");
    size_t theirs = s.Add("get lossRivalLook");
    size_t player = s.Add("get PlayerCharacter");
    // A doubled reward flies in and is counted on top.
    s.Add("ads ready yes");
    s.Add("ads next complete");
    s.Add("tap-op Indian_Game_GetDoubleRewarded");
    s.Add("frames 2");
    size_t flying = s.Add("get coinsFly");
    s.Add("wait 1.5");
    size_t doubled = s.Add("get resultCoins");

    GameProcess game;
    auto run = PlayScript(game, {"--scene", "IndianWeddingModeOne", "--seed", o.seed}, s);
    const auto& r = run.replies;
    EXPECT_EQ(r[dressing]["text"], "Dressing");
    EXPECT_EQ(r[makeup]["text"], "Make-up");
    EXPECT_EQ(r[jewellery]["text"], "Jewellery");
    EXPECT_EQ(r[card]["text"], "6");
    EXPECT_EQ(r[card]["activeInHierarchy"], true);
    EXPECT_EQ(r[reaction]["activeSelf"], true) << o.firstReaction;

    EXPECT_EQ(r[tie]["activeSelf"], o.tie);
    EXPECT_EQ(r[rewardYet]["text"], "0");  // the tie is said before anything is paid
    EXPECT_EQ(r[banner]["activeSelf"], false);

    EXPECT_EQ(r[headline]["text"], o.headline);
    EXPECT_EQ(r[scores]["text"], "You 26  \xC2\xB7  Rival " + std::to_string(o.rivalTotal));
    EXPECT_EQ(r[counterFrom]["text"], "100000");  // it counts up from the balance before the reward
    EXPECT_EQ(r[coins]["text"], "100520");
    EXPECT_EQ(r[stars]["text"], std::to_string(o.stars));
    EXPECT_EQ(r[loss]["activeSelf"], o.lost);
    if (o.lost) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(r[lines[i]]["text"], o.rounds[i]);
        EXPECT_EQ(r[tip]["text"], o.tip);
        // The player's model has left the stage; both looks are on the panel, small.
        EXPECT_EQ(r[player]["activeSelf"], false);
        EXPECT_EQ(r[mine]["sprite"], "PlayerLook");
        EXPECT_EQ(r[theirs]["sprite"], "RivalLook");
    }

    auto save = nlohmann::json::parse(game.ReadFile("data/SavedGame.json"), nullptr, false);
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(r[flying]["activeSelf"], true);
    EXPECT_EQ(r[doubled]["text"], "101040");
    EXPECT_EQ(save["Coins"], 101040);
    EXPECT_EQ(save["Star"], o.stars);
}

INSTANTIATE_TEST_SUITE_P(EveryOutcome, ContestResult, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });
