/*
 * Runs the home menu's logic in the small MiniRoom and checks how stored keys become a visible
 * room. The menu's start step loads the save record unless GameManager is already marked
 * Initialized, and its update then applies the keys on each frame. Tests therefore write keys or
 * call an operation, step a frame, and only then look at the room. Values put straight into
 * SaveData must come after the start step, or be protected by setting Initialized first.
 */
#include <gtest/gtest.h>

#include <map>

#include "home/HandleRoomClean.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/io/Prefs.h"
#include "state/PrefKeys.h"
#include "home/HomeTestSupport.h"

namespace {
// Keys that are not in the map keep whatever value they had.
void SetPrefs(const std::map<std::string, int>& prefs) {
    for (auto& [key, value] : prefs) PlayerPrefs::SetInt(key, value);
}

// Positions and scales are compared exactly, which works because the menu assigns fixed values
// instead of moving the model there in steps.
void ExpectAt(GameObject* o, Vec3 at, float scale) {
    EXPECT_EQ(o->transform.localPosition, at);
    EXPECT_EQ(o->transform.localScale, Vec3(scale, scale, scale));
}
}  // namespace

class MainMenuTest : public HomeFixture {};

TEST_F(MainMenuTest, AFirstRunLeavesTheRoomAsTheSceneSetsItUp) {
    MiniRoom room;
    Frames(3);
    EXPECT_TRUE(room.dirtyRoom->activeSelf());
    EXPECT_EQ(room.model->transform.localPosition, MiniRoom::kModelStart);
    EXPECT_TRUE(room.prompt->activeSelf());
    EXPECT_TRUE(room.arrival->GetComponent<Animator>()->enabled());
    EXPECT_FALSE(room.menu->menu_UI.taskBtn->activeSelf());
    EXPECT_FALSE(room.menu->menu_UI.newGameBtn->activeSelf());
    EXPECT_EQ(room.ShownCount(), 0);
    EXPECT_EQ(GameSlicing_MainMenu::instance->get(), room.menu);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The flag shows that the start step has run and the record is loaded.
    EXPECT_TRUE(GameManager::Instance().Initialized);
}

TEST_F(MainMenuTest, TheStagesFollowTheKeysOnEveryFrame) {
    MiniRoom room;
    Frames(2);
    // Written while the menu is already running, to show that the keys are read again after the
    // start.
    PlayerPrefs::SetInt(PrefKeys::kRoomClean, 1);
    Frames(1);
    EXPECT_FALSE(room.dirtyRoom->activeSelf());
    EXPECT_EQ(room.model->transform.localPosition, MiniRoom::kModelStart);  // cleaned, not yet arrived

    PlayerPrefs::SetInt(PrefKeys::kModelArrive, 1);
    Frames(1);
    ExpectAt(room.model, {-50, -150, 0}, 0.6f);
    EXPECT_FALSE(room.prompt->activeSelf());
    EXPECT_FALSE(room.arrival->GetComponent<Animator>()->enabled());
    EXPECT_TRUE(room.menu->menu_UI.taskBtn->activeSelf());
    EXPECT_TRUE(room.menu->menu_UI.newGameBtn->activeSelf());

    // Moved away by anything else, she is put back on the next frame.
    room.model->transform.localPosition = {0, 0, 0};
    Frames(1);
    ExpectAt(room.model, {-50, -150, 0}, 0.6f);

    // With the flag on, the choice 2 shows the third bed, and the model moves from her arrival
    // place to the one beside the furniture.
    PlayerPrefs::SetInt(PrefKeys::kBed, 1);
    PlayerPrefs::SetInt(PrefKeys::kManageBed, 2);
    // Each pass spoils the scale after its check, so the next pass succeeds only if the menu has
    // written it again in between.
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        ExpectAt(room.model, {300, -300, 0}, 0.6f);
        room.model->transform.localScale = {1, 1, 1};
    }
    EXPECT_EQ(room.Shown(&MainMenu_UI::Beds), std::vector<int>{2});
}

TEST_F(MainMenuTest, EachCategoryShowsItsStoredChoice) {
    struct Case {
        const char* flagOp;
        const char* choiceOp;
        const char* flagKey;
        const char* choiceKey;
        std::vector<Ref<Image>> MainMenu_UI::*pictures;
    };
    // Operation names and key names are both spelled out because they do not match: ManageWindows
    // writes ManageWindow, ManageWall writes ManageWalls, and the curtain flag's key is the
    // lower-case curtains.
    const Case cases[] = {
        {"BedPlayerPref", "ManageBed", "Bed", "ManageBed", &MainMenu_UI::Beds},
        {"RugsPlayerPref", "ManageRugs", "Rugs", "ManageRugs", &MainMenu_UI::Rugs},
        {"windowsPlayerPref", "ManageWindows", "Windows", "ManageWindow", &MainMenu_UI::Windows},
        {"wallsPlayerPref", "ManageWall", "Walls", "ManageWalls", &MainMenu_UI::Walls},
        {"wallDecPlayerPref", "ManageWallDec", "WallDec", "ManageWallDec", &MainMenu_UI::Walldecoration},
        {"sofaPlayerPref", "ManageSofa", "Sofa", "ManageSofa", &MainMenu_UI::Sofas},
        {"curtainPlayerPref", "ManageCurtain", "curtains", "ManageCurtain", &MainMenu_UI::Curtain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flagOp);
        Restart();
        // If the previous category's keys were still stored, its picture would show as well and
        // ShownCount would give 2 instead of 1.
        PlayerPrefs::DeleteAll();
        MiniRoom room;
        Frames(1);
        // The operations only write keys; the next frame's update shows the picture.
        ASSERT_TRUE(room.menu->CallOperation(c.choiceOp, 1));
        ASSERT_TRUE(room.menu->CallOperation(c.flagOp));
        EXPECT_EQ(PlayerPrefs::GetInt(c.flagKey), 1);
        EXPECT_EQ(PlayerPrefs::GetInt(c.choiceKey), 1);
        EXPECT_EQ(room.ShownCount(), 0);
        Frames(1);
        EXPECT_EQ(room.Shown(c.pictures), std::vector<int>{1});
        EXPECT_EQ(room.ShownCount(), 1);
        // A second choice in the same visit replaces the first at once.
        room.menu->CallOperation(c.choiceOp, 0);
        // The flag is still 1, so the new choice is enough on its own. A count of 1 shows that the
        // earlier picture was switched off.
        Frames(1);
        EXPECT_EQ(room.Shown(c.pictures), std::vector<int>{0});
        EXPECT_EQ(room.ShownCount(), 1);
    }
}

TEST_F(MainMenuTest, AStoredChoiceOutsideItsPicturesShowsNothingAndLogsOnce) {
    // With three designs the valid indices are 0 to 2. The rugs store 3, one past the end, the
    // sofa stores -1, and the windows store 2, the last that still has a picture.
    SetPrefs({{"Rugs", 1},
              {"ManageRugs", MiniRoom::kDesigns},
              {"Sofa", 1},
              {"ManageSofa", -1},
              {"Windows", 1},
              {"ManageWindow", 2}});
    MiniRoom room;
    // Thirty updates meet the same bad values, so a message written on each of them would be
    // counted 30 times below.
    Frames(30);
    EXPECT_TRUE(room.Shown(&MainMenu_UI::Rugs).empty());
    EXPECT_TRUE(room.Shown(&MainMenu_UI::Sofas).empty());
    EXPECT_EQ(room.Shown(&MainMenu_UI::Windows), std::vector<int>{2});
    EXPECT_EQ(LogCount("stored ManageRugs 3 has no picture"), 1);
    EXPECT_EQ(LogCount("stored ManageSofa -1 has no picture"), 1);
}

TEST_F(MainMenuTest, SpendingAStarWithNoneLeftOnlyShowsTheNotice) {
    SaveData::Instance().Star = 0;
    GameManager::Instance().Initialized = true;  // keep the record as set here
    MiniRoom room;
    Frames(1);
    room.menu->check_Star(room.categoryPanel);
    const MainMenu_UI& ui = room.menu->menu_UI;
    EXPECT_TRUE(ui.starSlot->activeSelf());
    EXPECT_TRUE(ui.notEnoughStarsPanel->activeSelf());
    EXPECT_FALSE(ui.starAnim->activeSelf());
    EXPECT_FALSE(room.categoryPanel->activeSelf());
    EXPECT_EQ(SaveData::Instance().Star, 0);
    // A successful spend closes the task panel after about two seconds; waiting three shows that
    // no closing was started here.
    Seconds(3);
    EXPECT_TRUE(room.taskPanel->activeSelf());
}

TEST_F(MainMenuTest, SpendingTheLastStarOpensThePanelAndClosesTheTasksLater) {
    MiniRoom room;
    Frames(1);  // the start step loads the fresh record: one star, written to the file
    ASSERT_EQ(SaveData::Instance().Star, 1);
    room.menu->check_Star(room.categoryPanel);
    const MainMenu_UI& ui = room.menu->menu_UI;
    EXPECT_EQ(SaveData::Instance().Star, 0);
    EXPECT_TRUE(room.categoryPanel->activeSelf());
    EXPECT_TRUE(ui.starSlot->activeSelf());
    EXPECT_TRUE(ui.starAnim->activeSelf());
    EXPECT_FALSE(ui.notEnoughStarsPanel->activeSelf());
    // The closing must fall between these two checks, at 1.9 s and 2.1 s after the spend.
    Seconds(1.9);
    EXPECT_TRUE(room.taskPanel->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(room.taskPanel->activeSelf());
    // Saved by the spend: quitting does not give the star back.
    SaveData::Instance().Star = 5;
    // Replaces the 5 in memory with what the file holds, so reading 0 proves that the spend was
    // written.
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Star, 0);
}

TEST_F(MainMenuTest, CleaningHandlersRecordTheRoomAndShowTheButtons) {
    MiniRoom room;
    auto* handler = room.dirtyRoom->AddComponent<HandleRoomClean>();
    Frames(1);
    // This step only shows the buttons. The keys are written by RoomCleanDone, and the room itself
    // changes when the menu reads them on the next frame.
    handler->ButtonsOn();
    EXPECT_TRUE(room.menu->menu_UI.taskBtn->activeSelf());
    EXPECT_TRUE(room.menu->menu_UI.newGameBtn->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("RoomClean"), 0);
    handler->RoomCleanDone();
    EXPECT_EQ(PlayerPrefs::GetInt("RoomClean"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ModelArrive"), 1);
    Frames(1);
    EXPECT_FALSE(room.dirtyRoom->activeSelf());
    ExpectAt(room.model, {-50, -150, 0}, 0.6f);
}

TEST_F(MainMenuTest, ButtonsOnWithoutAMenuIsLoggedNotACrash) {
    // No MiniRoom is built here, so the handler finds no menu to show the buttons on.
    GameObject* o = GameObject::Create("dirtyRoom");
    auto* handler = o->AddComponent<HandleRoomClean>();
    handler->ButtonsOn();
    EXPECT_TRUE(Log::Contains("no home menu"));
}

TEST_F(MainMenuTest, ResetReturnsTheRecordToItsDefaultsAndKeepsTheRoom) {
    SetPrefs({{"RoomClean", 1}, {"ModelArrive", 1}, {"Bed", 1}, {"ManageBed", 2}});
    MiniRoom room;
    Frames(1);
    // Both values are changed after the first frame, since the start step would otherwise load
    // over them.
    SaveData::Instance().Coins = 7;
    SaveData::Instance().Star = 0;
    room.menu->ResetSaveData();
    EXPECT_EQ(SaveData::Instance().Coins, SaveData::kDefaultCoins);
    EXPECT_EQ(SaveData::Instance().Star, 1);
    for (const char* key : {"RoomClean", "ModelArrive", "Bed"}) EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
    EXPECT_EQ(PlayerPrefs::GetInt("ManageBed"), 2);
    // A value that differs from the default, so that the load below visibly brings back the saved
    // one.
    SaveData::Instance().Coins = 3;
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, SaveData::kDefaultCoins);  // and it was saved
}

TEST_F(MainMenuTest, LinksComeFromTheConfiguration) {
    std::vector<std::string> opened;
    // Collects the addresses in the order of the calls and reports each as opened, so the list
    // index tells which button asked for it.
    Application::SetLinkOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    MiniRoom room;
    Frames(1);
    room.menu->RateUs();
    room.menu->MoreFunBtn();
    room.menu->privacy();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], Config::Get("links.storePage"));
    EXPECT_EQ(opened[1], Config::Get("links.developerPage"));
    EXPECT_EQ(opened[2], Config::Get("links.privacyPolicy"));
    room.menu->Exit();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(MainMenuTest, PlayLoadsTheLevelsOnTheFirstFrameTheBarIsFull) {
    MiniRoom room;
    Frames(1);
    room.menu->loadTime = 0.5f;
    room.menu->PlayBtn();
    EXPECT_FALSE(room.menu->menu_UI.uiPanel->activeSelf());
    EXPECT_TRUE(room.menu->menu_UI.LoadingPanel->activeSelf());
    // A Ref can be tested for a destroyed target, which the loop does before each read because a
    // scene change may remove the bar.
    Ref<Image> bar = room.menu->menu_UI.fillBar;
    // The levels scene may not be built yet: asking for it is then a log line.
    auto asked = [] {
        return SceneManager::ActiveSceneName() == "MyLevelSelection" || Log::Contains("MyLevelSelection");
    };
    int frames = 0;
    int framesStartedFull = 0;
    // The limit of 120 frames, two seconds of steps, ends the loop if the scene is not asked for.
    while (!asked() && frames < 120) {
        ASSERT_TRUE(bar);
        // Counted before the frame runs: an early load would leave the count at 0, and one a frame
        // late would bring it to 2.
        if (bar->fillAmount >= 1) ++framesStartedFull;
        Engine::Instance().Frame(kStep);
        ++frames;
    }
    // The scene is asked for on the first frame that finds the bar full, never before.
    EXPECT_EQ(framesStartedFull, 1);
    EXPECT_NEAR(frames, 31, 1);  // 30 frames to fill at 1/60 s, then the load
}
