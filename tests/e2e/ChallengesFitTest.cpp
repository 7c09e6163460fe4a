#include <gtest/gtest.h>

#include <algorithm>

#include "ContestScript.h"
#include "support/GameProcess.h"

// The fashion challenges as a player meets them: the theme card leads to its own
// level with its own model, and a piece found goes on the model.
namespace {
const std::string kRail = "/GameplayRoot/Levels/Level1/Rail/Option";
const std::string kRequest = "/GameplayRoot/Levels/Level1/Request/requestPicture";

// The model the Queen card's level shows, after `before` has run on the carousel.
std::string QueenModel(const std::string& before) {
    GameProcess game;
    DriverScript s;
    s.Add("wait 0.2");
    s.text += before;
    s.lines += static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    s.Add("tap /FashionStyleRoot/Cards/Card1/PlayButton");
    s.Add("until-scene QueenDressUpModeOne 6");
    s.Add("until-active instructionPanel 2");
    const size_t model = s.Add("get /GameplayRoot/Models/#0");
    auto run = PlayScript(game, {"--scene", "FashionStyle"}, s);
    return run.replies[model].value("name", "");
}
}  // namespace

TEST(ChallengesFitTest, TheThemeCardOpensItsLevelWithItsOwnModelAfterAnotherThemeWasPlayed) {
    const std::string fresh = QueenModel("");
    ASSERT_FALSE(fresh.empty());
    // The party card was centred and played; back on the carousel the first card is centred again.
    const std::string afterParty = QueenModel(
        "tap RightButton\n"
        "wait 0.3\n"
        "tap /FashionStyleRoot/Cards/Card2/PlayButton\n"
        "until-scene PartyNightModeTwo 6\n"
        "until-active instructionPanel 2\n"
        "tap StartButton\n"
        "wait 0.5\n"
        "tap pauseBtn\n"
        "tap /GameplayRoot/pausePanel/Card/MenuButton\n"
        "until-scene FashionStyle 6\n"
        "wait 0.3\n");
    EXPECT_EQ(afterParty, fresh);
}

// The rail is shuffled by the seeded random source: the request is read in one
// run and its answer tapped in the next, from the same start.
TEST(ChallengesFitTest, APieceFoundGoesOnTheModel) {
    const std::string start = "wait 1\ntap StartButton\nwait 0.2\n";
    GameProcess look;
    DriverScript s;
    s.text = start;
    s.lines = 3;
    const size_t request = s.Add("get " + kRequest);
    std::vector<size_t> slots;
    for (int slot = 0; slot < 6; ++slot) slots.push_back(s.Add("get " + kRail + std::to_string(slot) + "/Piece"));
    const size_t before = s.Add("get /GameplayRoot/Models/#0");
    auto first = PlayScript(look, {"--scene", "BeachDressupModeThree"}, s);
    const std::string wanted = first.replies[request].value("sprite", "");
    int answer = -1;
    for (int slot = 0; slot < 6; ++slot)
        if (first.replies[slots[slot]].value("sprite", "") == wanted) answer = slot;
    ASSERT_GE(answer, 0) << first.output;
    const int layersBefore = first.replies[before].value("children", 0);

    GameProcess game;
    DriverScript pick;
    pick.text = start;
    pick.lines = 3;
    pick.Add("tap " + kRail + std::to_string(answer));
    pick.Add("frames 1");
    const size_t model = pick.Add("get /GameplayRoot/Models/#0");
    const size_t found = pick.Add("get /GameplayRoot/Models/#0/Found1");
    pick.Add("shot " + game.Dir() + "/found.png");
    auto second = PlayScript(game, {"--scene", "BeachDressupModeThree"}, pick);
    EXPECT_EQ(second.replies[model].value("children", 0), layersBefore + 1);
    EXPECT_TRUE(second.replies[found].value("activeInHierarchy", false)) << second.output;
    // A wardrobe piece is worn as it is; a beach piece by its worn copy.
    const std::string worn = second.replies[found].value("sprite", "");
    const std::string levels = "art/levels/";
    const std::string expected =
        wanted.rfind(levels, 0) == 0 ? levels + "worn_" + wanted.substr(levels.size()) : wanted;
    EXPECT_EQ(worn, expected);
}
