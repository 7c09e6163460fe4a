#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

// The one settings panel and the one pause panel, played through the driver as a player
// would: the volume sliders under a finger, kept for the next start, and the levels' pause
// with the sound and music switches every other pause has.
namespace {
struct Place {
    const char* scene;
    const char* openSettings;
    const char* card;       // the settings panel's card, by path
    const char* backOpens;  // what back opens when no panel is open
};
void PrintTo(const Place& p, std::ostream* os) { *os << p.scene; }

class SettingsPanelTest : public ::testing::TestWithParam<Place> {
protected:
    std::string Open() const { return std::string("frames 10\ntap ") + GetParam().openSettings + "\nwait 1\n"; }
    // `get` of a part of the card's row.
    std::string Get(const std::string& part) const { return "get " + std::string(GetParam().card) + "/" + part + "\n"; }
    GameProcess game;
};

std::string Point(const char* kind, float x, float y) {
    return std::string("pointer ") + kind + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
}  // namespace

TEST_P(SettingsPanelTest, AFingerSetsTheVolumesWhichAreKeptInThePreferencesForTheNextStart) {
    auto where = game.Run({"--scene", GetParam().scene}, Open() + "get MusicVolume\nget SoundVolume\n");
    ASSERT_EQ(where.exitCode, 0) << where.output;
    const float x = where.replies[3]["screen"][0].get<float>(), y = where.replies[3]["screen"][1].get<float>();
    const float soundY = where.replies[4]["screen"][1].get<float>();

    // The music slider is 460 px long: down at a quarter, carried to 60 %, let go; the sound
    // slider tapped at its very left end.
    auto set = game.Run({"--scene", GetParam().scene},
                        Open() + Point("down", x - 115, y) + Point("move", x + 46, y) + Point("up", x + 46, y) +
                            Point("down", x - 229, soundY) + Point("up", x - 229, soundY) +
                            "pref MusicVolume\npref SoundVolume\n" + Get("MusicVolumeRow/MusicVolume/Thumb"));
    ASSERT_EQ(set.exitCode, 0) << set.output;
    ASSERT_EQ(set.replies.size(), 11u) << set.output;
    EXPECT_EQ(set.replies[8]["value"], 60);
    EXPECT_EQ(set.replies[9]["value"], 0);
    EXPECT_TRUE(set.replies[9]["present"].get<bool>());
    EXPECT_NEAR(set.replies[10]["position"][0].get<float>(), 46, 0.5);
    // The preferences keep them, not the save file, whose switches keep their meaning.
    auto save = nlohmann::json::parse(game.ReadFile("data/SavedGame.json"), nullptr, false);
    if (save.is_object()) {
        EXPECT_TRUE(save.value("isSound", false));
        EXPECT_TRUE(save.value("isMusic", false));
        EXPECT_EQ(save.dump().find("Volume"), std::string::npos);
    }

    auto again = game.Run({"--scene", GetParam().scene},
                          Open() + Get("MusicVolumeRow/MusicVolume/Thumb") + Get("SoundVolumeRow/SoundVolume/Fill"));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NEAR(again.replies[3]["position"][0].get<float>(), 46, 0.5);
    EXPECT_FLOAT_EQ(again.replies[4]["fill"].get<float>(), 0);
}

TEST_P(SettingsPanelTest, ReducedMotionIsSwitchedThereAndKept) {
    const char* kLabel = "ReducedMotionRow/ReducedMotionButton/Label";
    auto run = game.Run({"--scene", GetParam().scene},
                        Open() + Get(kLabel) + "tap ReducedMotionButton\n" + Get(kLabel) + "pref ReducedMotion\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.replies[3]["text"], "OFF");  // the desktop has no wish of its own
    EXPECT_EQ(run.replies[5]["text"], "ON");
    EXPECT_EQ(run.replies[6]["value"], 1);
    auto again = game.Run({"--scene", GetParam().scene}, Open() + Get(kLabel));
    EXPECT_EQ(again.replies[3]["text"], "ON");
}

TEST_P(SettingsPanelTest, BackClosesTheSettingsBeforeAnythingElse) {
    const std::string card = GetParam().card, panel = card.substr(0, card.rfind('/'));
    auto run = game.Run({"--scene", GetParam().scene},
                        Open() + "key back\nframes 5\nget " + panel + "\nget " + GetParam().backOpens + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.replies.size(), 7u) << run.output;
    EXPECT_FALSE(run.replies[5]["activeSelf"].get<bool>());
    EXPECT_FALSE(run.replies[6]["activeSelf"].get<bool>())
        << "the same press does not go on to " << GetParam().backOpens;
}

INSTANTIATE_TEST_SUITE_P(
    BothMenus, SettingsPanelTest,
    ::testing::Values(Place{"IndianStyle", "SettingsButton", "/IndianStyleRoot/settingsPanel/Card", "PausePanel"},
                      Place{"MyMainMenu", "SettingsBtn", "/MainMenu/SettingsPanel/Card", "ExitDialogue"}));

TEST(PausePanelTest, TheLevelsPauseHasTheSoundAndMusicSwitches) {
    GameProcess game;
    auto run = game.Run({"--scene", "BeachDressupModeThree"},
                        "wait 1.5\n"
                        "until-active instructionPanel 2\n"
                        "tap-op StartPlaying\n"
                        "wait 1\n"
                        "tap pauseBtn\n"
                        "wait 0.5\n"
                        "get PauseSoundOn\n"
                        "tap PauseSoundBtn\n"
                        "get PauseSoundOff\n"
                        "tap PauseMusicBtn\n"
                        "get PauseMusicOff\n"
                        "tap ResumeButton\n"
                        "get pausePanel\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.replies.size(), 13u) << run.output;
    EXPECT_TRUE(run.replies[6]["activeInHierarchy"].get<bool>());
    EXPECT_TRUE(run.replies[8]["activeSelf"].get<bool>());
    EXPECT_TRUE(run.replies[10]["activeSelf"].get<bool>());
    EXPECT_FALSE(run.replies[12]["activeSelf"].get<bool>());
    // The same switches as the settings': the save record's.
    auto save = nlohmann::json::parse(game.ReadFile("data/SavedGame.json"), nullptr, false);
    ASSERT_TRUE(save.is_object());
    EXPECT_FALSE(save.value("isSound", true));
    EXPECT_FALSE(save.value("isMusic", true));
}
