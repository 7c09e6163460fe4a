// The Indian style's dress-up menu: Play, the daily gift, settings with reset, and the loading screen.
#include "frontend/CoinsAdder.h"
#include "frontend/DailyGift.h"
#include "frontend/IndianDressup_MainMenu.h"
#include "frontend/PanelSwitch.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Application.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/SettingsPanelKit.h"
#include "scenes/frontend/CreditsPanel.h"
#include "scenes/frontend/FrontendParts.h"
#include "state/Scenes.h"

using namespace SceneKit;

namespace {
constexpr Color kDim = Color::Rgb(0x2a0f26, 0.55f);

// The one settings panel, with the same actions as the home's (quitting here needs no question);
// returns its close, for the back key.
Button* SettingsPanel(GameObject* root, IndianDressup_MainMenu* menu, PanelSwitch* opener, GameObject* credits) {
    // Credits has no handler in this list, since it opens a panel instead of calling the menu. It
    // is wired afterwards by its position, index 4, so inserting or moving a row above it means
    // changing that index.
    SettingsPanelKit::Built built =
        SettingsPanelKit::Build(root, "settingsPanel", "CloseButton",
                                {{"RateButton", "rate", Texts::Get("home.rateUs"), menu, "RateUs"},
                                 {"MoreGamesButton", "more", Texts::Get("home.moreGames"), menu, "MoreFunBtn"},
                                 {"PrivacyButton", "privacy", Texts::Get("home.privacy"), menu, "PrivacyPolicy"},
                                 {"ResetButton", "reset", Texts::Get("common.reset"), menu, "ResetSaveData"},
                                 {"CreditsButton", "credits", Texts::Get("common.credits")},
                                 {"ExitButton", "exit", Texts::Get(Application::kQuitLabel), menu, "Exit"}});
    // The opener was bound to the settings button before this panel existed; until this line it
    // has nothing to open.
    opener->panel = built.panel;
    CreditsPanel::Opener(built.actions[4], credits);
    SettingsPanelKit::ShowIn(built, menu->settingsProps);
    return built.close;
}

// Both buttons call the menu and neither has a PanelSwitch, so hiding the panel again is up to the
// menu's own methods.
GameObject* ResetPanel(GameObject* root, IndianDressup_MainMenu* menu) {
    GameObject* panel = Backdrop("resetPanel", root, kDim)->gameObject();
    Picture("Card", panel, "art/ui/panel.svg", {860, 700}, {0, 0, 0});
    Label("Title", panel, Texts::Get("common.resetQuestion"), {760, 110}, {0, 210, 0}, 68, kInk, true);
    Label("Body", panel, Texts::Get("indianStyle.coinsUnlockedStylesAnd"), {700, 220}, {0, 30, 0}, 42, kInk);
    TextButton("ConfirmResetButton", panel, Texts::Get("common.reset"), {320, 130}, {-180, -210, 0}, kPink, menu,
               "ConfirmReset");
    TextButton("CancelResetButton", panel, Texts::Get("common.keep"), {320, 130}, {180, -210, 0}, kGreen, menu,
               "CancelReset");
    panel->SetActive(false);
    return panel;
}

// Builds the main screen first and the overlays after it, since later siblings draw on top.
// Components are created before the buttons that call them, except where a later step fills the
// link in: the settings opener gets its panel, and the gift button its handler, further down.
void Build() {
    GameObject* root = Node("IndianStyleRoot", nullptr, {1080, 1920});
    Picture("Background", root, "art/backdrops/wedding_1.svg", {1080, 1920});
    auto* menu = root->AddComponent<IndianDressup_MainMenu>();
    menu->NextScene = Scenes::MyLevelSelection;
    menu->loadTime = 4;
    // Files are numbered from 1 but the list from 0, so playerAvatars[0] holds avatar_1.svg and
    // playerAvatars[5] holds avatar_6.svg.
    for (int i = 1; i <= 6; ++i)
        menu->playerAvatars.push_back(Assets::LoadSprite("art/avatars/avatar_" + std::to_string(i) + ".svg"));

    GameObject* ui = Node("uiPanel", root, {1080, 1920});
    menu->menu_UI.uiPanel = ui;
    PictureButton("BackButton", ui, "art/ui/arrow_back.svg", {124, 124}, {-440, 850, 0}, menu, "BackBtn");
    Text* coins = FrontendParts::CoinBar(ui, {320, 850, 0}, "coinsText");
    menu->menu_UI.coinsText = coins;
    // The pulse is attached while the coin stack is being built, then the object is switched off;
    // the coin counter below receives it to use during a payout.
    Image* burst = Picture("coinsAnim", ui, "art/ui/coin_stack.svg", {130, 130}, {60, 850, 0});
    FrontendParts::Pulse(burst->gameObject(), 0.15f, 0.4f);
    burst->gameObject()->SetActive(false);

    // A banner keeps the title readable over the garlands of the backdrop.
    GameObject* banner = Panel("TitleBanner", ui, {940, 230}, {0, 630, 0}, Color(1, 1, 1, 0.88f), 48)->gameObject();
    Label("Title", banner, Texts::Get("indianStyle.indianDressUp"), {900, 120}, {0, 35, 0}, 84, kInk, true);
    Label("Tagline", banner, Texts::Get("indianStyle.weddingLooksSareesAnd"), {900, 70}, {0, -60, 0}, 44, kInk);
    Image* card = Picture("StyleCard", ui, "art/cards/mode_1_wedding.svg", {460, 644}, {0, 90, 0});
    FrontendParts::Pulse(card->gameObject(), 0.02f, 2.4f);

    Button* play =
        TextButton("PlayButton", ui, Texts::Get("common.playButton"), {580, 180}, {0, -420, 0}, kGold, menu, "PlayBtn");
    FrontendParts::Pulse(play->gameObject(), 0.04f, 1.2f);

    // Added to the root ahead of its panel, because the settings button needs a target to bind to
    // now. SettingsPanel supplies the panel.
    auto* settingsOpener = root->AddComponent<PanelSwitch>();
    TextButton("SettingsButton", ui, Texts::Get("common.settings"), {400, 120}, {200, -670, 0}, kPurple, settingsOpener,
               "Open");
    // Left without a handler here, because the DailyGift component does not exist yet; it is bound
    // once that component has its references.
    Button* giftButton =
        PictureButton("GiftButton", ui, "art/frontend/gift.svg", {190, 190}, {-260, -660, 0}, nullptr, "");
    Label("GiftText", giftButton->gameObject(), Texts::Get("indianStyle.dailyGift"), {300, 60}, {0, -120, 0}, 42,
          Color(1, 1, 1), true);

    // A fainter, smaller copy of the gift in almost the same place as the button. It starts hidden
    // and is handed to DailyGift together with the button, so that the two can take turns.
    Image* taken = Picture("GiftTaken", ui, "art/frontend/gift.svg", {150, 150}, {-260, -640, 0});
    taken->color = Color(1, 1, 1, 0.55f);
    Label("TakenText", taken->gameObject(), Texts::Get("indianStyle.nextGiftTomorrow"), {420, 60}, {0, -110, 0}, 38,
          Color(1, 1, 1), true);
    taken->gameObject()->SetActive(false);

    // The gift pays in through the coin counter, so the balance counts up on screen.
    auto* adder = root->AddComponent<CoinsAdder>();
    // The counter writes to the same text object that the menu holds as its coinsText, so there is
    // one balance on screen and not two.
    adder->coins = coins;
    adder->coinsAnim = burst->gameObject();
    // The source loops, so once started it sounds until something stops it; the counter gets it
    // for that purpose.
    auto* coinSound = Node("coinSound", root, {1, 1})->AddComponent<AudioSource>();
    coinSound->clip = SoundBank::Get("coin");
    coinSound->loop = true;
    adder->coinSound = coinSound;
    auto* gift = root->AddComponent<DailyGift>();
    gift->adder = adder;
    gift->giftButton = giftButton->gameObject();
    gift->takenMark = taken->gameObject();
    // Bound last, when the gift component already knows its counter, button and mark.
    giftButton->Bind(gift, "ClaimGift");

    // These names must match the objects created above; "CoinBar" is the name set inside
    // FrontendParts::CoinBar, not the text name passed to it.
    SceneKit::Anchor(ui, ScreenAnchor::Top, {"BackButton", "CoinBar", "coinsAnim"});
    // Credits come before settings because the settings row needs the finished panel to open. That
    // order would leave them underneath, hence the move to last sibling two steps on.
    CreditsPanel::Built credits = CreditsPanel::Build(root);
    Button* settingsClose = SettingsPanel(root, menu, settingsOpener, credits.panel);
    credits.panel->transform.SetAsLastSibling();  // above the settings it opens from
    // Created after the credits were moved, so the reset question and the loading screen still
    // draw above them.
    menu->menu_UI.resetPanel = ResetPanel(root, menu);
    // LoadingScreen writes the fill image through this pointer, and the menu then keeps it to show
    // progress.
    Image* bar = nullptr;
    menu->menu_UI.loadingPanel = FrontendParts::LoadingScreen("loadingPanel", root, "fillBar", &bar);
    menu->menu_UI.fillBar = bar;
    // Back closes the credits, then the settings, before it pauses.
    SceneKit::AddPausePanel(root, std::string(SceneName(Scenes::ModeSelection)), {credits.close, settingsClose});
}

// Registered under the same SceneName text that other scenes use to load it, so both sides follow
// the enum.
const bool registered = SceneManager::Register(std::string(SceneName(Scenes::IndianStyle)), Build);
}  // namespace
