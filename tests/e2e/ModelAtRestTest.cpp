#include <gtest/gtest.h>

#include <string>

#include "e2e/LookbookScript.h"
#include "support/GameProcess.h"

using namespace lookbook_script;

namespace {
// The kept picture of the wedding look, judged after the player lingered `linger` seconds.
std::string KeptPicture(const std::string& linger) {
    DriverScript s;
    StyleTheWeddingLook(s);
    s.Add("wait " + linger);
    s.Add("tap SubmitButton");
    s.Add("until-active levelComplete 30");
    GameProcess game;
    auto contest = game.Run({"--scene", "IndianWeddingModeOne"}, s.text);
    EXPECT_EQ(contest.exitCode, 0) << contest.output;
    auto book = ReadJson(game, "data/Lookbook.json");
    if (!book.is_object() || book["looks"].size() != 1) {
        ADD_FAILURE() << "no look kept after " << linger << " s\n" << contest.output;
        return "";
    }
    return game.ReadFile("data/LookbookPictures/" + book["looks"][0]["picture"].get<std::string>());
}
}  // namespace

// The model breathes, blinks and poses as the winner, but the look's picture is taken
// at rest: the same picture whenever the player submits.
TEST(ModelAtRestTest, TheKeptPictureIsTheSameWhateverTheIdleMotionWasDoing) {
    std::string soon = KeptPicture("0.1");
    std::string later = KeptPicture("1.9");  // another breath, a blink and a sway apart
    ASSERT_GT(soon.size(), 24u);
    EXPECT_TRUE(soon == later) << "the two pictures differ";
}
