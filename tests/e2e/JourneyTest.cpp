#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {
// Nothing listens there: the promotion strip fails at once and stays on this machine.
const std::vector<std::string> kOffline = {"--catalogue-url", "https://127.0.0.1:1/catalogue.json"};

int FirstFailure(const GameProcess::Result& r) {
    for (size_t i = 0; i < r.replies.size(); ++i)
        if (!r.replies[i].value("ok", false)) return static_cast<int>(i);
    return -1;
}
}  // namespace

// A new player's first session, as they would play it: consent, splash, the room
// cleaned and furnished, the style selection, the Indian style bought, its menu,
// the picker, a whole contest and back to the room; then a second start.
TEST(JourneyTest, FirstSessionFromConsentToAContestAndBackToTheRoom) {
    GameProcess game;
    std::string script =
        "frames 1\n"
        "tap YesButton\n"
        "until-scene MyMainMenu 6\n"
        "frames 2\n"
        "tap CleanBtn\n"
        "wait 3.5\n"
        "tap taskBtn\n"
        "tap /MainMenu/TaskManager/Card/TaskBeds/SpendBtn\n"
        "wait 2.2\n"
        "tap BedsDesign3\n"
        "frames 2\n"
        "tap newGameBtn\n"
        "until-scene ModeSelection 8\n"
        "frames 1\n"
        "tap /ModeSelectionRoot/modePanel/IndianCard\n"  // buys it
        "frames 1\n"
        "tap /ModeSelectionRoot/modePanel/IndianCard\n"  // opens it
        "until-scene IndianStyle 8\n"
        "frames 1\n"
        "tap PlayButton\n"
        "until-scene MyLevelSelection 8\n"
        "until-scene IndianWeddingModeOne 20\n"
        "tap-op Indian_Game_StartPlaying\n"
        "wait 3.2\n";
    for (int b = 0; b < 10; ++b) script += "tap-op Indian_Game_SelectCategory " + std::to_string(b) + "\n";
    script +=
        "tap-op Indian_Game_Preview\n"
        "until-active previewPanel 2\n"
        "tap SubmitButton\n"
        "until-active levelComplete 30\n"
        "get rewardCoins\n"
        "tap-op Indian_Game_Back\n"
        "until-scene MyLevelSelection 6\n"
        "tap BackButton\n"
        "until-scene MyMainMenu 6\n"
        "frames 2\n"
        "get dirtyRoom\n"
        "get Beds3\n";
    auto first = game.Run(kOffline, script);
    ASSERT_EQ(first.exitCode, 0) << "first failure at reply " << FirstFailure(first) << "\n" << first.output;
    const auto& r = first.replies;
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[r.size() - 2]["activeSelf"], false);  // the room stays clean
    EXPECT_EQ(r[r.size() - 1]["activeSelf"], true);   // and furnished

    auto save = nlohmann::json::parse(game.ReadFile("data/SavedGame.json"), nullptr, false);
    ASSERT_TRUE(save.is_object());
    int reward = std::stoi(r[r.size() - 8]["text"].get<std::string>());
    EXPECT_GT(reward, 0);
    // The Indian style cost 5000; the contest paid its reward; nothing else moved the balance.
    EXPECT_EQ(save["Coins"], 100000 - 5000 + reward);
    EXPECT_FALSE(save["Players"][1]["isLocked"].get<bool>());

    // A second start skips the consent and shows the room as it was left.
    auto second = game.Run(kOffline,
                           "until-scene MyMainMenu 6\n"
                           "frames 2\n"
                           "get dirtyRoom\n"
                           "get Beds3\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ASSERT_EQ(second.replies.size(), 4u) << second.output;
    EXPECT_EQ(second.replies[2]["activeSelf"], false);
    EXPECT_EQ(second.replies[3]["activeSelf"], true);
}
