/*
 * Plays levels and selection scenes in a separate game process and checks what they report. Each
 * test gives Run a start scene and a script with one command per line, then reads the reply at the
 * same position, counted from zero, so a line inserted into a script shifts the replies after it.
 * The exit code is asserted first, because the fixed indices only fit a script that ran to its
 * end. A GameProcess keeps its save data from one run to the next, so a test that needs a fresh
 * start creates a new one.
 */
#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {
// Ends just before the slot number, which the test appends: slot 2 gives ".../Rail/Option2". The
// option itself is tapped, while its child Piece carries the sprite to compare.
const std::string kRail = "/GameplayRoot/Levels/Level1/Rail/Option";

TEST(LevelsTest, CarouselSlidesAndOpensTheChosenTheme) {
    GameProcess game;
    auto run = game.Run({"--scene", "FashionStyle"},
                        "wait 0.2\n"
                        "tap RightButton\n"
                        "wait 0.3\n"
                        "get /FashionStyleRoot/Cards/Card2\n"
                        "get /FashionStyleRoot/Cards/Card1\n"
                        "tap /FashionStyleRoot/Cards/Card2/PlayButton\n"
                        "until-active /FashionStyleRoot/loadingPanel 1\n"
                        "until-scene PartyNightModeTwo 5\n"
                        "until-active instructionPanel 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Card2 now stands in the middle and Card1 one step of 1300 to its left. The wait of 0.3
    // seconds before these readings gives the slide time to end; without it the cards could still
    // be on their way.
    EXPECT_FLOAT_EQ(run.replies[3]["position"][0].get<float>(), 0);
    EXPECT_FLOAT_EQ(run.replies[4]["position"][0].get<float>(), -1300);
}

TEST(LevelsTest, FindThePieceLostWhenTimeRunsOut) {
    GameProcess game;
    auto run = game.Run({"--scene", "BeachDressupModeThree"},
                        "wait 1\n"
                        "tap StartButton\n"
                        "wait 20\n"
                        "get levelTime\n"
                        "until-active levelFailPanel 30\n"
                        "get levelTime\n"
                        "get ReviveButton\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Twenty seconds after the start tap 20 are left, so the level gives about 40, and the rest
    // fits into the 30 seconds allowed for the fail panel.
    EXPECT_EQ(run.replies[3]["text"], "00 : 20");
    EXPECT_EQ(run.replies[5]["text"], "00 : 00");
    EXPECT_TRUE(run.replies[6]["activeInHierarchy"].get<bool>());
    EXPECT_NE(run.output.find("Time Run Out"), std::string::npos);
}

// The rail is shuffled by the seeded random source, so each round is read in
// one run and its answer tapped in the next, from the same start.
TEST(LevelsTest, FindThePieceWonByPickingTheRequestedPieces) {
    // Grows by one tap per round: the look of the third round first replays the answers of the
    // first two.
    std::string script = "wait 1\ntap StartButton\nwait 0.2\n";
    for (int round = 0; round < 3; ++round) {
        // A new process for each round, so that nothing saved by an earlier look changes the
        // start.
        GameProcess game;
        std::string look = script + "get /GameplayRoot/Levels/Level1/Request/requestPicture\n";
        for (int slot = 0; slot < 6; ++slot) look += "get " + kRail + std::to_string(slot) + "/Piece\n";
        auto run = game.Run({"--scene", "QueenDressUpModeOne"}, look);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // The look ends with seven gets, the request and six options, so the request is seventh
        // from the end. In round 0 there are 3 + 7 = 10 replies: the request is reply 3 and the
        // slots are replies 4 to 9. Each later round starts one higher.
        const size_t first = run.replies.size() - 7;
        // Stays -1 when no option shows the requested sprite; the assertion below then stops the
        // test before a tap on a slot that does not exist enters the script.
        int answer = -1;
        for (int slot = 0; slot < 6; ++slot)
            if (run.replies[first + 1 + slot]["sprite"] == run.replies[first]["sprite"]) answer = slot;
        ASSERT_GE(answer, 0) << run.output;
        script += "tap " + kRail + std::to_string(answer) + "\n";
    }
    GameProcess game;
    auto run = game.Run({"--scene", "QueenDressUpModeOne"},
                        script +
                            "until-active levelCompletePanel 3\nget levelCompleteCoins\ntap NextButton\n"
                            "wait 1.5\nuntil-active instructionPanel 2\nget gameLevel\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Six commands follow the three answers, so it is simpler to count from the end: with 12
    // replies the coins are reply 7 and the level number is reply 11.
    const size_t n = run.replies.size();
    EXPECT_NE(run.replies[n - 5]["text"], "0");  // the coins won
    EXPECT_EQ(run.replies[n - 1]["text"], "2");  // the next level of the same theme
    // A search in the raw text, including the space after the colon, so it also depends on how the
    // save file is laid out.
    EXPECT_NE(game.ReadFile("data/SavedGame.json").find("\"LevelsUnlocked\": 2"), std::string::npos);
}

// Time runs out on the first level of the beach theme, the fail panel offers its videos.
const std::string kFailFirstLevel =
    "wait 1\n"
    "tap StartButton\n"
    "until-active levelFailPanel 45\n";

TEST(LevelsTest, AWatchedReviveResumesTheLevelWithMoreTime) {
    GameProcess game;
    // The outcome of the next ad is set before the tap that asks for it; in the other order the
    // tap would come before the setting.
    auto run = game.Run({"--scene", "BeachDressupModeThree"},
                        kFailFirstLevel +
                            "get levelTime\n"   // 3
                            "get totalCoins\n"  // 4
                            "ads next complete\n"
                            "tap ReviveButton\n"
                            "frames 3\n"
                            "get levelFailPanel\n"  // 8
                            "get levelTime\n"       // 9
                            "wait 2\n"
                            "get levelTime\n"                                 // 11
                            "get totalCoins\n"                                // 12
                            "get /GameplayRoot/Levels/Level1/Rail/Option0\n"  // 13
                            "until-active levelFailPanel 20\n"
                            "shot " +
                            game.Dir() + "/fail.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Guards the reply numbers noted in the script: kFailFirstLevel takes replies 0 to 2 and
    // thirteen commands follow.
    ASSERT_EQ(run.replies.size(), 16u) << run.output;
    EXPECT_EQ(run.replies[3]["text"], "00 : 00");
    EXPECT_FALSE(run.replies[8]["activeSelf"].get<bool>());
    EXPECT_EQ(run.replies[9]["text"], "00 : 15");
    EXPECT_EQ(run.replies[11]["text"], "00 : 13");  // the countdown runs again
    // A revive by video neither costs coins nor pays any.
    EXPECT_EQ(run.replies[12]["text"], run.replies[4]["text"]);
    EXPECT_TRUE(run.replies[13]["activeInHierarchy"].get<bool>());
}

TEST(LevelsTest, AWatchedSkipOpensTheNextLevelAndPaysNothing) {
    GameProcess game;
    // The loading panel is awaited before the instruction panel, so the level number is read from
    // the newly opened level and not from the failed one.
    auto run = game.Run({"--scene", "BeachDressupModeThree"},
                        kFailFirstLevel +
                            "get totalCoins\n"  // 3
                            "ads next complete\n"
                            "tap SkipButton\n"
                            "until-active loadingPanel 2\n"
                            "until-active instructionPanel 5\n"
                            "get gameLevel\n"     // 8
                            "get totalCoins\n");  // 9
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.replies.size(), 10u) << run.output;
    EXPECT_EQ(run.replies[8]["text"], "2");
    EXPECT_EQ(run.replies[9]["text"], run.replies[3]["text"]);
    // Skipping still counts as progress: the next level is unlocked in the save although no coins
    // were paid.
    EXPECT_NE(game.ReadFile("data/SavedGame.json").find("\"LevelsUnlocked\": 2"), std::string::npos);
}

// The suitcase level left alone: with this seed the pieces on theme fill the
// suitcase before the third faux pas gets in, yet a level is never won without the player.
TEST(LevelsTest, TheSuitcaseLevelIsNotWonWithoutAZap) {
    GameProcess game;
    // The seed is fixed because the order of the pieces depends on it. The suitcase level is the
    // second of this theme, so the first one is failed and skipped to reach it.
    auto run = game.Run({"--scene", "BeachDressupModeThree", "--seed", "2"}, kFailFirstLevel +
                                                                                 "ads next complete\n"
                                                                                 "tap SkipButton\n"
                                                                                 "until-active instructionPanel 5\n"
                                                                                 "tap StartButton\n"
                                                                                 "until-active levelFailPanel 60\n"
                                                                                 "get levelCompletePanel\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(run.replies.back()["activeSelf"].get<bool>());
}

TEST(LevelsTest, TheLastLevelOffersNoSkip) {
    GameProcess game;
    // Three skips from the first level reach the last one.
    std::string script = kFailFirstLevel;
    // Runs twice, for levels 2 and 3. Each pass starts on the fail panel of the level before,
    // where the skip button is, and must end on the next fail panel, or the following pass would
    // have nothing to tap.
    for (int level = 2; level <= 3; ++level)
        script +=
            "ads next complete\ntap SkipButton\nuntil-active instructionPanel 5\ntap StartButton\n"
            "until-active levelFailPanel 90\n";
    auto run =
        game.Run({"--scene", "BeachDressupModeThree"}, script + "get gameLevel\nget SkipButton\nget ReviveButton\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t n = run.replies.size();
    EXPECT_EQ(run.replies[n - 3]["text"], "3");
    // Only the skip is withdrawn on level 3, as no level follows; the revive is still offered.
    EXPECT_FALSE(run.replies[n - 2]["activeSelf"].get<bool>());
    EXPECT_TRUE(run.replies[n - 1]["activeSelf"].get<bool>());
}

TEST(LevelsTest, PlayerSelectionLeadsToTheRunway) {
    GameProcess game;
    auto run = game.Run({"--scene", "MyPlayerSelection"},
                        "wait 0.2\n"
                        "get buyBtn\n"
                        "tap nextBtn\n"
                        "until-scene MyGamePlay 5\n"
                        "wait 0.1\n"
                        "find Aria\n"
                        "find Bella\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The model shown first needs no purchase, which is why nextBtn can lead straight on to the
    // runway.
    EXPECT_FALSE(run.replies[1]["activeSelf"].get<bool>());
    EXPECT_EQ(run.replies[5]["paths"].size(), 1u);  // the model chosen, and no other
    EXPECT_EQ(run.replies[6]["paths"].size(), 0u);
}
}  // namespace
