/*
 * Plays the home room through the driver: cleaning it, spending a star on a task, choosing
 * furniture and leaving for the style selection. Cleaning comes first, because it earns the star
 * that a task costs, and the scripts wait 3.5 s for it to finish. What the player did is read back
 * from stored values, from which objects are active and, after a second run on the same
 * GameProcess, from the room as it is rebuilt. The numbers beside the script lines are the
 * positions of their replies, counted from 0.
 */
#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {
// Nothing listens there: the promotion strip fails at once and stays on this machine.
const std::vector<std::string> kHomeArgs = {"--scene", "MyMainMenu", "--catalogue-url",
                                            "https://127.0.0.1:1/catalogue.json"};

// True for an empty list as well, so the tests also check the exit code or the number of replies.
bool Ok(const GameProcess::Result& r) {
    for (auto& reply : r.replies)
        if (!reply.value("ok", false)) return false;
    return true;
}
}  // namespace

TEST(HomeRoomTest, CleanFurnishAndFindTheRoomAsLeftAfterARestart) {
    GameProcess game;
    // The SpendBtn is tapped by its full path, because other tasks have a button of the same name.
    // The pointer is left down between the two `get` lines so that the piece is first seen in the
    // hand and then after the release.
    auto first = game.Run(kHomeArgs,
                          "frames 2\n"
                          "get dirtyRoom\n"  // 1
                          "tap CleanBtn\n"
                          "wait 3.5\n"
                          "pref RoomClean\n"    // 4
                          "pref ModelArrive\n"  // 5
                          "get dirtyRoom\n"     // 6
                          "tap taskBtn\n"
                          "tap /MainMenu/TaskManager/Card/TaskBeds/SpendBtn\n"
                          "pointer down 290 1683\n"  // the first bed's piece
                          "pointer move 520 900\n"
                          "get /MainMenu/BedsPanel/BedsDesign1/Piece\n"  // 11
                          "pointer up\n"
                          "get /MainMenu/BedsPanel/BedsDesign1/Piece\n"  // 13
                          "tap BedsDesign3\n"
                          "frames 2\n"
                          "pref Bed\n"        // 16
                          "pref ManageBed\n"  // 17
                          "get Beds3\n"       // 18
                          "get model\n"       // 19
                          "quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_TRUE(Ok(first)) << first.output;
    ASSERT_EQ(first.replies.size(), 21u) << first.output;
    EXPECT_EQ(first.replies[1]["activeSelf"], true);
    EXPECT_EQ(first.replies[4]["value"], 1);
    EXPECT_EQ(first.replies[5]["value"], 1);
    EXPECT_EQ(first.replies[6]["activeSelf"], false);
    // Held, the piece follows the finger; let go, it is back in its button.
    EXPECT_GT(first.replies[11]["position"][1].get<float>(), 700);
    // The json library compares whole and floating numbers by value, so 0 here also matches 0.0.
    EXPECT_EQ(first.replies[13]["position"], nlohmann::json::array({0, -3, 0}));
    EXPECT_EQ(first.replies[16]["value"], 1);
    // The chosen design is stored counting from 0, so BedsDesign3 gives 2.
    EXPECT_EQ(first.replies[17]["value"], 2);
    EXPECT_EQ(first.replies[18]["activeSelf"], true);
    EXPECT_EQ(first.replies[19]["position"], nlohmann::json::array({300, -300, 0}));

    // Nothing is tapped in this run: the clean room, the third bed and the model's place must come
    // from what the first run stored.
    auto second = game.Run(kHomeArgs,
                           "frames 3\n"
                           "get dirtyRoom\n"
                           "get Beds3\n"
                           "get Beds1\n"
                           "get model\n"
                           "get taskBtn\n"
                           "get newGameBtn\n"
                           "shot " +
                               game.Dir() + "/room.png\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ASSERT_EQ(second.replies.size(), 8u) << second.output;
    EXPECT_EQ(second.replies[1]["activeSelf"], false);
    EXPECT_EQ(second.replies[2]["activeSelf"], true);
    // Only the chosen bed may show; the first design must not come back beside it after a restart.
    EXPECT_EQ(second.replies[3]["activeSelf"], false);
    EXPECT_EQ(second.replies[4]["position"], nlohmann::json::array({300, -300, 0}));
    EXPECT_EQ(second.replies[5]["activeSelf"], true);
    EXPECT_EQ(second.replies[6]["activeSelf"], true);
    EXPECT_EQ(game.ReadFile("room.png").substr(1, 3), "PNG");
}

TEST(HomeRoomTest, TheNewLookButtonLeadsToTheStyleSelection) {
    GameProcess game;
    // The wait lets the cleaning finish before the button is tapped. The last line fails if the
    // style selection is not open within 2 s, and Ok then reports it.
    auto run = game.Run(kHomeArgs,
                        "tap CleanBtn\n"
                        "wait 3.5\n"
                        "tap newGameBtn\n"
                        "until-scene ModeSelection 2\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Ok(run)) << run.output;
}

TEST(HomeRoomTest, TheDesignJustChosenIsTheOneTheRoomShows) {
    GameProcess game;
    // Design 3 is chosen and then design 2 while the same panel is open, so the second choice has
    // to replace the first on screen and in the stored value.
    auto run = game.Run(kHomeArgs,
                        "tap CleanBtn\n"
                        "wait 3.5\n"
                        "tap taskBtn\n"
                        "tap /MainMenu/TaskManager/Card/TaskWalls/SpendBtn\n"
                        "tap WallsDesign3\n"
                        "frames 2\n"
                        "tap WallsDesign2\n"
                        "frames 2\n"
                        "get Walls1\n"        // 8
                        "get Walls2\n"        // 9
                        "get Walls3\n"        // 10
                        "get Walls4\n"        // 11
                        "pref ManageWalls\n"  // 12
                        "tap /MainMenu/WallsPanel/CloseBtn\n"
                        "frames 2\n"
                        "shot " +
                            game.Dir() + "/room.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(Ok(run)) << run.output;
    ASSERT_EQ(run.replies.size(), 16u) << run.output;
    // All four designs are read, because a wall left active from the earlier choice could be drawn
    // over the new one or be hidden behind it.
    EXPECT_EQ(run.replies[8]["activeSelf"], false);
    EXPECT_EQ(run.replies[9]["activeSelf"], true);
    EXPECT_EQ(run.replies[10]["activeSelf"], false);
    EXPECT_EQ(run.replies[11]["activeSelf"], false);
    // Counted from 0, so WallsDesign2 is 1; a 2 here would mean that the earlier choice was kept.
    EXPECT_EQ(run.replies[12]["value"], 1);
}

TEST(HomeRoomTest, ASpentStarStaysSpentAfterARestart) {
    GameProcess game;
    // Cleaning earns one star, and the bed task takes it: 1 before the tap, 0 after it, and the
    // bed panel opens in return.
    auto first = game.Run(kHomeArgs,
                          "tap CleanBtn\n"
                          "wait 3.5\n"
                          "get numOfStarTxt\n"  // 2
                          "tap taskBtn\n"
                          "tap /MainMenu/TaskManager/Card/TaskBeds/SpendBtn\n"
                          "frames 2\n"
                          "get numOfStarTxt\n"  // 6
                          "get BedsPanel\n"     // 7
                          "quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(first.replies.size(), 9u) << first.output;
    EXPECT_EQ(first.replies[2]["text"], "1");
    EXPECT_EQ(first.replies[6]["text"], "0");
    EXPECT_EQ(first.replies[7]["activeSelf"], true);

    // The restart must not give the star back. The sofa task is tried this time, not the beds
    // already paid for, so a refusal can only come from the empty balance.
    auto second = game.Run(kHomeArgs,
                           "frames 2\n"
                           "get numOfStarTxt\n"  // 1
                           "tap taskBtn\n"
                           "tap /MainMenu/TaskManager/Card/TaskSofas/SpendBtn\n"
                           "frames 2\n"
                           "get notEnoughStarsPanel\n"  // 5
                           "get SofasPanel\n"           // 6
                           "shot " +
                               game.Dir() + "/stars.png\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ASSERT_EQ(second.replies.size(), 8u) << second.output;
    EXPECT_EQ(second.replies[1]["text"], "0");
    // With 0 stars the notice opens and the sofa panel stays shut; the two checks together show
    // that the task was refused and not merely commented on.
    EXPECT_EQ(second.replies[5]["activeSelf"], true);
    EXPECT_EQ(second.replies[6]["activeSelf"], false);
}
