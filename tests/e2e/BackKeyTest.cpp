// The phone's back gesture (Escape on the desktop) as a player meets it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {
nlohmann::json Save(const GameProcess& game) {
    return nlohmann::json::parse(game.ReadFile("data/SavedGame.json"), nullptr, false);
}
}  // namespace

// Back in a contest pauses it (game time stops), back or Resume goes on, and
// Leave goes to the mode picker with nothing paid.
TEST(BackKeyTest, BackPausesAContestAndLeaveGoesToThePickerWithCoinsUnchanged) {
    GameProcess game;
    auto r = game.Run({"--scene", "IndianWeddingModeOne"},
                      "tap-op Indian_Game_StartPlaying\n"
                      "wait 1.9\n"
                      "key back\n"             // 2: the model is walking in
                      "get PausePanel\n"       // 3
                      "get PlayerCharacter\n"  // 4
                      "wait 2\n"
                      "get PlayerCharacter\n"  // 6: has not moved
                      "key back\n"             // 7: back again resumes
                      "get PausePanel\n"       // 8
                      "wait 2\n"
                      "get PlayerCharacter\n"  // 10: arrived
                      "key back\n"
                      "tap PauseSoundBtn\n"   // 12
                      "get PauseSoundOff\n"   // 13
                      "tap PauseResumeBtn\n"  // 14
                      "get PausePanel\n"      // 15
                      "key back\n"
                      "tap PauseLeaveBtn\n"
                      "until-scene MyLevelSelection 5\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_EQ(r.replies.size(), 19u) << r.output;
    EXPECT_EQ(r.replies[3]["activeInHierarchy"], true);
    EXPECT_EQ(r.replies[6]["position"], r.replies[4]["position"]);
    EXPECT_EQ(r.replies[8]["activeInHierarchy"], false);
    EXPECT_NE(r.replies[10]["position"], r.replies[4]["position"]);
    EXPECT_EQ(r.replies[13]["activeInHierarchy"], true);
    EXPECT_EQ(r.replies[15]["activeInHierarchy"], false);
    auto save = Save(game);
    ASSERT_TRUE(save.is_object()) << r.output;
    EXPECT_EQ(save["Coins"], 100000);
    EXPECT_EQ(save["isSound"], false);  // the same switch the settings panel shows
    EXPECT_EQ(save["isMusic"], true);
    EXPECT_NE(r.output.find("SoundOff"), std::string::npos);
}

// In the home room back asks before quitting; Stay (or back again) keeps playing.
TEST(BackKeyTest, BackInTheHomeRoomAsksBeforeQuitting) {
    GameProcess game;
    auto r = game.Run({"--scene", "MyMainMenu", "--catalogue-url", "https://127.0.0.1:1/c.json"},
                      "frames 10\n"
                      "key back\n"
                      "get ExitDialogue\n"  // 2
                      "tap StayBtn\n"
                      "get ExitDialogue\n"  // 4
                      "key back\n"
                      "key back\n"
                      "get ExitDialogue\n"  // 7
                      "wait 1\n"
                      "scene\n");  // 9
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_EQ(r.replies.size(), 10u) << r.output;
    EXPECT_EQ(r.replies[2]["activeSelf"], true);
    EXPECT_EQ(r.replies[4]["activeSelf"], false);
    EXPECT_EQ(r.replies[7]["activeSelf"], false);
    EXPECT_EQ(r.replies[9]["scene"], "MyMainMenu");
}

namespace {
struct Leaving {
    const char* scene;
    const char* to;     // the previous menu; empty: back does nothing there
    const char* panel;  // what back opens
    const char* leave;  // and the way out of it
};

constexpr const char* kPause = "PausePanel";
constexpr const char* kLeave = "tap PauseLeaveBtn";

const Leaving kLeavings[] = {
    {"IndianRunwayModeFive", "MyLevelSelection", kPause, kLeave},
    {"MyLevelSelection", "MyMainMenu", kPause, kLeave},
    {"ModeSelection", "MyMainMenu", kPause, kLeave},
    {"IndianStyle", "ModeSelection", kPause, kLeave},
    {"FashionStyle", "MyMainMenu", kPause, kLeave},
    {"MyPlayerSelection", "FashionStyle", kPause, kLeave},
    // A level has a pause panel of its own: back opens that one.
    {"QueenDressUpModeOne", "FashionStyle", "pausePanel", "tap-op MainMenu"},
    {"MyGamePlay", "MyPlayerSelection", "pausePanel", "tap-op MainMenu"},
    {"Consent", "", "", ""},
    {"MySplashScreen", "", "", ""},
};

void PrintTo(const Leaving& l, std::ostream* os) { *os << l.scene; }

class BackLeaves : public ::testing::TestWithParam<Leaving> {};
}  // namespace

TEST_P(BackLeaves, ToThePreviousMenuOrNowhere) {
    const Leaving& l = GetParam();
    GameProcess game;
    std::string to = l.to;
    auto r = game.Run({"--scene", l.scene, "--catalogue-url", "https://127.0.0.1:1/c.json"},
                      to.empty() ? "frames 5\nkey back\nframes 5\nscene\nfind PausePanel\nfind ExitDialogue\n"
                                 : "frames 5\nkey back\nuntil-active " + std::string(l.panel) + " 1\nframes 30\n" +
                                       l.leave + "\nuntil-scene " + to + " 8\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    if (to.empty()) {
        ASSERT_EQ(r.replies.size(), 6u) << r.output;
        EXPECT_EQ(r.replies[3]["scene"], l.scene);
        EXPECT_TRUE(r.replies[4]["paths"].empty());
        EXPECT_TRUE(r.replies[5]["paths"].empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BackLeaves, ::testing::ValuesIn(kLeavings),
                         [](const auto& info) { return std::string(info.param.scene); });

namespace {
struct LoadingBack {
    const char* scene;
    const char* start;  // what starts the scene's loading bar
    const char* panel;  // what back would open there
    const char* to;     // the scene the bar leads to
};

const LoadingBack kLoadingBacks[] = {
    {"MyMainMenu", "tap-op PlayBtn", "ExitDialogue", "MyLevelSelection"},
    {"FashionStyle", "tap-op SelectItem 0", "PausePanel", "QueenDressUpModeOne"},
    {"MyLevelSelection", "tap-op Menu", "PausePanel", "MyMainMenu"},
};

void PrintTo(const LoadingBack& l, std::ostream* os) { *os << l.scene; }

class BackWhileLoading : public ::testing::TestWithParam<LoadingBack> {};
}  // namespace

// Back while a loading bar fills opens nothing (its question would be left
// unanswered under the next scene) and the bar still leads on.
TEST_P(BackWhileLoading, DoesNothingAndTheSceneStillChanges) {
    const LoadingBack& l = GetParam();
    GameProcess game;
    auto r = game.Run({"--scene", l.scene, "--catalogue-url", "https://127.0.0.1:1/c.json"},
                      std::string("frames 5\n") + l.start + "\nframes 3\nkey back\nframes 3\nget " + l.panel +
                          "\nuntil-scene " + l.to + " 10\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_EQ(r.replies.size(), 7u) << r.output;
    EXPECT_EQ(r.replies[5]["activeSelf"], false) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Scenes, BackWhileLoading, ::testing::ValuesIn(kLoadingBacks),
                         [](const auto& info) { return std::string(info.param.scene); });
