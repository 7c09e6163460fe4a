// The preview, the photo view and the result panel, tapped through as a player
// does, in the wedding contest.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e/ContestScript.h"
#include "support/GameProcess.h"

namespace {
const std::vector<std::string> kScene = {"--scene", "IndianWeddingModeOne"};

GameProcess::Result Play(GameProcess& game, const DriverScript& s) { return PlayScript(game, kScene, s); }

// Styled, Done, the camera: the photo view is open.
void ToThePhotoView(DriverScript& s) {
    StyleTenActions(s);
    s.Add("tap PreviewButton");
    s.Add("until-active previewPanel 2");
    s.Add("tap CameraButton");
    s.Add("until-active SS_Panel 2");
}

int SavedCoins(const GameProcess& game) {
    auto save = nlohmann::json::parse(game.ReadFile("data/SavedGame.json"), nullptr, false);
    return save.is_object() ? save.value("Coins", -1) : -1;
}
}  // namespace

// Done, the camera, Save, Save again half a second later, Submit as soon as the
// preview is back: the second save's follow-up must not bring the preview back
// during the countdown, and a second Submit must not judge the look again.
TEST(ContestPreviewEndToEnd, TwoSavesThenSubmitJudgeTheLookOnce) {
    DriverScript s;
    ToThePhotoView(s);
    s.Add("tap SaveButton");
    s.Add("wait 0.5");
    s.Add("tap SaveButton");
    s.Add("until-active previewPanel 2");
    s.Add("tap SubmitButton");
    s.Add("wait 0.6");
    size_t previewInCountdown = s.Add("get previewPanel");
    size_t photoInCountdown = s.Add("get SS_Panel");
    s.Add("wait 5");
    s.Add("call /IndianWeddingModeOne Indian_Game_Submit");  // the second Submit
    s.Add("until-active levelComplete 30");
    s.Add("wait 3");
    size_t score = s.Add("get playerScore");
    size_t reward = s.Add("get rewardCoins");

    GameProcess game;
    auto result = Play(game, s);
    EXPECT_EQ(result.replies[previewInCountdown]["activeSelf"], false);
    EXPECT_EQ(result.replies[photoInCountdown]["activeSelf"], false);
    EXPECT_EQ(result.replies[score]["text"], "Score : 26");
    EXPECT_EQ(result.replies[reward]["text"], "520");
    EXPECT_EQ(SavedCoins(game), 100000 + 520);
}

struct CloseCase {
    const char* then;  // the preview's button tapped after the photo view's Close
    bool stylingBarShown;
};

class ClosedPhotoView : public ::testing::TestWithParam<CloseCase> {};

// Save, the photo view's Close, then Submit or Restyle: the save's follow-up
// finds the photo view closed and leaves the screen as it is.
TEST_P(ClosedPhotoView, SaveThenCloseLeavesThePreviewToItsButtons) {
    DriverScript s;
    ToThePhotoView(s);
    s.Add("tap SaveButton");
    s.Add("tap /IndianWeddingModeOne/SS_Panel/CloseButton");
    s.Add(std::string("tap ") + GetParam().then);
    s.Add("wait 1");
    size_t preview = s.Add("get previewPanel");
    size_t bar = s.Add("get AllScrollers");

    GameProcess game;
    auto result = Play(game, s);
    EXPECT_EQ(result.replies[preview]["activeSelf"], false);
    EXPECT_EQ(result.replies[bar]["activeSelf"], GetParam().stylingBarShown);
}

INSTANTIATE_TEST_SUITE_P(ContestPreview, ClosedPhotoView,
                         ::testing::Values(CloseCase{"SubmitButton", false}, CloseCase{"RestyleButton", true}),
                         [](const auto& info) { return std::string(info.param.then); });

// Submit a fifth of a second after Done: the step aside replaces the preview's
// one-second move, so the model stands aside before the rival walks in.
TEST(ContestPreviewEndToEnd, SubmitRightAfterDoneStepsTheModelAside) {
    DriverScript s;
    StyleTenActions(s);
    s.Add("tap PreviewButton");
    s.Add("wait 0.2");
    s.Add("tap SubmitButton");
    s.Add("wait 1.5");
    size_t model = s.Add("get PlayerCharacter");

    GameProcess game;
    auto result = Play(game, s);
    EXPECT_EQ(result.replies[model]["position"], nlohmann::json::parse("[-400, -50, 500]"));
}

// Two watched "x2 Coins" videos: the panel shows all the contest has paid.
TEST(ContestPreviewEndToEnd, EachDoublingShowsAllTheContestPaid) {
    DriverScript s;
    StyleTenActions(s);
    s.Add("tap PreviewButton");
    s.Add("until-active previewPanel 2");
    s.Add("tap SubmitButton");
    s.Add("until-active levelComplete 30");
    std::vector<size_t> shown = {s.Add("get rewardCoins")};
    s.Add("ads ready yes");
    for (int video = 0; video < 2; ++video) {
        s.Add("ads next complete");
        s.Add("tap DoubleButton");
        s.Add("wait 0.5");
        shown.push_back(s.Add("get rewardCoins"));
    }

    GameProcess game;
    auto result = Play(game, s);
    const char* paid[] = {"520", "1040", "1560"};  // 26 points: 520, then 520 again per video
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(result.replies[shown[i]]["text"], paid[i]) << i;
    EXPECT_EQ(SavedCoins(game), 100000 + 1560);
}

// A save says where the picture went, and the result panel says who won and by
// how much (the rival's score is random, so the line is checked against both).
TEST(ContestPreviewEndToEnd, TheSaveAndTheVerdictAreSaidInWords) {
    DriverScript s;
    ToThePhotoView(s);
    s.Add("tap SaveButton");
    size_t notice = s.Add("get /NoticeOverlay/Text");
    s.Add("until-active previewPanel 2");
    s.Add("tap SubmitButton");
    s.Add("until-active levelComplete 30");
    size_t winner = s.Add("get resultWinner");
    size_t scores = s.Add("get resultScores");
    size_t mine = s.Add("get playerScore");
    size_t theirs = s.Add("get opponentScore");

    GameProcess game;
    auto result = Play(game, s);
    EXPECT_EQ(result.replies[notice]["text"], "Saved to your pictures");
    auto number = [](const nlohmann::json& reply) {  // "Score : 26"
        std::string t = reply.value("text", "");
        return std::atoi(t.substr(t.find(':') + 1).c_str());
    };
    int me = number(result.replies[mine]), rival = number(result.replies[theirs]);
    EXPECT_EQ(result.replies[winner]["text"], me >= rival ? "You win!" : "Your rival wins");
    EXPECT_EQ(result.replies[scores]["text"],
              "You " + std::to_string(me) + "  \xC2\xB7  Rival " + std::to_string(rival));
}
