#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameProcess.h"

// Under a file-size limit (a player's `ulimit -f`) a save larger than the limit
// fails as on a full disk: the game plays on, says so, and the old save stays
// whole with nothing half written beside it. The limit's signal keeps its default
// here, as in a player's shell.
TEST(SizeLimit, ASaveOverTheLimitFailsAndTheGamePlaysOn) {
    GameProcess game;
    auto first = game.Run({"--scene", "ModeSelection"}, "frames 1\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string before = game.ReadFile("data/SavedGame.json");
    ASSERT_GT(before.size(), 1024u);

    game.LimitFileSize(1024);  // the preferences and the log fit, the save does not
    auto limited = game.Run({"--scene", "ModeSelection"},
                            "frames 1\ntap /ModeSelectionRoot/modePanel/IndianCard\nframes 1\nscene\n");
    EXPECT_EQ(limited.exitCode, 0) << limited.output;
    ASSERT_EQ(limited.replies.size(), 4u) << limited.output;
    EXPECT_EQ(limited.replies[3]["scene"], "ModeSelection");
    EXPECT_NE(limited.output.find("progress not saved, kept in memory"), std::string::npos) << limited.output;
    EXPECT_EQ(game.ReadFile("data/SavedGame.json"), before);
    for (auto& entry : std::filesystem::directory_iterator(game.DataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}
