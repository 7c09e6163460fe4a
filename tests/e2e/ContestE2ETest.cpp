/*
 * Plays contests in the running game through driver scripts, then checks the replies and the save
 * file. Each script line yields one reply, and the tests pick replies by line number counted from
 * 0, so adding or removing a line shifts every index after it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {
struct ModeRun {
    const char* scene;
    const char* record;  // the mode's lock record in the save file
    // The number Indian_Game_SelectCategory takes to open the earrings, which must be open before
    // EarringsItem1 is tapped.
    int earringsButton;
    const char* leave;  // the result panel's way out
};

// The record can't be built from the scene name: one starts in lower case, and RedCarpetStyle
// keeps its locks under the runway's record.
const ModeRun kRuns[] = {
    {"IndianWeddingModeOne", "IndianWeddingModeOneItems", 4, "Indian_Game_Back"},
    {"IndianStylishSareeModeTwo", "indianStylishSareeModeTwoItems", 4, "Indian_Game_Next"},
    {"IndianStreetModeThree", "IndianStreetModeThreeItems", 4, "Indian_Game_Back"},
    {"IndianMuslimGirlsModeFour", "IndianMuslimGirlsModeFourItems", 4, "Indian_Game_Next"},
    {"RedCarpetStyle", "IndianRunwayModeFiveItems", 5, "Indian_Game_Back"},
};

class ContestEndToEnd : public ::testing::TestWithParam<ModeRun> {};
}  // namespace

// Opening panel, styling (an earring and eight category presses make ten
// actions), preview, submit, the judgement, the result and back to the picker.
TEST_P(ContestEndToEnd, PlaysFromItsSceneToTheResultAndBackToThePicker) {
    const ModeRun& run = GetParam();
    std::string script = "tap-op Indian_Game_StartPlaying\nwait 3.2\n";
    script += "tap-op Indian_Game_SelectCategory " + std::to_string(run.earringsButton) + "\ntap EarringsItem1\n";
    for (int b = 0; b < 8; ++b) script += "tap-op Indian_Game_SelectCategory " + std::to_string(b) + "\n";
    script +=
        "tap-op Indian_Game_Preview\n"
        "until-active previewPanel 2\n"
        "tap SubmitButton\n"
        "until-active levelComplete 30\n"
        "get rewardCoins\n"
        "get playerScore\n"
        "tap-op " +
        std::string(run.leave) +
        "\n"
        "until-scene MyLevelSelection 5\n";
    GameProcess game;
    auto result = game.Run({"--scene", run.scene}, script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // Two opening lines, ten actions (2 to 11) and eight closing lines make 20, which puts
    // rewardCoins at 16 and playerScore at 17.
    ASSERT_EQ(result.replies.size(), 20u) << result.output;
    EXPECT_EQ(result.replies[17]["text"], "Score : 26");  // 6 + 10 + 10 against the opponent's
    EXPECT_EQ(result.replies[16]["text"], "520");

    // With exceptions turned off, unreadable text parses to a discarded value, which the is_object
    // check then reports.
    auto save = nlohmann::json::parse(game.ReadFile("data/SavedGame.json"), nullptr, false);
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save["Coins"], 100000 + 520);
    const auto& record = save[run.record];
    EXPECT_EQ(record["DressLock"].size(), 10u);  // every category holds ten items
    EXPECT_EQ(record["EarringsLock"].size(), 10u);
    EXPECT_EQ(record["EarringsLock"][0], false);
    EXPECT_EQ(record["HairLock"][2], true);  // a coin item nobody bought
    // This mode keeps an empty MathPattiLock but has no DupattaLock key. The second is asked with
    // contains, as [] on a const object needs the key to exist.
    if (std::string(run.scene) == "IndianMuslimGirlsModeFour") {
        EXPECT_TRUE(record["MathPattiLock"].empty());
        EXPECT_FALSE(record.contains("DupattaLock"));
    }
}

INSTANTIATE_TEST_SUITE_P(ContestEveryMode, ContestEndToEnd, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(ContestPickerEndToEnd, EachVisitLoadsTheNextModeOfTheRotation) {
    // Both visits share one GameProcess, because the second must carry on from the LoadMode the
    // first one stored.
    GameProcess game;
    const std::string script =
        "until-active /MyLevelSelection/uiPanel/modePanel 6\n"
        "pref OpponentAvatar\n"
        "until-scene %s 15\n"
        "pref LoadMode\n"
        "frames 1\n"
        "get opponentAvatar_2\n";
    auto visit = [&](const std::string& mode) {
        std::string s = script;
        s.replace(s.find("%s"), 2, mode);
        return game.Run({"--scene", "MyLevelSelection"}, s);
    };
    auto first = visit("IndianWeddingModeOne");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.replies[3]["value"], 1);
    // Read in the picker before the scene changes, then compared with the contest's picture, whose
    // file number is one higher: 3 shows avatar_4.svg.
    int avatar = first.replies[1]["value"];
    EXPECT_GE(avatar, 1);
    EXPECT_EQ(first.replies[5]["sprite"], "art/avatars/avatar_" + std::to_string(avatar + 1) + ".svg");

    auto second = visit("IndianStylishSareeModeTwo");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.replies[3]["value"], 2);
}
