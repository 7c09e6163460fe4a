// "MyPlayerSelection": choose the model for the runway challenges.
#include "levels/GSF_PlayerSelection.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoadingScreen.h"
#include "platform/ui/SwipeArea.h"
#include "platform/ui/Text.h"
#include "scenes/PlayerEntries.h"
#include "scenes/SceneKit.h"
#include "scenes/levels/LevelSceneKit.h"
#include "state/Scenes.h"

using namespace SceneKit;

namespace {
// The label, 220 wide and centred at x = -300, ends at -190; the bar, 520 wide and centred at 110,
// starts at -150, which leaves 40 between them. The Image returned is the one the caller stores as
// the bar's fill.
Image* StatBar(const std::string& name, GameObject* parent, const std::string& label, float y) {
    Label(name + "Label", parent, label, {220, 50}, {-300, y, 0}, 36, kInk, true);
    return LoadingBar(name, parent, {520, 30}, {110, y, 0}, kPink);
}

// Builds the whole object tree once and hands the GSF_PlayerSelection component pointers to the
// parts it works with. Buttons name their handler as text, so a handler renamed on one side only
// is not caught when building. Panels that open later are filled first and then set inactive.
void Build() {
    GameObject* root = Node("PlayerSelectionRoot", nullptr, {1080, 1920});
    Picture("Background", root, "art/backdrops/runway_1.svg", {1080, 1920});
    auto* screen = root->AddComponent<GSF_PlayerSelection>();
    // Set before anything else because the last step of Build reads PreviousScene again for the
    // pause panel.
    screen->PreviousScene = Scenes::FashionStyle;
    screen->NextScene = Scenes::MyGamePlay;

    // Profile and coins along the top.
    Panel("TopBar", root, {1040, 150}, {0, 860, 0}, Color(1, 1, 1, 0.9f), 40);
    Picture("AvatarFrame", root, "art/ui/avatar_frame.svg", {130, 130}, {-440, 860, 0});
    // 110 wide inside the 130 frame at the same centre, so (130 - 110) / 2 = 10 of the frame shows
    // on each side.
    screen->uIElements.profileImg = Picture("profileImg", root, "art/avatars/avatar_1.svg", {110, 110}, {-440, 860, 0});
    screen->uIElements.profileName = Label("profileName", root, "", {360, 60}, {-180, 860, 0}, 40, kInk, true);
    Picture("CoinIcon", root, "art/ui/coin.svg", {80, 80}, {230, 860, 0});
    screen->uIElements.totalCoins = Label("totalCoins", root, "", {260, 60}, {390, 860, 0}, 44, kInk, true);
    // The files count from 1 and the list from 0: avatar_1 lands at index 0, avatar_6 at index 5.
    for (int i = 1; i <= 6; ++i)
        screen->playerAvatars.push_back(Assets::LoadSprite("art/avatars/avatar_" + std::to_string(i) + ".svg"));

    Label("Heading", root, Texts::Get("common.chooseYourModel"), {1000, 90}, {0, 710, 0}, 64, Color(1, 1, 1), true);

    // The models, one shown at a time.
    GameObject* stage = Node("Stage", root, {1080, 1000}, {0, 120, 0});
    const auto& models = LevelSceneKit::Models();
    for (size_t i = 0; i < models.size(); ++i) {
        // The models all stand at the same spot on the stage, so no more than one may be active at
        // a time.
        GameObject* model =
            LevelSceneKit::Model(models[i].name, stage, {500, 1000}, {}, Assets::LoadSprite(models[i].look));
        // The property names differ from the model's: health carries style, damage carries glam
        // and range carries charm. The three stat bars below use the same pairing, so change both
        // together.
        PlayerProperties props;
        props.playerName = models[i].name;
        props.playerHealth = models[i].style;
        props.playerDamage = models[i].glam;
        props.playerRange = models[i].charm;
        props.playerObject = model;
        // Model i is style i too: one price, from the shared entries.
        const int price = i < PlayerEntries::All().size() ? PlayerEntries::All()[i].price : 0;
        // The lock state is derived from the price alone, so the two cannot disagree: a price of 0
        // gives unlocked with type none, a price of 500 gives locked with withCoins. A model
        // beyond the end of the shared entries gets price 0.
        props.isLocked = price > 0;
        props.unlockType = price > 0 ? PlayerProperties::UnlockType::withCoins : PlayerProperties::UnlockType::none;
        props.unlockCoins = price;
        props.unlockNote = PlayerEntries::ModelCardNote(i);
        // Pushed in loop order, so index i of playerProps is model i of Models().
        screen->playerProps.push_back(props);
        // Leaves just model 0 showing when the scene opens.
        if (i > 0) model->SetActive(false);
    }
    auto* swipe = root->AddComponent<SwipeArea>();  // a swipe changes the model as the arrows do
    // The stage holds all the models, so whichever one is active moves along with it.
    swipe->follower = stage;
    // One button serves both arrows and swipes, so a swipe runs the same handler as a tap.
    swipe->previous =
        PictureButton("leftBtn", root, "art/ui/arrow_back.svg", {140, 140}, {-430, 150, 0}, screen, "LeftSelectionBtn");
    swipe->next =
        PictureButton("rightBtn", root, "art/ui/arrow_next.svg", {140, 140}, {430, 150, 0}, screen, "RightSeletionBtn");
    // The screen keeps the arrows' game objects, while the swipe area keeps their Button
    // components.
    screen->uIElements.leftBtn = swipe->previous->gameObject();
    screen->uIElements.rightBtn = swipe->next->gameObject();

    // Stats card.
    GameObject* stats = Panel("StatsCard", root, {900, 260}, {0, -470, 0}, Color(1, 1, 1, 0.92f), 40)->gameObject();
    // Rows 70 apart around the card's centre: the 50-high labels reach from 95 down to -95, inside
    // the card's 130 to -130.
    screen->playerStats.healthFill = StatBar("healthFill", stats, Texts::Get("playerSelection.style"), 70);
    screen->playerStats.damageFill = StatBar("damageFill", stats, Texts::Get("playerSelection.glam"), 0);
    screen->playerStats.rangeFill = StatBar("rangeFill", stats, Texts::Get("playerSelection.charm"), -70);

    // Play, or buy.
    screen->uIElements.nextBtn =
        TextButton("nextBtn", root, Texts::Get("common.play"), {420, 140}, {0, -775, 0}, kGreen, screen, "PlayLevel");
    // Same size and place as nextBtn, so the two cover each other unless one is hidden. Nothing
    // here hides either; that is left to the screen.
    screen->uIElements.buyBtn = TextButton("buyBtn", root, Texts::Get("playerSelection.unlock"), {420, 140},
                                           {0, -775, 0}, kGold, screen, "BuyBtn");
    // Fits between the stats card, which ends at y = -600, and the button, which starts at -705:
    // the slot covers -615 to -695. Only the slot is handed to the screen, not the label inside
    // it.
    Image* slot = Panel("buyingCoinSlot", root, {260, 80}, {0, -655, 0}, Color(0.29f, 0.1f, 0.26f, 0.85f), 40);
    Label("Price", slot->gameObject(), "", {160, 60}, {30, 0, 0}, 40, Color(1, 1, 1), true);
    Picture("CoinIcon", slot->gameObject(), "art/ui/coin.svg", {56, 56}, {-85, 0, 0});
    screen->uIElements.buyingCoinSlot = slot;
    // Seen while the model is for sale: the style that the same unlock opens.
    screen->uIElements.unlockNote =
        Label("unlockNote", root, "", {900, 60}, {0, 625, 0}, 42, Color::Rgb(0xffd54f), true);
    TextButton("BackButton", root, Texts::Get("common.back"), {220, 100}, {-400, -860, 0}, kGrey, screen, "BackBtn");

    // The buying pop-up.
    GameObject* popup = Backdrop("buyingPopup", root, Color(0, 0, 0, 0.55f))->gameObject();
    GameObject* card =
        LevelSceneKit::Card("Card", popup, {820, 640}, {0, 0, 0}, Texts::Get("playerSelection.unlockQuestion"));
    Picture("CoinIcon", card, "art/ui/coin_stack.svg", {130, 130}, {-120, 90, 0});
    screen->uIElements.requiredCoins = Label("requiredCoins", card, "", {300, 90}, {80, 90, 0}, 64, kInk, true);
    screen->uIElements.notEnoughCoins = Label("notEnoughCoins", card, Texts::Get("playerSelection.notEnoughCoinsYet"),
                                              {700, 60}, {0, -40, 0}, 40, Color::Rgb(0xd43a3a), true);
    // Hidden on its own, apart from the pop-up, so that opening the pop-up does not bring up this
    // warning too.
    screen->uIElements.notEnoughCoins->gameObject()->SetActive(false);
    TextButton("BuyWithCoinsButton", card, Texts::Get("playerSelection.buy"), {300, 120}, {-170, -200, 0}, kGreen,
               screen, "BuyWithCoins");
    TextButton("CancelButton", card, Texts::Get("playerSelection.cancel"), {300, 120}, {170, -200, 0}, kGrey, screen,
               "CancelPopup");
    // Hidden only after its content is complete; the screen opens it through the pointer stored
    // next.
    popup->SetActive(false);
    screen->uIElements.buyingPopup = popup;

    GameObject* loading = Backdrop("loadingPanel", root, Color(0.29f, 0.1f, 0.26f, 0.96f))->gameObject();
    Label("Loading", loading, Texts::Get("playerSelection.offToTheRunway"), {900, 100}, {0, 120, 0}, 60, Color(1, 1, 1),
          true);
    screen->uIElements.loadingFillBar = LoadingBar("loadingFillBar", loading, {760, 44}, {0, -40, 0});
    screen->uIElements.loadProgressText =
        Label("loadProgressText", loading, "0%", {300, 70}, {0, -130, 0}, 48, Color(1, 1, 1), true);
    loading->AddComponent<LoadingScreen>();
    loading->SetActive(false);
    screen->uIElements.loadingPanel = loading;

    // Objects are picked by the names given above, so a renamed object must be renamed here too,
    // and the call has to follow their creation.
    SceneKit::Anchor(root, ScreenAnchor::Top,
                     {"TopBar", "AvatarFrame", "profileImg", "profileName", "CoinIcon", "totalCoins"});
    // Both buttons and the price slot are listed together so that they keep their places relative
    // to each other.
    SceneKit::Anchor(root, ScreenAnchor::Bottom, {"nextBtn", "buyBtn", "buyingCoinSlot", "BackButton"});
    // The one source made with music = true; the effects below use the default, false.
    screen->soundProps.bgMusic = LevelSceneKit::Sound("bgMusic", root, "music", true);
    screen->soundProps.defaultBtnSFX = LevelSceneKit::Sound("defaultBtnSFX", root, "click");
    screen->soundProps.nextBtnSFX = LevelSceneKit::Sound("nextBtnSFX", root, "whoosh");
    screen->soundProps.backBtnSFX = LevelSceneKit::Sound("backBtnSFX", root, "click");
    screen->soundProps.selectionBtnSFX = LevelSceneKit::Sound("selectionBtnSFX", root, "select");
    screen->soundProps.purchasingSFX = LevelSceneKit::Sound("purchasingSFX", root, "purchase");
    SceneKit::AddPausePanel(root, std::string(SceneName(screen->PreviousScene)));
}

// The constant exists for its initialiser: registering runs with the program's static
// initialisation, and Build is only passed along, not called here.
const bool registered = SceneManager::Register(std::string(SceneName(Scenes::MyPlayerSelection)), Build);
}  // namespace
