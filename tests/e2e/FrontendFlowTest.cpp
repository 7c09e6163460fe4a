/*
 * Plays the way from the first start to a chosen style, in several runs of the game that share one
 * data folder. The first run answers the consent question, the next earns coins and buys a style,
 * and the later ones check that both were kept. Because the balance and the unlocks carry over,
 * the order of the runs matters. Where a scene may not be registered, the script asks SceneManager
 * first and waits a fixed time instead.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "support/GameProcess.h"

namespace {
// The index of the first reply that failed, or -1.
int FirstFailure(const GameProcess::Result& r) {
    // A reply without an "ok" field counts as failed.
    for (size_t i = 0; i < r.replies.size(); ++i)
        if (!r.replies[i].value("ok", false)) return static_cast<int>(i);
    return -1;
}

// Both cards have a child named coinSlot, so full paths are needed to tell the two price badges
// apart.
const char* const kIndianCard = "/ModeSelectionRoot/modePanel/IndianCard";
const char* const kRedCarpetCard = "/ModeSelectionRoot/modePanel/RedCarpetCard";

TEST(FrontendFlowTest, FirstStartThroughConsentSplashAndStylesToTheMenusPlay) {
    GameProcess game;
    // until-scene would fail the run if the scene were not registered. Both alternatives below add
    // exactly one line, so the reply positions hold either way.
    bool hasMainMenu = SceneManager::Exists("MyMainMenu");
    auto first = game.Run({}, std::string("scene\n"
                                          "frames 1\n"
                                          "get dialog\n"
                                          "pref IsFirstTime\n"
                                          "tap YesButton\n"
                                          "until-scene MySplashScreen 2\n"
                                          "wait 1.5\n"
                                          "get fillBar\n") +
                                  (hasMainMenu ? "until-scene MyMainMenu 3\n" : "wait 3\n") + "pref IsFirstTime\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(first.replies.size(), 10u) << first.output;
    EXPECT_EQ(first.replies[0]["scene"], "Consent");
    EXPECT_EQ(first.replies[2]["activeSelf"], true);
    EXPECT_EQ(first.replies[3]["value"], 0);
    // The value 0 alone could be a default; "present" shows that the preference was really stored.
    EXPECT_EQ(first.replies[3]["present"], true);
    // Half full after 1.5 seconds means a bar that takes about three seconds, which fits the three
    // seconds allowed for the menu to open.
    EXPECT_NEAR(first.replies[7]["fill"].get<double>(), 0.5, 0.05);
    // Despite its name, the preference turns to 1 once consent is given, and 0 means that the
    // question is still open.
    EXPECT_EQ(first.replies[9]["value"], 1);
    EXPECT_NE(game.ReadFile("data/SavedGame.json").find("\"Coins\": 100000"), std::string::npos);

    // The home room's button to the styles belongs to the room; the style selection is opened directly.
    bool hasLevelSelection = SceneManager::Exists("MyLevelSelection");
    // "ads next close" holds for one video, so the second tap on FreeCoinsButton plays to the end
    // and pays 3000. The first tap on the Indian card buys it for 5000, 103000 - 5000 = 98000, and
    // the second one opens it. PlayBtn is called again 30 frames after the tap on PlayButton: a
    // bar that kept running stands near 31/240, about 0.13, while a restarted one would be close
    // to zero.
    auto styles = game.Run({"--scene", "ModeSelection"},
                           std::string("frames 1\n") + "get " + kIndianCard +
                               "/coinSlot\n"
                               "get " +
                               kRedCarpetCard +
                               "/coinSlot\n"
                               "ads ready yes\n"
                               "ads next close\n"
                               "tap FreeCoinsButton\n"
                               "frames 2\n"
                               "get totalCoins\n"
                               "tap FreeCoinsButton\n"
                               "frames 2\n"
                               "get totalCoins\n"
                               "tap " +
                               kIndianCard +
                               "\n"
                               "frames 1\n"
                               "get " +
                               kIndianCard +
                               "/coinSlot\n"
                               "get totalCoins\n"
                               "tap " +
                               kIndianCard +
                               "\n"
                               "until-scene IndianStyle 6\n"
                               "frames 1\n"
                               "tap PlayButton\n"
                               "frames 30\n"
                               "call IndianStyleRoot PlayBtn\n"
                               "get fillBar\n" +
                               (hasLevelSelection ? "until-scene MyLevelSelection 6\n" : "wait 5\n") + "scene\n");
    ASSERT_EQ(styles.exitCode, 0) << styles.output;
    ASSERT_EQ(styles.replies.size(), 24u) << styles.output;
    EXPECT_EQ(styles.replies[1]["activeSelf"], true);    // Indian: price badge
    EXPECT_EQ(styles.replies[2]["activeSelf"], true);    // red carpet: price badge
    EXPECT_EQ(styles.replies[7]["text"], "100000");      // free-coins video closed early: nothing paid
    EXPECT_EQ(styles.replies[10]["text"], "103000");     // watched to the end: paid
    EXPECT_EQ(styles.replies[13]["activeSelf"], false);  // bought
    EXPECT_EQ(styles.replies[14]["text"], "98000");
    // The second press did not start the bar again.
    EXPECT_NEAR(styles.replies[21]["fill"].get<double>(), 31.0 / 240, 0.02);
    EXPECT_EQ(styles.replies[23]["scene"], hasLevelSelection ? "MyLevelSelection" : "IndianStyle");

    // A restart: the consent is remembered and the unlocks are kept.
    auto again = game.Run({}, "frames 1\nscene\n");
    // Started without --scene, as a player would, so the game itself picks the first scene from
    // the stored consent.
    ASSERT_EQ(again.exitCode, 0) << again.output;
    ASSERT_EQ(again.replies.size(), 2u) << again.output;
    EXPECT_EQ(again.replies[1]["scene"], "MySplashScreen");
    auto kept = game.Run({"--scene", "ModeSelection"}, std::string("frames 1\n") + "get " + kIndianCard +
                                                           "/coinSlot\n"
                                                           "get " +
                                                           kRedCarpetCard +
                                                           "/coinSlot\n"
                                                           "get totalCoins\n");
    ASSERT_EQ(kept.exitCode, 0) << kept.output;
    ASSERT_EQ(kept.replies.size(), 4u) << kept.output;
    EXPECT_EQ(kept.replies[1]["activeSelf"], false);
    EXPECT_EQ(kept.replies[2]["activeSelf"], true);  // not bought: still for sale
    EXPECT_EQ(kept.replies[3]["text"], "98000");
    // Reports the position of a failed line, which the exit code alone does not tell.
    EXPECT_EQ(FirstFailure(kept), -1);
}

TEST(FrontendFlowTest, DeclinedConsentIsAskedAgain) {
    GameProcess game;
    auto first = game.Run({}, "frames 1\ntap NoButton\nuntil-scene MySplashScreen 2\npref IsFirstTime\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // Declining still leads on to the splash screen, but the stored 0 brings the question back at
    // the next start.
    EXPECT_EQ(first.replies[3]["value"], 0);
    auto again = game.Run({}, "frames 1\nscene\nget dialog\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.replies[1]["scene"], "Consent");
    EXPECT_EQ(again.replies[2]["activeSelf"], true);
}
}  // namespace
