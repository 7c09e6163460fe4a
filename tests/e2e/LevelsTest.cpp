#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {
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
    EXPECT_EQ(run.replies[3]["text"], "00 : 20");
    EXPECT_EQ(run.replies[5]["text"], "00 : 00");
    EXPECT_TRUE(run.replies[6]["activeInHierarchy"].get<bool>());
    EXPECT_NE(run.output.find("Time Run Out"), std::string::npos);
}

// The rail is shuffled by the seeded random source, so each round is read in
// one run and its answer tapped in the next, from the same start.
TEST(LevelsTest, FindThePieceWonByPickingTheRequestedPieces) {
    std::string script = "wait 1\ntap StartButton\nwait 0.2\n";
    for (int round = 0; round < 3; ++round) {
        GameProcess game;
        std::string look = script + "get /GameplayRoot/Levels/Level1/Request/requestPicture\n";
        for (int slot = 0; slot < 6; ++slot) look += "get " + kRail + std::to_string(slot) + "/Piece\n";
        auto run = game.Run({"--scene", "QueenDressUpModeOne"}, look);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const size_t first = run.replies.size() - 7;
        int answer = -1;
        for (int slot = 0; slot < 6; ++slot)
            if (run.replies[first + 1 + slot]["sprite"] == run.replies[first]["sprite"]) answer = slot;
        ASSERT_GE(answer, 0) << run.output;
        script += "tap " + kRail + std::to_string(answer) + "\n";
    }
    GameProcess game;
    auto run = game.Run({"--scene", "QueenDressUpModeOne"},
                        script + "until-active levelCompletePanel 3\nget levelCompleteCoins\ntap NextButton\n"
                                 "wait 1.5\nuntil-active instructionPanel 2\nget gameLevel\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t n = run.replies.size();
    EXPECT_NE(run.replies[n - 5]["text"], "0");  // the coins won
    EXPECT_EQ(run.replies[n - 1]["text"], "2");  // the next level of the same theme
    EXPECT_NE(game.ReadFile("data/SavedGame.json").find("\"LevelsUnlocked\": 2"), std::string::npos);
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
    EXPECT_FALSE(run.replies[1]["activeSelf"].get<bool>());
    EXPECT_EQ(run.replies[5]["paths"].size(), 1u);  // the model chosen, and no other
    EXPECT_EQ(run.replies[6]["paths"].size(), 0u);
}
}  // namespace
