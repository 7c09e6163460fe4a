// The home menu scene: the room the player cleans and furnishes, and its menu.
#include "effects/BgSoundController.h"
#include "frontend/PanelSwitch.h"
#include "home/GameSlicing_MainMenu.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Texts.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"
#include "platform/ui/Button.h"
#include "scenes/SceneKit.h"
#include "scenes/home/HomeSceneParts.h"
#include "state/PrefKeys.h"
#include "state/Scenes.h"

namespace HomeScene {
// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. Each row is filled by position in the order of Category's fields, so a new field has
// to go into the same place in every row of both tables. Row order is also the order in which
// BuildPictures creates the groups.
const std::vector<Category>& Categories() {
    static const std::vector<Category> all = {
        {"Walls",
         "walls",
         4,
         {1080, 1110},
         {0, 335, 0},
         "wallsPlayerPref",
         "ManageWall",
         &MainMenu_UI::Walls,
         Texts::Key("home.task.walls"),
         Texts::Key("home.sheet.walls"),
         PrefKeys::kWalls,
         false},
        {"Windows",
         "window",
         3,
         {380, 440},
         {-250, 400, 0},
         "windowsPlayerPref",
         "ManageWindows",
         &MainMenu_UI::Windows,
         Texts::Key("home.task.windows"),
         Texts::Key("home.sheet.windows"),
         PrefKeys::kWindows,
         false},
        {"Curtain",
         "curtain",
         3,
         {580, 620},
         {-250, 430, 0},
         "curtainPlayerPref",
         "ManageCurtain",
         &MainMenu_UI::Curtain,
         Texts::Key("home.task.curtain"),
         Texts::Key("home.sheet.curtain"),
         PrefKeys::kCurtains,
         false},
        {"Walldecoration",
         "walldec",
         3,
         {400, 360},
         {270, 430, 0},
         "wallDecPlayerPref",
         "ManageWallDec",
         &MainMenu_UI::Walldecoration,
         Texts::Key("home.task.walldecoration"),
         Texts::Key("home.sheet.walldecoration"),
         PrefKeys::kWallDec,
         true},
        {"Rugs",
         "rug",
         3,
         {780, 260},
         {0, -600, 0},
         "RugsPlayerPref",
         "ManageRugs",
         &MainMenu_UI::Rugs,
         Texts::Key("home.task.rugs"),
         Texts::Key("home.sheet.rugs"),
         PrefKeys::kRugs,
         true},
        {"Sofas",
         "sofa",
         3,
         {440, 300},
         {-290, -300, 0},
         "sofaPlayerPref",
         "ManageSofa",
         &MainMenu_UI::Sofas,
         Texts::Key("home.task.sofas"),
         Texts::Key("home.sheet.sofas"),
         PrefKeys::kSofa,
         true},
        {"Beds",
         "bed",
         3,
         {580, 460},
         {240, -330, 0},
         "BedPlayerPref",
         "ManageBed",
         &MainMenu_UI::Beds,
         Texts::Key("home.task.beds"),
         Texts::Key("home.sheet.beds"),
         PrefKeys::kBed,
         true},
    };
    return all;
}

// The dressing room beyond the bedroom; its keys are its own, beside the first room's.
const std::vector<Category>& SecondRoomCategories() {
    // The two null entries have a meaning. Without a flag operation, BuildSheet binds only
    // "Choose" to a design button; without a picture list, BuildSecondRoom keeps the pictures in a
    // RoomCategory.
    static const std::vector<Category> all = {
        {"Mirrors",
         "mirror",
         3,
         {320, 440},
         {140, 420, 0},
         nullptr,
         "Choose",
         nullptr,
         Texts::Key("home.task.mirrors"),
         Texts::Key("home.sheet.mirrors"),
         "Room2Mirror",
         false},
        {"Wardrobes",
         "wardrobe",
         3,
         {420, 680},
         {-290, -120, 0},
         nullptr,
         "Choose",
         nullptr,
         Texts::Key("home.task.wardrobes"),
         Texts::Key("home.sheet.wardrobes"),
         "Room2Wardrobe",
         true},
        {"Lamps",
         "lamp",
         3,
         {200, 420},
         {20, -260, 0},
         nullptr,
         "Choose",
         nullptr,
         Texts::Key("home.task.lamps"),
         Texts::Key("home.sheet.lamps"),
         "Room2Lamp",
         true},
        {"Plants",
         "plant",
         3,
         {240, 340},
         {-150, -560, 0},
         nullptr,
         "Choose",
         nullptr,
         Texts::Key("home.task.plants"),
         Texts::Key("home.sheet.plants"),
         "Room2Plant",
         true},
    };
    return all;
}

// Indices start at 0 and files at 1, so the sofa category with index 0 gives
// "art/home/sofa_1.svg". The index is not checked here; callers stay below the category's design
// count.
std::string DesignAsset(const Category& c, int index) {
    return std::string("art/home/") + c.asset + "_" + std::to_string(index + 1) + ".svg";
}

// Each call adds a new switch holding its own panel, so one button can be bound several times, say
// to close one panel and open another. The panel must already exist.
void BindPanel(Button* button, GameObject* panel, bool open) {
    auto* toggle = button->gameObject()->AddComponent<PanelSwitch>();
    toggle->panel = panel;
    button->Bind(toggle, open ? "Open" : "Close");
}

// The path is made of object names below the animator's object, joined by slashes, as in
// "model/Prompt". Keys are taken by value and moved into the track, and the callers here list them
// in rising time.
AnimationTrack Track(const std::string& path, AnimationTrack::Property property, std::vector<AnimationKey> keys) {
    AnimationTrack t;
    t.path = path;
    t.property = property;
    t.keys = std::move(keys);
    return t;
}
}  // namespace HomeScene

namespace {
// The order matters: the menu component comes first because BuildRoom stores its objects in that
// component's UI, and the room comes before BuildMenu, which needs both rooms as arguments.
void Build() {
    GameObject* root = SceneKit::Node("MainMenu", nullptr, {1080, 1920});
    auto* menu = root->AddComponent<GameSlicing_MainMenu>();
    menu->loadTime = 4;

    // Created without a parent, so it stands outside the "MainMenu" tree.
    GameObject* music = GameObject::Create("BgSound");
    music->AddComponent<AudioSource>();
    music->AddComponent<BgSoundController>();

    GameObject* secondRoom = HomeScene::BuildRoom(root, menu);
    // BuildRoom returns only the second room; the first is found again by the name "Room", so the
    // two must agree.
    HomeScene::BuildMenu(root, menu, root->FindChild("Room"), secondRoom);

    GameObject* happy = GameObject::Create("happySoundRoomClean", root);
    auto* source = happy->AddComponent<AudioSource>();
    source->clip = SoundBank::Get("win");
    // Only the loaded source is handed to the menu; nothing plays it while the scene is being
    // built.
    menu->menu_UI.happySoundRoomClean = source;
}

// Initialising this constant at program start is what registers the scene, with no call from
// elsewhere. Build is passed as a function, not run here.
const bool registered = SceneManager::Register(std::string(SceneName(Scenes::MyMainMenu)), Build);
}  // namespace
