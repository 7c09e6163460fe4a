/*
 * Runs the game as a separate process, feeds it a script of commands and checks the JSON replies,
 * the exit code and the files left behind. Runs on one GameProcess share its folder. Exit code 0
 * means that the lines succeeded, 1 that at least one failed, and 2 that the options or the script
 * file were refused. Replies are matched to lines by position, so the tests assert the reply count
 * before they index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/GameProcess.h"

// The fourteen commands answer as replies 0 to 13. Waiting 1.1 seconds carries the clock past one
// full second, hence "Running for 1 s". The last tap addresses its target as #5, and the reply
// gives back the resolved path, which ends in TapButton.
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
                        "shot " +
                            game.Dir() +
                            "/demo.png\n"
                            "tap NextButton\n"
                            "until-scene Demo2 1\n"
                            "tap /DemoRoot/#5\n"
                            "scene\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.replies.size(), 14u) << run.output;
    EXPECT_EQ(run.replies[0]["scene"], "Demo");
    EXPECT_EQ(run.replies[1]["text"], "Taps: 0");
    EXPECT_EQ(run.replies[1]["fontPixels"], 56.0);
    EXPECT_EQ(run.replies[3]["text"], "Taps: 1");
    EXPECT_EQ(run.replies[5]["text"], "Running for 1 s");
    EXPECT_EQ(run.replies[7]["paths"].size(), 2u);
    EXPECT_EQ(run.replies[8]["value"], 0);
    EXPECT_EQ(run.replies[12]["tapped"], "/DemoRoot/TapButton");
    EXPECT_EQ(run.replies[13]["scene"], "Demo2");
    // The screenshot is a real picture of the full canvas.
    auto png = game.ReadFile("demo.png");
    ASSERT_GT(png.size(), 8000u);
    // Byte 0 of the PNG signature is not a letter, so the comparison starts at byte 1.
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

// A failed line does not stop the script: all five are answered and the valid last one still
// succeeds, while the exit code keeps the earlier failures.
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

// The command line takes numbers by the script's rules: decimal only, an hour of
// frames at most, a seed within 64 bits; anything else is refused, not clamped.
TEST(DriverTest, OptionNumbersAreAsStrictAsTheScripts) {
    struct Case {
        const char* option;
        const char* value;
        bool taken;
    };
    // 2^64-1 is the largest seed taken, and one more is refused. For frames the bound is 216000,
    // an hour of 3600 seconds at 60 frames, so 216001 is the first value over it. The sign,
    // leading space and empty cases catch a lenient parser that would let them through.
    const Case cases[] = {
        {"--seed", "18446744073709551615", true},
        {"--seed", "0", true},
        {"--seed", "18446744073709551616", false},
        {"--seed", "99999999999999999999999", false},
        {"--seed", "+5", false},
        {"--seed", " 5", false},
        {"--seed", "-1", false},
        {"--seed", "0x10", false},
        {"--seed", "1e3", false},
        {"--seed", "inf", false},
        {"--seed", "", false},
        {"--frames", "2", true},
        {"--frames", "216001", false},
        {"--frames", "99999999999", false},
        {"--frames", "+3", false},
        {"--frames", "1.5", false},
        {"--frames", "nan", false},
        {"--frames", "1e3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " '" + c.value + "'");
        GameProcess game;
        auto run = game.Run({c.option, c.value, "--scene", "Demo"}, "scene\n");
        if (c.taken) {
            EXPECT_EQ(run.exitCode, 0) << run.output;
            continue;
        }
        EXPECT_EQ(run.exitCode, 2) << run.output;
        // The upper bound is left out of the match because it differs between the two options.
        EXPECT_NE(run.output.find(std::string(c.option) + " needs a whole number from 0 to "), std::string::npos)
            << run.output;
    }
}

TEST(DriverTest, NumbersAreDecimalAndEveryWaitHasOneBound) {
    struct Case {
        std::string line, error;
    };
    const std::string seconds = "decimal seconds from 0 to 3600";
    const std::string count = "a whole number from 0 to 216000";
    const std::string point = "decimal canvas coordinates";
    // Each line must fail with the fragment beside it. Demo is already the open scene, so its
    // until-scene cases show that the number is checked even when there is nothing to wait for.
    // 35791395 seconds at 60 frames a second would be 2147483700 frames, more than a signed 32-bit
    // integer holds.
    const std::vector<Case> cases = {
        {"wait 0x10", seconds},
        {"wait 1e3", seconds},
        {"wait -1", seconds},
        {"wait +1", seconds},
        {"wait inf", seconds},
        {"wait nan", seconds},
        {"wait 1.", seconds},
        {"wait 3600.5", seconds},
        {"wait 99999999999999999999", seconds},
        {"frames 0x10", count},
        {"frames 1.5", count},
        {"frames -1", count},
        {"frames +5", count},
        {"frames 1e3", count},
        {"frames 216001", count},
        {"frames 99999999999999999999", count},
        {"until-scene Demo 35791395", seconds},
        {"until-scene Demo 0x10", seconds},
        {"until-scene Demo -1", seconds},
        {"until-active Star 1e9", seconds},
        {"pointer down 0x10 5", point},
        {"pointer move 1e3 5", point},
        {"pointer down 5 nan", point},
        {"pointer down 5 99999999", point},
        {"load Nowhere", "no scene named Nowhere"},
    };
    std::string script;
    for (auto& c : cases) script += c.line + "\n";
    // Four valid lines follow the bad ones to show that the run goes on, hence the cases.size() +
    // 4 replies.
    script += "until-scene Demo 3600\nwait 0.5\nframes 3\nscene";  // the last line has no end
    GameProcess game;
    auto run = game.Run({"--scene", "Demo"}, script);
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.replies.size(), cases.size() + 4) << run.output;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].line);
        EXPECT_FALSE(run.replies[i]["ok"]);
        EXPECT_NE(run.replies[i].value("error", "").find(cases[i].error), std::string::npos) << run.replies[i];
    }
    // good[0] is the first reply after the bad lines. Half a second at 60 frames a second makes
    // the 30 frames of good[1].
    auto good = run.replies.begin() + static_cast<long>(cases.size());
    EXPECT_EQ(good[0]["ok"], true);
    EXPECT_EQ(good[0]["frames"], 0);  // the scene is already there
    EXPECT_EQ(good[1]["frames"], 30);
    EXPECT_EQ(good[2]["frames"], 3);
    EXPECT_EQ(good[3]["scene"], "Demo");
}

TEST(DriverTest, RefusesAScriptThatIsNotAFileAndALineWithoutAnEnd) {
    GameProcess game;
    auto folder = game.Run({"--scene", "Demo", "--script", game.Dir()}, "");
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_NE(folder.output.find("is not a regular file or a pipe"), std::string::npos) << folder.output;
    auto missing = game.Run({"--scene", "Demo", "--script", game.Dir() + "/none.txt"}, "");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("cannot read script"), std::string::npos) << missing.output;

    // An overlong line is answered once and ends the run: what follows cannot be trusted.
    auto longLine = game.Run({"--scene", "Demo"}, "scene\n" + std::string(70000, 'x') + "\nscene\n");
    // The 70000 characters exceed the limit of 65536 bytes, so that line gets the error and the
    // scene after it gets no reply: two replies for three lines.
    EXPECT_EQ(longLine.exitCode, 1);
    ASSERT_EQ(longLine.replies.size(), 2u) << longLine.output.substr(0, 2000);
    EXPECT_EQ(longLine.replies[0]["scene"], "Demo");
    EXPECT_NE(longLine.replies[1].value("error", "").find("longer than 65536 bytes"), std::string::npos);
}

TEST(DriverTest, TheExitButtonEndsTheRunAsItEndsTheWindow) {
    GameProcess game;
    auto run = game.Run({"--scene", "IndianStyle"},
                        "frames 1\n"
                        "tap SettingsButton\n"
                        "tap-op Exit\n"
                        "scene\n"
                        "wait 1\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The tap on Exit is still answered, but the scene and wait after it are not played: three
    // replies for five lines.
    ASSERT_EQ(run.replies.size(), 3u) << run.output;
    EXPECT_EQ(run.replies[2]["tapped"], "/IndianStyleRoot/settingsPanel/Card/ExitButton");

    // The exit code stays what the commands before made it.
    auto failed = game.Run({"--scene", "IndianStyle"}, "tap Nowhere\ntap SettingsButton\ntap-op Exit\nscene\n");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.replies.size(), 3u) << failed.output;
}

TEST(DriverTest, AShotOnAFullDiskLeavesTheOldPictureWhole) {
    GameProcess game;
    const std::string shot = game.Dir() + "/demo.png";
    auto first = game.Run({"--scene", "Demo"}, "shot " + shot + "\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string good = game.ReadFile("demo.png");
    ASSERT_GT(good.size(), 8000u);

    // The limit lies below the size of a whole picture, over 8000 bytes, so neither shot can be
    // written in full. It is set after the first run, which needs the full size.
    game.LimitFileSize(4096);
    // The tap changes the counter, so a new picture would differ from the old one and an overwrite
    // would show in the comparison.
    auto full = game.Run({"--scene", "Demo"}, "tap-op Demo_Tap\nshot " + shot + "\nshot " + game.Dir() + "/new.png\n");
    EXPECT_EQ(full.exitCode, 1);
    ASSERT_EQ(full.replies.size(), 3u) << full.output;
    EXPECT_FALSE(full.replies[1]["ok"]);
    EXPECT_FALSE(full.replies[2]["ok"]);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the binary contents.
    EXPECT_TRUE(game.ReadFile("demo.png") == good) << "the old picture was damaged";
    // Nothing half written is left beside it.
    std::vector<std::string> files;
    for (auto& e : std::filesystem::directory_iterator(game.Dir()))
        if (e.is_regular_file()) files.push_back(e.path().filename().string());
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"demo.png", "script.txt"}));
}
