/*
 * Plays scripts of driver commands in the IndianStyle scene, then checks the replies and the save
 * file the run leaves behind. Replies come in script order, one for each line, so the number in
 * replies[n] is the position of a script line counted from 0, and a line put in the middle shifts
 * the later numbers. Runs made through the same GameProcess share its save, which is how a restart
 * is tested, while a new GameProcess starts with 100000 coins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

// The dress-up menu of the Indian style, played through the driver: its
// settings switches, the daily gift and the reset.
namespace {
// Parsing with exceptions turned off makes a missing or broken save a non-object, so the result is
// -1, which no expected balance here can equal.
int CoinsInFile(const GameProcess& game) {
    auto save = nlohmann::json::parse(game.ReadFile("data/SavedGame.json"), nullptr, false);
    return save.is_object() ? save.value("Coins", -1) : -1;
}

// False stands both for a stored false and for a save that is missing, unreadable or without the
// key.
bool SoundInFile(const GameProcess& game) {
    auto save = nlohmann::json::parse(game.ReadFile("data/SavedGame.json"), nullptr, false);
    return save.is_object() && save.value("isSound", false);
}

// The reply must come from a `get` that succeeded: on a const json, operator[] does not check for
// a missing key.
double X(const nlohmann::json& reply) { return reply["position"][0].get<double>(); }

// The switch lines of a `log` reply, in order.
std::vector<std::string> SwitchLines(const nlohmann::json& reply) {
    std::vector<std::string> lines;
    for (const auto& line : reply["lines"]) {
        std::string text = line.get<std::string>();
        // Neither word contains the other, so a line that names one state adds one entry; other
        // log lines are dropped.
        for (const char* word : {"SoundOff", "SoundOn"})
            if (text.find(word) != std::string::npos) lines.push_back(word);
    }
    return lines;
}

TEST(DressUpMenuTest, QuickTapsOnASwitchFlipFromTheStoredStateToTheFullTravel) {
    GameProcess game;
    auto run = game.Run({"--scene", "IndianStyle"},
                        "frames 1\n"
                        "tap SettingsButton\n"
                        "frames 1\n"
                        "log\n"
                        // Two taps two frames (33 ms) apart: off, then on again.
                        "tap SoundBtnTrack\n"
                        "frames 2\n"
                        "tap SoundBtnTrack\n"
                        "frames 30\n"
                        "get SoundBtn\n"
                        // One tap, the panel closed mid-slide and opened again.
                        "tap SoundBtnTrack\n"
                        "frames 3\n"
                        "tap CloseButton\n"
                        "frames 1\n"
                        "tap SettingsButton\n"
                        "frames 30\n"
                        "get SoundBtn\n"
                        "log\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.replies.size(), 17u) << run.output;
    // The sound starts on. Off and on again must end at the on side, x 64, even though the second
    // tap came while the knob was still sliding.
    EXPECT_DOUBLE_EQ(X(run.replies[8]), 64);
    // The third tap turns the sound off. Closing the panel three frames into the slide must not
    // leave the knob halfway: reopened, it stands at the off side, x -64.
    EXPECT_DOUBLE_EQ(X(run.replies[15]), -64);
    // The order shows that each tap flipped the state left by the tap before it; a tap that read
    // the half-moved knob instead could repeat a word.
    EXPECT_EQ(SwitchLines(run.replies[16]), (std::vector<std::string>{"SoundOff", "SoundOn", "SoundOff"}));
    EXPECT_FALSE(SoundInFile(game));
}

// Leaving 0.3 s into the gift's count, by Back or by quitting, keeps the whole gift.
TEST(DressUpMenuTest, TheWholeGiftIsSavedWithItsClaimWhateverTheExit) {
    for (const char* exit : {"tap BackButton\nframes 2\n", ""}) {
        SCOPED_TRACE(exit);
        // A new process object for each way out, so the second pass also begins with an unclaimed
        // gift and 100000 coins.
        GameProcess game;
        auto run = game.Run({"--scene", "IndianStyle"}, std::string("frames 1\n"
                                                                    "get coinsText\n"
                                                                    "tap GiftButton\n"
                                                                    "wait 0.3\n") +
                                                            exit + "quit\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.replies[1]["text"], "100000");
        // The gift is 500 coins, and 100000 + 500 must be in the file although only 0.3 s of the
        // count was played.
        EXPECT_EQ(CoinsInFile(game), 100500);

        // The same process object reads the save just written, so this run sees the gift as taken
        // and the balance as paid.
        auto again = game.Run({"--scene", "IndianStyle"}, "frames 1\nget coinsText\nget GiftTaken\n");
        ASSERT_EQ(again.exitCode, 0) << again.output;
        EXPECT_EQ(again.replies[1]["text"], "100500");
        EXPECT_EQ(again.replies[2]["activeSelf"], true);
    }
}

TEST(DressUpMenuTest, AResetDuringTheGiftsCountStopsItAndShowsTheResetBalance) {
    GameProcess game;
    // The gift's count is still running when the reset is confirmed. The 1.5 s wait after it gives
    // a count that survived the reset time to write over the balance, which reply 7 would then
    // show.
    auto run = game.Run({"--scene", "IndianStyle"},
                        "frames 1\n"
                        "tap GiftButton\n"
                        "wait 0.3\n"
                        "tap SettingsButton\n"
                        "tap ResetButton\n"
                        "tap ConfirmResetButton\n"
                        "wait 1.5\n"
                        "get coinsText\n"
                        "get coinsAnim\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.replies.size(), 9u) << run.output;
    EXPECT_EQ(run.replies[7]["text"], "100000");
    EXPECT_EQ(run.replies[8]["activeSelf"], false);
    EXPECT_EQ(CoinsInFile(game), 100000);
}
}  // namespace
