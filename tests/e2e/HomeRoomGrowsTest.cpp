/*
 * Builds scripts that clean the home room, spend stars on its tasks and drag its furniture, then
 * checks the replies and the files on disk. A test seeds the star count if it needs a certain one,
 * queues its commands through the helpers, and keeps the index that Add returns for each reply it
 * will check. Nothing runs until PlayScript is called. Further scripts on the same GameProcess act
 * as a restart: they find the room already cleaned and leave out that step.
 */
#include <gtest/gtest.h>

#include "ContestScript.h"
#include "support/GameProcess.h"

// The room after it is cleaned: tasks that tick, a second visit to a task that
// costs nothing, furniture that moves, and the second room at the end.
namespace {
// The catalogue address is a loopback one, so the runs do not depend on a network.
const std::vector<std::string> kHomeArgs = {"--scene", "MyMainMenu", "--catalogue-url",
                                            "https://127.0.0.1:1/catalogue.json"};
// The order is the order of the tasks: the pointer moves from Walls to Windows, and the door test
// leaves the last entry for the end. The names are also parts of object names, as in BedsPanel,
// BedsDesign1 and TaskBeds, so a changed spelling breaks the paths.
const std::vector<std::string> kFirstRoom = {"Walls", "Windows", "Curtain", "Walldecoration", "Rugs", "Sofas", "Beds"};
const std::vector<std::string> kSecondRoom = {"Mirrors", "Wardrobes", "Lamps", "Plants"};

std::string Row(const std::string& category) { return "/MainMenu/TaskManager/Card/Task" + category; }

// Replaces the whole save file with one that holds just the star count; the preferences file is
// left alone. It must be called before a run starts, or between two runs.
void WriteStars(GameProcess& game, int stars) {
    std::ofstream(game.DataDir() + "/SavedGame.json") << "{\"Star\": " << stars << "}";
}

void Clean(DriverScript& s) {
    s.Add("tap CleanBtn");
    // The cleaning has to finish before the task button can be used.
    s.Add("wait 3.5");
}

// Opens the task panel, starts the task and picks a design; the star's routine
// closes the panel after two seconds, so it is waited out before the next task.
void DoTask(DriverScript& s, const std::string& category, int design) {
    s.Add("tap taskBtn");
    s.Add("tap " + Row(category) + "/SpendBtn");
    s.Add("tap " + category + "Design" + std::to_string(design));
    s.Add("frames 2");
    // Several panels have a CloseBtn, so the full path picks the one of this category.
    s.Add("tap /MainMenu/" + category + "Panel/CloseBtn");
    s.Add("wait 2.2");
}

// A missing field reads as inactive. PlayScript separately expects exit code 0, so an object that
// could not be found does not pass for a hidden one.
bool Active(const nlohmann::json& reply) { return reply.value("activeInHierarchy", false); }
}  // namespace

// The single star pays for Beds and leaves 0, so the second visit can open the sheet only if it is
// free. The Sofas row, still undone, shows that the tick belongs to one task and not to the whole
// panel.
TEST(HomeRoomGrowsTest, AFinishedTaskTicksAndChangingItsDesignCostsNoSecondStar) {
    GameProcess game;
    WriteStars(game, 1);
    DriverScript s;
    Clean(s);
    DoTask(s, "Beds", 1);
    s.Add("tap taskBtn");
    s.Add("frames 1");
    const size_t tick = s.Add("get " + Row("Beds") + "/Tick");
    const size_t free = s.Add("get " + Row("Beds") + "/SpendBtn/Free");
    const size_t cost = s.Add("get " + Row("Beds") + "/SpendBtn/Cost");
    const size_t otherTick = s.Add("get " + Row("Sofas") + "/Tick");
    s.Add("tap " + Row("Beds") + "/SpendBtn");
    s.Add("frames 2");
    const size_t sheet = s.Add("get BedsPanel");
    const size_t refused = s.Add("get notEnoughStarsPanel");
    s.Add("tap BedsDesign3");
    s.Add("frames 2");
    const size_t stars = s.Add("get numOfStarTxt");
    const size_t choice = s.Add("pref ManageBed");
    const size_t bed = s.Add("get Beds3");
    auto run = PlayScript(game, kHomeArgs, s);
    EXPECT_TRUE(Active(run.replies[tick]));
    EXPECT_TRUE(Active(run.replies[free]));
    EXPECT_FALSE(Active(run.replies[cost]));
    EXPECT_FALSE(Active(run.replies[otherTick]));
    EXPECT_TRUE(Active(run.replies[sheet])) << run.output;
    EXPECT_FALSE(Active(run.replies[refused]));
    EXPECT_EQ(run.replies[stars]["text"], "0");
    // Designs count from 1 in the object names but from 0 in the preference: BedsDesign3 is stored
    // as 2 and shows Beds3.
    EXPECT_EQ(run.replies[choice]["value"], 2);
    EXPECT_TRUE(Active(run.replies[bed]));

    // Paid for once is paid for good, also when the sheet was closed with nothing chosen.
    WriteStars(game, 1);
    // This run spends the new star on Sofas and closes the sheet without a design. The next run
    // then has no star left, so the sheet opening without the refusal proves that the payment
    // itself was stored.
    DriverScript again;
    again.Add("frames 2");
    again.Add("tap taskBtn");
    again.Add("tap " + Row("Sofas") + "/SpendBtn");
    again.Add("tap /MainMenu/SofasPanel/CloseBtn");
    again.Add("wait 2.2");
    again.Add("quit");
    PlayScript(game, kHomeArgs, again);
    DriverScript later;
    later.Add("frames 2");
    later.Add("tap taskBtn");
    later.Add("tap " + Row("Sofas") + "/SpendBtn");
    later.Add("frames 2");
    const size_t sofas = later.Add("get SofasPanel");
    const size_t none = later.Add("get notEnoughStarsPanel");
    auto last = PlayScript(game, kHomeArgs, later);
    EXPECT_TRUE(Active(last.replies[sofas])) << last.output;
    EXPECT_FALSE(Active(last.replies[none]));
}

// There are two kinds of pointer: one on the task button while a task is open, and one inside the
// panel on the first unfinished row. Finishing Walls must move the second kind to Windows.
TEST(HomeRoomGrowsTest, TheNextTaskIsAlwaysPointedAt) {
    GameProcess game;
    WriteStars(game, 5);
    DriverScript s;
    Clean(s);
    const size_t onButton = s.Add("get taskPointer");
    s.Add("tap taskBtn");
    s.Add("frames 1");
    const size_t first = s.Add("get " + Row("Walls") + "/Pointer");
    const size_t second = s.Add("get " + Row("Windows") + "/Pointer");
    // DoTask opens the panel itself, so it is closed here first.
    s.Add("tap /MainMenu/TaskManager/Card/CloseBtn");
    DoTask(s, "Walls", 2);
    s.Add("tap taskBtn");
    s.Add("frames 1");
    const size_t doneOne = s.Add("get " + Row("Walls") + "/Pointer");
    const size_t nextOne = s.Add("get " + Row("Windows") + "/Pointer");
    auto run = PlayScript(game, kHomeArgs, s);
    EXPECT_TRUE(Active(run.replies[onButton]));
    EXPECT_TRUE(Active(run.replies[first]));
    EXPECT_FALSE(Active(run.replies[second]));
    EXPECT_FALSE(Active(run.replies[doneOne]));
    EXPECT_TRUE(Active(run.replies[nextOne]));
}

TEST(HomeRoomGrowsTest, ARoomTakenToItsEndOpensTheSecondRoomWhichKeepsItsOwnTasks) {
    GameProcess game;
    WriteStars(game, 20);
    DriverScript s;
    Clean(s);
    // The bound i + 1 < size() stops before Beds, so six of seven tasks are done when the door is
    // checked and found shut.
    for (size_t i = 0; i + 1 < kFirstRoom.size(); ++i) DoTask(s, kFirstRoom[i], 2);
    const size_t shutDoor = s.Add("get nextRoomBtn");
    DoTask(s, kFirstRoom.back(), 2);
    const size_t openDoor = s.Add("get nextRoomBtn");
    // With no task left in the first room the pointer must be gone; it returns in the second room,
    // which has open tasks.
    const size_t doneRoom = s.Add("get taskPointer");
    s.Add("tap nextRoomBtn");
    s.Add("frames 2");
    const size_t firstRoom = s.Add("get /MainMenu/Room");
    const size_t secondRoom = s.Add("get /MainMenu/SecondRoom");
    const size_t pointer = s.Add("get taskPointer");
    s.Add("tap taskBtn");
    s.Add("frames 1");
    const size_t oldRow = s.Add("get " + Row("Beds"));
    const size_t newRow = s.Add("get " + Row("Mirrors"));
    s.Add("tap /MainMenu/TaskManager/Card/CloseBtn");
    for (const std::string& category : kSecondRoom) DoTask(s, category, 3);
    const size_t stars = s.Add("get numOfStarTxt");
    s.Add("quit");
    auto run = PlayScript(game, kHomeArgs, s);
    EXPECT_FALSE(Active(run.replies[shutDoor]));
    EXPECT_TRUE(Active(run.replies[openDoor]));
    EXPECT_FALSE(Active(run.replies[doneRoom]));
    EXPECT_FALSE(Active(run.replies[firstRoom]));
    EXPECT_TRUE(Active(run.replies[secondRoom]));
    EXPECT_TRUE(Active(run.replies[pointer]));
    EXPECT_FALSE(Active(run.replies[oldRow]));
    EXPECT_TRUE(Active(run.replies[newRow]));
    // 20 stars less 7 for the first room and 4 for the second leave 9.
    EXPECT_EQ(run.replies[stars]["text"], "9");  // one star a task, eleven tasks

    // The second room comes back as it was left, and the way back leads to the first.
    DriverScript again;
    again.Add("frames 2");
    const size_t shown = again.Add("get /MainMenu/SecondRoom");
    const size_t lamp = again.Add("get Lamps3");
    const size_t otherLamp = again.Add("get Lamps1");
    again.Add("tap backRoomBtn");
    again.Add("frames 2");
    const size_t back = again.Add("get /MainMenu/Room");
    const size_t bed = again.Add("get Beds2");
    again.Add("shot " + game.Dir() + "/room.png");
    auto second = PlayScript(game, kHomeArgs, again);
    EXPECT_TRUE(Active(second.replies[shown]));
    EXPECT_TRUE(Active(second.replies[lamp]));
    EXPECT_FALSE(Active(second.replies[otherLamp]));
    EXPECT_TRUE(Active(second.replies[back]));
    EXPECT_TRUE(Active(second.replies[bed]));
    // The second room lives in the preferences; the save record keeps its layout.
    EXPECT_EQ(game.ReadFile("data/SavedGame.json").find("Room2"), std::string::npos);
    EXPECT_NE(game.ReadFile("data/prefs.json").find("Room2Lamp"), std::string::npos);
}

// No save is written first, so the one task is paid from the stars a new game starts with.
TEST(HomeRoomGrowsTest, PlacedFurnitureMovesByDragAndStaysWhereItWasLeft) {
    GameProcess game;
    DriverScript s;
    Clean(s);
    DoTask(s, "Beds", 1);
    // The bed stands at (240, -330) from the centre: (780, 1290) on the canvas.
    s.Add("pointer down 800 1250");
    s.Add("frames 1");
    // The frame after each pointer command lets the game handle that position before the next one
    // comes.
    s.Add("pointer move 600 1150");
    s.Add("frames 1");
    s.Add("pointer move 500 1150");
    s.Add("frames 1");
    s.Add("pointer up");
    s.Add("frames 1");
    const size_t moved = s.Add("get /MainMenu/Room/Beds");
    // A press on the open task panel over the bed never moves it.
    s.Add("tap taskBtn");
    s.Add("pointer down 780 1290");
    s.Add("frames 1");
    s.Add("pointer move 780 800");
    s.Add("frames 1");
    s.Add("pointer up");
    s.Add("frames 1");
    const size_t kept = s.Add("get /MainMenu/Room/Beds");
    s.Add("quit");
    auto run = PlayScript(game, kHomeArgs, s);
    // The drag runs from (800, 1250) to (500, 1150), so x changes by -300. Canvas y grows
    // downwards and position y upwards, so 100 pixels up the canvas read as +100. The grip point
    // does not matter, only the distance moved.
    EXPECT_EQ(run.replies[moved]["position"], nlohmann::json::array({-300, 100, 0})) << run.output;
    EXPECT_EQ(run.replies[kept]["position"], nlohmann::json::array({-300, 100, 0}));

    // A restart must read the same offset back from disk.
    DriverScript again;
    again.Add("frames 2");
    const size_t after = again.Add("get /MainMenu/Room/Beds");
    auto second = PlayScript(game, kHomeArgs, again);
    EXPECT_EQ(second.replies[after]["position"], nlohmann::json::array({-300, 100, 0}));
}
