// The menu around the room: top bar, buttons, tasks paid with stars, the
// decoration sheets, settings, confirmations and the loading panel.
#include "effects/PanelAppear.h"
#include "effects/ScalePingPong.h"
#include "frontend/SettingsHandler.h"
#include "home/Animationoff.h"
#include "home/GameSlicing_MainMenu.h"
#include "home/HandleAnimation.h"
#include "home/HomeRooms.h"
#include "home/RoomCategory.h"
#include "home/RoomTasks.h"
#include "home/RecordCounter.h"
#include "lookbook/LookbookView.h"
#include "platform/io/Application.h"
#include "platform/io/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoadingScreen.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/SettingsPanelKit.h"
#include "scenes/frontend/CreditsPanel.h"
#include "scenes/home/HomeSceneParts.h"
#include "scenes/promo/PromoStrip.h"
#include "state/Scenes.h"

namespace HomeScene {
namespace {
using SceneKit::IconButton;
using P = AnimationTrack::Property;
constexpr Color kDim = Color(0.16f, 0.05f, 0.15f, 0.6f);
constexpr Vec3 kStarPill{150, 860, 0};

// The text starts empty because RecordCounter supplies the number; the count argument chooses
// which one. Wrapping is off so that a long number stays on one line.
Text* Counter(const std::string& name, GameObject* parent, Vec3 at, RecordCounter::Count count) {
    Text* text = SceneKit::Label(name, parent, "", {180, 70}, at, 40, SceneKit::kInk, true);
    text->align = Text::Align::Left;
    text->wrap = false;
    text->gameObject()->AddComponent<RecordCounter>()->count = count;
    return text;
}

// A centred dialog over a dimmed screen; returns the card to fill.
GameObject* Dialog(const std::string& name, GameObject* parent, Vec2 size, const std::string& title) {
    // The dialog is the dimmed full-screen parent and the card is its child. Callers receive the
    // card to fill it, and use card->parent() when they need the object to show or hide.
    GameObject* dialog = SceneKit::Backdrop(name, parent, kDim)->gameObject();
    Image* card = SceneKit::Picture("Card", dialog, "art/ui/panel.svg", size);
    SceneKit::Label("Title", card->gameObject(), title, {size.x - 120, 90}, {0, size.y / 2 - 110, 0}, 60,
                    SceneKit::kInk, true);
    dialog->SetActive(false);
    return card->gameObject();
}

// The size must be that of the card, as the corner is worked out from it. For 900 by 1100 the
// centre is at 410, 510, so the button, 100 wide, reaches 10 past both edges.
void CloseCorner(GameObject* card, GameObject* panel, Vec2 size) {
    Button* close = SceneKit::PictureButton("CloseBtn", card, "art/home/close.svg", {100, 100},
                                            {size.x / 2 - 40, size.y / 2 - 40, 0}, nullptr, "");
    BindPanel(close, panel, false);
}

void BuildTopBar(GameObject* ui, MainMenu_UI& refs, GameObject* settings) {
    Image* avatar = SceneKit::Picture("profileImg", ui, "art/avatars/avatar_1.svg", {120, 120}, {-455, 860, 0});
    // Both fields point at the same image, so a change made through either one shows in the top
    // bar.
    refs.profileImg = avatar;
    refs.ReplaceableAvatar = avatar;

    SceneKit::Panel("CoinsPill", ui, {290, 90}, {-200, 860, 0}, Color(1, 1, 1, 0.9f), 45);
    SceneKit::Picture("Coin", ui, "art/ui/coin.svg", {76, 76}, {-300, 860, 0});
    refs.totalCoins = Counter("totalCoins", ui, {-150, 860, 0}, RecordCounter::Count::Coins);

    // Shares its centre with the stars' pill and is made before it, so the pill covers its middle
    // when the slot is switched on. It is larger, 280 by 120 against 230 by 90, and shows around
    // the edge.
    Image* slot = SceneKit::Picture("starSlot", ui, "art/home/star_slot.svg", {280, 120}, kStarPill);
    slot->raycastTarget = false;
    slot->gameObject()->SetActive(false);
    refs.starSlot = slot->gameObject();
    SceneKit::Panel("StarsPill", ui, {230, 90}, kStarPill, Color(1, 1, 1, 0.9f), 45);
    SceneKit::Picture("Star", ui, "art/ui/star_filled.svg", {80, 80}, {kStarPill.x - 70, kStarPill.y, 0});
    refs.numOfStarTxt = Counter("numOfStarTxt", ui, {kStarPill.x + 55, kStarPill.y, 0}, RecordCounter::Count::Stars);

    Button* gear = SceneKit::PictureButton("SettingsBtn", ui, "art/home/icon_settings.svg", {130, 130}, {455, 860, 0},
                                           nullptr, "");
    BindPanel(gear, settings, true);
}

// The tasks and new look buttons are built switched off, and their references go to the menu,
// which can show them when they apply. Must run before BuildRoomSwitch, which hangs a pointer on
// the task button.
void BuildBottom(GameObject* ui, GameSlicing_MainMenu* menu, MainMenu_UI& refs, GameObject* tasks) {
    Button* play = SceneKit::TextButton("PlayBtn", ui, Texts::Get("common.playButton"), {420, 150}, {0, -800, 0},
                                        SceneKit::kPink, menu, "PlayBtn");
    auto* pulse = play->gameObject()->AddComponent<ScalePingPong>();
    pulse->MoveSpeed = 0.3f;
    pulse->canWait = true;
    pulse->waitTime = 0.6f;

    Button* task = IconButton("taskBtn", ui, "tasks", Texts::Get("home.tasks"), {-390, -790, 0}, nullptr, "");
    BindPanel(task, tasks, true);
    task->gameObject()->SetActive(false);
    refs.taskBtn = task->gameObject();

    // The last argument is passed along with the "Loading" call: it names the scene to load, so
    // this button and the lookbook one can share a handler.
    Button* look = IconButton("newGameBtn", ui, "newlook", Texts::Get("home.newLook"), {390, -790, 0}, menu, "Loading",
                              std::string(SceneName(Scenes::ModeSelection)));
    look->gameObject()->SetActive(false);
    refs.newGameBtn = look->gameObject();

    IconButton("LookbookBtn", ui, "lookbook", Texts::Get("common.lookbook"), {-390, -560, 0}, menu, "Loading",
               std::string(LookbookView::kSceneName));

    GameObject* promo = SceneKit::Node("PromoStrip", ui, {612, 180}, {300, 730, 0});
    // Scaling the node shrinks the strip together with its contents: 612 by 180 becomes about 367
    // by 108 on screen.
    promo->transform.localScale = {0.6f, 0.6f, 1};
    PromoStrip::Add(promo, {});
}

// One room's tasks, one a category: the first time a star opens its sheet, after
// that the sheet opens free; a done task shows a tick, the next one the pointer.
RoomTasks* FillTasks(GameObject* card, GameSlicing_MainMenu* menu, const std::vector<Category>& categories,
                     const std::vector<GameObject*>& sheets) {
    // The sheets must be in the same order as the categories and at least as many, because
    // sheets[i] is paired with categories[i] without a check. Each room has its own RoomTasks, and
    // both are added to the same card.
    auto* tasks = card->AddComponent<RoomTasks>();
    tasks->menu = menu;
    for (size_t i = 0; i < categories.size(); ++i) {
        const Category& c = categories[i];
        // Rows sit at 290, 172, 54 and so on. At 108 high and 118 apart they leave 10 between
        // them, so adding categories makes the list grow downwards.
        float y = 290 - static_cast<float>(i) * 118;
        GameObject* row =
            SceneKit::Picture(std::string("Task") + c.key, card, "art/home/task_row.svg", {780, 108}, {0, y, 0})
                ->gameObject();
        // The icon is the asset of the category's design 0; keeping its aspect stops differently
        // shaped furniture from being stretched to 90 by 80.
        Image* icon = SceneKit::Picture("Icon", row, DesignAsset(c, 0), {90, 80}, {-320, 0, 0});
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        Image* tick = SceneKit::Picture("Tick", row, "art/home/tick.svg", {60, 60}, {-280, -26, 0});
        tick->raycastTarget = false;
        Image* pointer = SceneKit::Picture("Pointer", row, "art/home/pointer.svg", {70, 74}, {-430, 0, 0});
        pointer->raycastTarget = false;
        // The pointer picture is turned a quarter circle because here it stands at the left of the
        // row, beside it rather than above.
        pointer->gameObject()->transform.localEulerAngles.z = 90;
        Text* label =
            SceneKit::Label("Label", row, Texts::Get(c.task), {400, 60}, {-50, 0, 0}, 38, SceneKit::kInk, true);
        label->align = Text::Align::Left;
        // The button passes its index to StartTask. It equals the position in tasks->tasks only
        // because exactly one record is added per pass, so no category may be skipped in this
        // loop.
        Button* start = SceneKit::TextButton("SpendBtn", row, "", {170, 80}, {285, 0, 0}, SceneKit::kGold, tasks,
                                             "StartTask", static_cast<int>(i));
        GameObject* face = start->gameObject();
        // Cost and Free lie on top of each other in the centre of the button, whose own label is
        // empty. Both are handed to RoomTasks, which has to keep just one of them visible.
        Text* cost = SceneKit::Label("Cost", face, Texts::Format("home.starCost", {{"stars", "1"}}), {150, 80}, {}, 38,
                                     SceneKit::kInk, true);
        Text* free =
            SceneKit::Label("Free", face, Texts::Get("homeMenu.change"), {150, 80}, {}, 38, SceneKit::kInk, true);
        // The fields are filled by position, so this order has to follow the declaration of the
        // task record.
        tasks->tasks.push_back({c.flagKey, row, sheets[i], tick->gameObject(), cost->gameObject(), free->gameObject(),
                                pointer->gameObject()});
    }
    return tasks;
}

// The door to the second room, the way back, and the pointer over the task button.
void BuildRoomSwitch(GameObject* ui, MainMenu_UI& refs, HomeRooms* rooms) {
    // The next and back buttons share one spot on screen. Both start hidden, and HomeRooms
    // receives both so that it can show the one that fits the current room.
    Button* next =
        IconButton("nextRoomBtn", ui, "nextroom", Texts::Get("home.nextRoom"), {390, -560, 0}, rooms, "ShowSecondRoom");
    auto* pulse = next->gameObject()->AddComponent<ScalePingPong>();
    pulse->MoveSpeed = 0.3f;
    Image* doorPointer =
        SceneKit::Picture("Pointer", next->gameObject(), "art/home/pointer.svg", {80, 84}, {0, 130, 0});
    doorPointer->raycastTarget = false;
    next->gameObject()->SetActive(false);
    rooms->nextRoomBtn = next->gameObject();

    Button* back =
        IconButton("backRoomBtn", ui, "backroom", Texts::Get("home.bedroom"), {390, -560, 0}, rooms, "ShowFirstRoom");
    back->gameObject()->SetActive(false);
    rooms->backRoomBtn = back->gameObject();

    // The pointer is a child of the task button, so it disappears whenever the button does.
    // Without a task button no pointer is made and rooms->taskPointer is left as it was.
    if (GameObject* taskBtn = refs.taskBtn.get()) {
        Image* pointer = SceneKit::Picture("taskPointer", taskBtn, "art/home/pointer.svg", {70, 74}, {118, 10, 0});
        pointer->raycastTarget = false;
        pointer->gameObject()->transform.localEulerAngles.z = -90;
        pointer->gameObject()->AddComponent<ScalePingPong>()->MoveSpeed = 0.4f;
        rooms->taskPointer = pointer->gameObject();
    }
}

AnimationClip StarClip() {
    AnimationClip clip{"StarSpend", 1.1f, false, {}, {}};
    clip.tracks.push_back(Track("", P::Position, {{0, kStarPill}, {0.5f, {0, 300, 0}}, {1.1f, {0, 120, 0}}}));
    clip.tracks.push_back(Track("", P::Scale, {{0, {0.4f, 0.4f, 1}}, {0.5f, {1.6f, 1.6f, 1}}, {1.1f, {1, 1, 1}}}));
    clip.tracks.push_back(Track("", P::Alpha, {{0.7f, {1, 0, 0}}, {1.1f, {0, 0, 0}}}));
    // The event is placed exactly at the clip's length, after the fade, and names its handler as
    // text. If the clip is made longer or shorter, this time must move with it.
    clip.events.push_back({1.1f, "coinsAnimationHandler", {}});
    return clip;
}

void BuildStarEffects(GameObject* root, MainMenu_UI& refs) {
    // Hangs on the root instead of the menu panel and starts at the pill's position, the same
    // constant that the clip's first key uses.
    Image* star = SceneKit::Picture("starAnim", root, "art/ui/star_filled.svg", {220, 220}, kStarPill);
    star->raycastTarget = false;
    GameObject* s = star->gameObject();
    s->AddComponent<Animator>()->clips.push_back(StarClip());
    s->AddComponent<HandleAnimation>();
    s->SetActive(false);
    refs.starAnim = s;

    Vec2 size{800, 620};
    GameObject* card = Dialog("notEnoughStarsPanel", root, size, Texts::Get("home.notEnoughStars"));
    // The card is what Dialog returns, but the whole panel, dimming included, is what must be
    // closed and handed to the menu.
    GameObject* panel = card->parent();
    SceneKit::Picture("Star", card, "art/ui/star_empty.svg", {130, 130}, {0, 90, 0});
    SceneKit::Label("Text", card, Texts::Get("homeMenu.winContestsAndChallenges"), {680, 200}, {0, -60, 0}, 56,
                    SceneKit::kInk);
    Button* ok = SceneKit::TextButton("OkBtn", card, Texts::Get("common.ok"), {260, 110}, {0, -220, 0}, SceneKit::kPink,
                                      nullptr, "");
    BindPanel(ok, panel, false);
    // Pops once, then stays on its last frame.
    auto* pop = card->AddComponent<Animator>();
    // The card grows from half size to slightly too large, 1.08 at 0.25 seconds, and comes to rest
    // at 1. The event at 0.35 falls on the last key.
    AnimationClip clip{"Pop", 0.35f, false, {}, {}};
    clip.tracks.push_back(Track("", P::Scale, {{0, {0.5f, 0.5f, 1}}, {0.25f, {1.08f, 1.08f, 1}}, {0.35f, {1, 1, 1}}}));
    clip.events.push_back({0.35f, "animationOFF", {}});
    pop->clips.push_back(clip);
    card->AddComponent<Animationoff>();
    refs.notEnoughStarsPanel = panel;
}

// The one settings panel, with the home's actions: rate, more games, privacy, reset, credits, quit.
SettingsPanelKit::Built BuildSettings(GameObject* root, GameSlicing_MainMenu* menu, GameObject* resetConfirm,
                                      GameObject* credits) {
    // Reset, credits and exit carry no handler here because they open panels. They are wired by
    // position afterwards: 3 and 4 in this function, 5 in BuildMenu. Adding or moving a row means
    // correcting these indices and the 0 used for storeBtn.
    SettingsPanelKit::Built built =
        SettingsPanelKit::Build(root, "SettingsPanel", "CloseBtn",
                                {{"storeBtn", "rate", Texts::Get("home.rateUs"), menu, "RateUs"},
                                 {"MoreGamesBtn", "more", Texts::Get("home.moreGames"), menu, "MoreFunBtn"},
                                 {"PrivacyBtn", "privacy", Texts::Get("home.privacy"), menu, "privacy"},
                                 {"ResetBtn", "reset", Texts::Get("common.reset")},
                                 {"CreditsBtn", "credits", Texts::Get("common.credits")},
                                 {"ExitBtn", "exit", Texts::Get(Application::kQuitLabel)}});
    SettingsPanelKit::ShowIn(built, menu->settingsProps);
    menu->menu_UI.storeBtn = built.actions[0]->gameObject();
    BindPanel(built.actions[3], resetConfirm, true);
    CreditsPanel::Opener(built.actions[4], credits);
    // After a reset the switches show the fresh record's sides.
    if (GameObject* confirm = resetConfirm->FindChild("ConfirmResetBtn"))
        confirm->GetComponent<Button>()->Bind(built.handler, "ShowSavedState");
    return built;
}

// Builds the question that stands between the settings row and the actual reset. The confirm
// button's name matters: BuildSettings looks it up to add one more action to it.
GameObject* BuildReset(GameObject* root, GameSlicing_MainMenu* menu) {
    GameObject* card = Dialog("ResetConfirm", root, {820, 700}, Texts::Get("common.resetQuestion"));
    GameObject* panel = card->parent();
    panel->AddComponent<PanelAppear>();
    SceneKit::Label("Text", card, Texts::Get("homeMenu.coinsStarsAndUnlocked"), {660, 200}, {0, 30, 0}, 44,
                    SceneKit::kInk);
    Button* yes = SceneKit::TextButton("ConfirmResetBtn", card, Texts::Get("common.reset"), {260, 110}, {-150, -220, 0},
                                       Color::Rgb(0xef5350), menu, "ResetSaveData");
    // A second action on the same button: the first resets the data through the menu, this one
    // hides the question. Cancelling uses only the hiding part.
    BindPanel(yes, panel, false);
    BindPanel(SceneKit::TextButton("CancelResetBtn", card, Texts::Get("common.keep"), {260, 110}, {150, -220, 0},
                                   SceneKit::kGreen, nullptr, ""),
              panel, false);
    return panel;
}

// Takes the list by value because it adds its own button to it. The list must hold at least one
// button already, since the insertion goes after the first.
GameObject* BuildExit(GameObject* root, GameSlicing_MainMenu* menu, std::vector<Button*> closeFirst) {
    GameObject* card = Dialog("ExitDialogue", root, {820, 600}, Texts::Get("home.leaveQuestion"));
    GameObject* panel = card->parent();
    panel->AddComponent<PanelAppear>();
    SceneKit::Label("Text", card, Texts::Get("homeMenu.yourRoomWillBe"), {680, 130}, {0, 20, 0}, 48, SceneKit::kInk);
    SceneKit::TextButton("ConfirmExitBtn", card, Texts::Get(Application::kQuitLabel), {260, 110}, {-150, -170, 0},
                         SceneKit::kGrey, menu, "Exit");
    // Staying needs no help from the menu; the button merely hides the dialog.
    Button* stay = SceneKit::TextButton("StayBtn", card, Texts::Get("homeMenu.stay"), {260, 110}, {150, -170, 0},
                                        SceneKit::kPink, nullptr, "");
    BindPanel(stay, panel, false);
    // Back in the home room asks before quitting; back again stays; over a panel it closes that first.
    closeFirst.insert(closeFirst.begin() + 1, stay);
    // With the credits and settings buttons passed in, the list is now credits, stay, settings.
    // The exit dialog goes along as the panel to open when none of those has anything to close.
    SceneKit::AddBackKey(root, closeFirst, panel);
    return panel;
}

// An opaque cover, unlike the dimmed dialogs: its colour is given without an alpha value. The menu
// gets both the panel and the fill image, to show progress.
void BuildLoading(GameObject* root, MainMenu_UI& refs) {
    GameObject* loading = SceneKit::Backdrop("LoadingPanel", root, Color::Rgb(0x4a1942))->gameObject();
    SceneKit::Picture("Star", loading, "art/ui/star_filled.svg", {200, 200}, {0, 200, 0});
    SceneKit::Label("Text", loading, Texts::Get("common.loading"), {800, 90}, {0, 0, 0}, 64, Color(1, 1, 1), true);
    refs.fillBar = SceneKit::LoadingBar("fillBar", loading, {760, 50}, {0, -140, 0});
    loading->AddComponent<LoadingScreen>();
    loading->SetActive(false);
    refs.LoadingPanel = loading;
}
}  // namespace

// Builds the menu in the order its parts depend on each other: task panel, decoration sheets,
// dialogs, and then the bars whose buttons open them. The references are written straight into the
// controller's menu_UI. Both rooms must already exist, and the second must contain its category
// objects.
void BuildMenu(GameObject* root, GameSlicing_MainMenu* menu, GameObject* firstRoom, GameObject* secondRoom) {
    // A reference, not a copy, so each helper that fills refs is filling the controller's own
    // record.
    MainMenu_UI& refs = menu->menu_UI;
    GameObject* ui = SceneKit::Node("uiPanel", root, {1080, 1920});
    // The controller knows the same node under two names, so hiding one hides the other as well.
    refs.uiPanel = ui;
    refs.menuPanel = ui;

    // Made first so that the sheets it opens draw above it.
    GameObject* tasks = SceneKit::Backdrop("TaskManager", root, kDim)->gameObject();
    Image* taskCard = SceneKit::Picture("Card", tasks, "art/ui/panel.svg", {900, 1100}, {0, 40, 0});
    SceneKit::Label("Title", taskCard->gameObject(), Texts::Get("homeMenu.roomTasks"), {700, 90}, {0, 470, 0}, 64,
                    SceneKit::kInk, true);
    CloseCorner(taskCard->gameObject(), tasks, {900, 1100});
    tasks->AddComponent<PanelAppear>();
    tasks->SetActive(false);
    refs.TaskManager = tasks;

    SceneKit::Label("Subtitle", taskCard->gameObject(), Texts::Get("homeMenu.spendAStarTo"), {760, 60}, {0, 400, 0}, 44,
                    SceneKit::kPurple);
    auto* rooms = root->AddComponent<HomeRooms>();
    // Collects one sheet per category in category order, which is the pairing FillTasks expects.
    // It is emptied before the second room, or that room's tasks would open the first room's
    // sheets.
    std::vector<GameObject*> sheets;
    for (const Category& c : Categories()) sheets.push_back(BuildSheet(root, menu, c));
    // Both calls put their rows on the same card from the same starting height, so the two lists
    // overlap; HomeRooms gets each room together with its tasks to keep them apart.
    rooms->first = {firstRoom, FillTasks(taskCard->gameObject(), menu, Categories(), sheets)};
    sheets.clear();
    for (const Category& c : SecondRoomCategories())
        sheets.push_back(BuildSheet(root, secondRoom->FindChild(c.key)->GetComponent<RoomCategory>(), c));
    rooms->second = {secondRoom, FillTasks(taskCard->gameObject(), menu, SecondRoomCategories(), sheets)};

    BuildStarEffects(root, refs);

    // The order follows what each step needs: settings opens the reset question and the credits,
    // and the exit dialog takes the close buttons of credits and settings for the back key.
    GameObject* reset = BuildReset(root, menu);
    CreditsPanel::Built credits = CreditsPanel::Build(root);
    SettingsPanelKit::Built settings = BuildSettings(root, menu, reset, credits.panel);
    GameObject* exitDialog = BuildExit(root, menu, {credits.close, settings.close});
    // Its Quit asks first, in place of the settings: staying goes back to the room.
    BindPanel(settings.actions[5], settings.panel, false);
    // The quit row carries two actions, one that closes the settings and this one that opens the
    // question.
    BindPanel(settings.actions[5], exitDialog, true);
    refs.ExitDialogue = exitDialog;
    // The panels the settings open draw over it.
    for (GameObject* above : {reset, credits.panel, exitDialog}) above->transform.SetAsLastSibling();

    // Filled in late because the gear needs the finished settings panel. The bar still draws under
    // the dialogs, since its parent node was created before them.
    BuildTopBar(ui, refs, settings.panel);
    BuildBottom(ui, menu, refs, tasks);
    // Comes after BuildBottom, which sets the task button that this step looks for.
    BuildRoomSwitch(ui, refs, rooms);
    // Added to the root after the dialogs were moved to the front, so the loading cover draws over
    // all of them.
    BuildLoading(root, refs);
    // Pill, icon and number are separate objects side by side, not nested, so each one has to be
    // listed or it would stay behind when the others move.
    SceneKit::Anchor(ui, ScreenAnchor::Top,
                     {"profileImg", "CoinsPill", "Coin", "totalCoins", "starSlot", "StarsPill", "Star", "numOfStarTxt",
                      "SettingsBtn", "PromoStrip"});
    SceneKit::Anchor(root, ScreenAnchor::Top, {"starAnim"});  // it rises from the stars' pill
    SceneKit::Anchor(ui, ScreenAnchor::Bottom, {"PlayBtn", "taskBtn", "newGameBtn"});
}
}  // namespace HomeScene
