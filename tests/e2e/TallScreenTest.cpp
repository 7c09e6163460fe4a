#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {
// The width and height a PNG's header gives.
std::pair<int, int> PngSize(const std::string& png) {
    auto word = [&](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    return png.size() > 24 ? std::pair<int, int>{word(16), word(20)} : std::pair<int, int>{0, 0};
}
}  // namespace

// The home room on a 19.5:9 phone, driven as a player would: its bars at the screen's edges, the
// picture as tall as the phone, and a finger on the settings button where it is drawn opens them.
TEST(TallScreenTest, TheHomeRoomFillsATallPhoneAndAFingerFindsItsBars) {
    GameProcess game;
    auto run = game.Run({"--scene", "MyMainMenu"},
                        "screen 390 844\n"
                        "frames 3\n"
                        "get SettingsBtn\n"
                        "get PlayBtn\n"
                        "shot " +
                            game.Dir() + "/tall.png\n" + "screen 0 844\n");
    ASSERT_EQ(run.replies.size(), 6u) << run.output;
    EXPECT_EQ(run.replies[0]["width"], 1080.0);
    EXPECT_EQ(run.replies[0]["height"], 2337.0);
    const float margin = run.replies[0]["topMargin"];
    // The top bar as far from the screen's top as it was from the core's, the bottom one likewise.
    EXPECT_NEAR(run.replies[2]["screen"][1].get<float>(), 960 - 860, 1);
    EXPECT_NEAR(2337 - run.replies[3]["screen"][1].get<float>(), 960 - 800, 1);
    EXPECT_GT(margin, 200);
    EXPECT_EQ(PngSize(game.ReadFile("tall.png")), (std::pair<int, int>{1080, 2337}));
    EXPECT_FALSE(run.replies[5]["ok"]) << "a view of no width is refused";

    const float x = run.replies[2]["screen"][0], y = run.replies[2]["screen"][1];
    auto touched =
        game.Run({"--scene", "MyMainMenu"}, "screen 390 844\nframes 3\npointer down " + std::to_string(x) + " " +
                                                std::to_string(y) + "\npointer up\nframes 30\nget SettingsPanel\n");
    ASSERT_EQ(touched.exitCode, 0) << touched.output;
    EXPECT_TRUE(touched.replies.back()["activeInHierarchy"]) << "the finger on the settings button opens them";
}
