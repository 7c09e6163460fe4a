#include <gtest/gtest.h>

#include "support/GameProcess.h"

TEST(DriverTest, PlaysTheDemoSceneFromAScript) {
    GameProcess game;
    auto run = game.Run({"--scene", "Demo"},
                        "scene\n"
                        "get Counter\n"
                        "tap-op Demo_Tap\n"
                        "get Counter\n"
                        "wait 1.1\n"
                        "get Clock\n"
                        "until-active /DemoRoot/Star 1\n"
                        "find Label\n"
                        "pref LoadMode\n"
                        "shot " + game.Dir() + "/demo.png\n"
                        "tap NextButton\n"
                        "until-scene Demo2 1\n"
                        "tap /DemoRoot/#5\n"
                        "scene\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.replies.size(), 14u) << run.output;
    EXPECT_EQ(run.replies[0]["scene"], "Demo");
    EXPECT_EQ(run.replies[1]["text"], "Taps: 0");
    EXPECT_EQ(run.replies[3]["text"], "Taps: 1");
    EXPECT_EQ(run.replies[5]["text"], "Running for 1 s");
    EXPECT_EQ(run.replies[7]["paths"].size(), 2u);
    EXPECT_EQ(run.replies[8]["value"], 0);
    EXPECT_EQ(run.replies[12]["tapped"], "/DemoRoot/TapButton");
    EXPECT_EQ(run.replies[13]["scene"], "Demo2");
    // The screenshot is a real picture of the full canvas.
    auto png = game.ReadFile("demo.png");
    ASSERT_GT(png.size(), 8000u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST(DriverTest, BadLinesFailClearlyAndSetTheExitCode) {
    GameProcess game;
    auto run = game.Run({"--scene", "Demo"},
                        "tap Nowhere\n"
                        "wait soon\n"
                        "dance\n"
                        "until-scene Demo2 0.5\n"
                        "scene\n");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.replies.size(), 5u) << run.output;
    EXPECT_EQ(run.replies[0]["error"], "no object named Nowhere");
    EXPECT_FALSE(run.replies[1]["ok"]);
    EXPECT_NE(run.replies[2]["error"].get<std::string>().find("unknown command dance"), std::string::npos);
    EXPECT_NE(run.replies[3]["error"].get<std::string>().find("timed out"), std::string::npos);
    EXPECT_TRUE(run.replies[4]["ok"]);
}

TEST(DriverTest, BadOptionsGetAMessageNotACrash) {
    GameProcess game;
    auto run = game.Run({"--seed", "banana"}, "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--seed needs a whole number"), std::string::npos);
    auto help = game.Run({"--help"}, "", false);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
}
