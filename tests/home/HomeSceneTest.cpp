/*
 * Loads the built "MyMainMenu" scene and presses its buttons by object name, then checks which
 * objects are on, what the save record holds and which keys were written. Progress passes from
 * button to room through PlayerPrefs and SaveData, so a test that needs a later stage writes the
 * keys first and then calls Open. A change to a key shows in the room only after a frame has run,
 * which is why short waits stand between a tap and its checks.
 */
#include <gtest/gtest.h>

#include "home/Drag.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Button.h"
#include "home/HomeTestSupport.h"

// The real "MyMainMenu" scene, driven as the player would.
class HomeSceneTest : public HomeFixture {
protected:
    GameSlicing_MainMenu* menu = nullptr;

    void Open() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(SceneManager::LoadNow("MyMainMenu"));
        Frames(2);
        menu = GameSlicing_MainMenu::instance->get();
        ASSERT_NE(menu, nullptr);
    }
    // Accepts a bare name or a path from the root, and finds objects that are switched off too. A
    // miss is recorded with the engine's reason and returns null.
    GameObject* Find(const std::string& name) {
        std::string error;
        GameObject* o = Engine::Instance().FindPath(name, &error);
        EXPECT_NE(o, nullptr) << error;
        return o;
    }
    void Tap(const std::string& name) {
        GameObject* o = Find(name);
        ASSERT_NE(o, nullptr);
        // Click is called directly on the component, so this check is what ties the tap to a
        // button that is on screen.
        ASSERT_TRUE(o->activeInHierarchy()) << name;
        o->GetComponent<Button>()->Click();
    }
};

TEST_F(HomeSceneTest, TheCleaningAnimationRecordsTheRoomByItsEvents) {
    Open();
    const MainMenu_UI& ui = menu->menu_UI;
    EXPECT_TRUE(ui.dirtyRoom->activeSelf());
    EXPECT_FALSE(ui.taskBtn->activeSelf());
    Tap("CleanBtn");
    // The two waits bracket the events: not yet at 2.9 s after the tap, done by 3.2 s.
    Seconds(2.9);
    EXPECT_EQ(PlayerPrefs::GetInt("RoomClean"), 0);  // the events come at the end of the clip
    Seconds(0.3);
    EXPECT_EQ(PlayerPrefs::GetInt("RoomClean"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ModelArrive"), 1);
    EXPECT_TRUE(ui.taskBtn->activeSelf());
    EXPECT_TRUE(ui.newGameBtn->activeSelf());
    EXPECT_GE(ui.happySoundRoomClean->playCount(), 1);
    Frames(1);
    EXPECT_FALSE(ui.dirtyRoom->activeSelf());
    EXPECT_EQ(ui.model->transform.localPosition, Vec3(-50, -150, 0));
    EXPECT_FALSE(ui.model->transform.GetChild(0)->activeSelf());
}

TEST_F(HomeSceneTest, AStarTaskOpensItsSheetAndADesignFurnishesTheRoom) {
    PlayerPrefs::SetInt("RoomClean", 1);
    PlayerPrefs::SetInt("ModelArrive", 1);
    Open();
    Tap("taskBtn");
    EXPECT_TRUE(Find("TaskManager")->activeSelf());
    // The full path is needed because the rugs task has a SpendBtn of its own.
    Tap("/MainMenu/TaskManager/Card/TaskBeds/SpendBtn");
    EXPECT_EQ(SaveData::Instance().Star, 0);
    EXPECT_TRUE(Find("BedsPanel")->activeSelf());
    Tap("BedsDesign2");
    Frames(1);
    // Bed is the flag that a design was chosen, ManageBed its index from zero: BedsDesign2 stores
    // 1, which shows Beds2.
    EXPECT_EQ(PlayerPrefs::GetInt("Bed"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ManageBed"), 1);
    EXPECT_TRUE(Find("Beds2")->activeSelf());
    EXPECT_FALSE(Find("Beds1")->activeSelf());
    EXPECT_EQ(menu->menu_UI.model->transform.localPosition, Vec3(300, -300, 0));
    Seconds(2.1);
    EXPECT_FALSE(Find("TaskManager")->activeSelf());

    // A second task with no star left only brings the notice.
    Tap("taskBtn");
    Tap("/MainMenu/TaskManager/Card/TaskRugs/SpendBtn");
    EXPECT_TRUE(Find("notEnoughStarsPanel")->activeSelf());
    EXPECT_FALSE(Find("RugsPanel")->activeSelf());
}

TEST_F(HomeSceneTest, EveryCategoryHasSeveralDesignsWithDraggablePieces) {
    Open();
    const MainMenu_UI& ui = menu->menu_UI;
    for (auto* pictures : {&ui.Beds, &ui.Rugs, &ui.Windows, &ui.Walls, &ui.Walldecoration, &ui.Sofas, &ui.Curtain}) {
        EXPECT_GE(pictures->size(), 3u);
        for (auto& p : *pictures) EXPECT_FALSE(p->gameObject()->activeSelf());
    }
    for (const char* sheet : {"BedsPanel", "RugsPanel", "WindowsPanel", "WallsPanel", "WalldecorationPanel",
                              "SofasPanel", "CurtainPanel"}) {
        GameObject* s = Find(sheet);
        ASSERT_NE(s, nullptr);
        auto pieces = s->GetComponentsInChildren<Drag>(true);
        EXPECT_GE(pieces.size(), 3u) << sheet;
    }
}

TEST_F(HomeSceneTest, ResetAsksFirstAndKeepsTheRoom) {
    PlayerPrefs::SetInt("RoomClean", 1);
    Open();
    // Set after Open, because the menu's start step may load the record and overwrite it.
    SaveData::Instance().Coins = 5;
    Tap("SettingsBtn");
    Tap("ResetBtn");
    EXPECT_TRUE(Find("ResetConfirm")->activeSelf());
    EXPECT_EQ(SaveData::Instance().Coins, 5);  // nothing happens before the confirmation
    Tap("CancelResetBtn");
    EXPECT_EQ(SaveData::Instance().Coins, 5);
    Tap("ResetBtn");
    Tap("ConfirmResetBtn");
    EXPECT_EQ(SaveData::Instance().Coins, SaveData::kDefaultCoins);
    EXPECT_FALSE(Find("ResetConfirm")->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("RoomClean"), 1);
}
