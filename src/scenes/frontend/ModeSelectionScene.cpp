// The style selection: three style cards, their lock badges, notices and the loading screen.
#include <iterator>

#include "contest/ItemInfo.h"
#include "frontend/ItemList.h"
#include "frontend/ModeSelection.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Texts.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PlayerEntries.h"
#include "scenes/SceneKit.h"
#include "scenes/frontend/FrontendParts.h"
#include "state/Scenes.h"

using namespace SceneKit;

namespace {
// The look of each card; its title, price and what it opens come from entry i
// of the shared Players entries.
struct StyleCard {
    const char* name;
    // Holds a text key, not the text itself; Card looks it up when the scene is built.
    std::string_view line;
    const char* picture;
};

// The order is shared with the Players entries: row i takes its title and price from entry i, so
// both lists must be reordered together. It also sets the order on screen, from top to bottom.
constexpr StyleCard kStyles[] = {
    {"FashionCard", Texts::Key("style.fashion.line"), "art/cards/mode_3_street.svg"},
    {"IndianCard", Texts::Key("style.indian.line"), "art/cards/mode_1_wedding.svg"},
    {"RedCarpetCard", Texts::Key("style.redCarpet.line"), "art/cards/mode_5_runway.svg"},
};

// Each sound gets a node of its own, so the sources can be told apart by name and handed out
// separately.
AudioSource* Sound(GameObject* parent, const std::string& name, const std::string& clip) {
    auto* source = Node(name, parent, {1, 1})->AddComponent<AudioSource>();
    source->clip = SoundBank::Get(clip);
    return source;
}

GameObject* Badge(const std::string& name, GameObject* card, Color color, const std::string& icon) {
    // The badge is as large as the card and centred on it, so its children use the card's own
    // coordinates.
    GameObject* badge = Node(name, card, {940, 420});
    // The pill has to stay the first child: Card reaches it through GetChild(0) to put the price
    // or the video text on it.
    Image* pill = Panel("Pill", badge, {400, 104}, {170, -120, 0}, color, 52);
    pill->raycastTarget = false;
    Picture("Icon", pill->gameObject(), icon, {84, 84}, {-142, 0, 0})->raycastTarget = false;
    // The padlock sits on the style's picture while it is locked.
    Picture("Lock", badge, "art/ui/lock_badge.svg", {120, 120}, {-210, 140, 0})->raycastTarget = false;
    return badge;
}

// Builds one style card with its play tag and both badges, then describes its lock state twice,
// once on the card's ItemInfo and once in the returned ItemValues. Needs a Players entry at the
// same index.
ItemValues Card(GameObject* panel, size_t index, float y) {
    const StyleCard& style = kStyles[index];
    const PlayerEntries::Entry& entry = PlayerEntries::All()[index];
    // The price alone decides the lock. An entry priced 0 starts open; one priced 500 starts
    // locked, can be unlocked with coins and requires 500.
    const bool locked = entry.price > 0;
    Image* frame = Picture(style.name, panel, "art/frontend/style_frame.svg", {940, 420}, {0, y, 0});
    GameObject* card = frame->gameObject();
    // The button gets no handler here; it is passed on through ItemInfo, for the code that manages
    // the list to use.
    auto* button = card->AddComponent<Button>();
    button->targetGraphic = frame;
    Picture("Picture", card, style.picture, {262, 366}, {-300, 0, 0})->raycastTarget = false;
    Label("Title", card, Texts::Get(entry.style), {520, 100}, {170, 90, 0}, 68, kInk, true);
    Label("Line", card, Texts::Get(style.line), {520, 70}, {170, 10, 0}, 44, kInk);

    // Under the badges: seen once the style is open.
    Image* playTag = Panel("PlayTag", card, {400, 104}, {170, -120, 0}, kGreen, 52);
    playTag->raycastTarget = false;
    Label("PlayText", playTag->gameObject(), Texts::Get("modeSelection.tapToPlay"), {360, 90}, {0, 0, 0}, 44,
          Color(1, 1, 1), true);

    auto* info = card->AddComponent<ItemInfo>();
    info->itemBtn = button;
    info->itemIcon = frame;
    GameObject* coinSlot = Badge("coinSlot", card, kGold, "art/ui/coin.svg");
    // The text goes on the pill and not on the badge, so its offset counts from the pill's centre.
    // The "0" is a placeholder; the price itself travels in requiredCoins.
    info->unlockCoins =
        Label("unlockCoins", coinSlot->transform.GetChild(0), "0", {260, 90}, {40, 0, 0}, 50, Color(1, 1, 1), true);
    info->coinSlot = coinSlot;
    // Seen with the price: the model that the same unlock opens.
    Label("Note", coinSlot, PlayerEntries::StyleCardNote(index), {520, 56}, {170, -40, 0}, 38, kInk, true);
    // The video badge is built for every card, although videoUnlock is false for all of them, so
    // ItemInfo has both badge references filled.
    GameObject* video = Badge("videoBtn", card, kPurple, "art/ui/video_badge.svg");
    Label("WatchText", video->transform.GetChild(0), Texts::Get("modeSelection.watchVideo"), {310, 90}, {44, 0, 0}, 38,
          Color(1, 1, 1), true);
    info->videoBtn = video;
    info->isLocked = locked;
    info->videoUnlock = false;
    info->coinsUnlock = locked;
    info->requiredCoins = entry.price;

    // These values repeat what was just set on ItemInfo. Change both together, or the list and the
    // card will disagree about the lock.
    ItemValues values;
    values.itemInfo = info;
    values.isLocked = locked;
    values.videoUnlock = false;
    values.coinsUnlock = locked;
    values.requiredCoins = entry.price;
    return values;
}

void Build() {
    GameObject* root = Node("ModeSelectionRoot", nullptr, {1080, 1920});
    Picture("Background", root, "art/backdrops/runway_1.svg", {1080, 1920});
    auto* selection = root->AddComponent<ModeSelection>();
    selection->loadTime = 4;

    GameObject* modePanel = Node("modePanel", root, {1080, 1920});
    selection->uIElements.modePanel = modePanel;
    // The list component sits on the panel that holds the cards; the loop below fills it in card
    // order, so index i means the same style here as in kStyles.
    auto* list = modePanel->AddComponent<ItemList>();
    PictureButton("BackButton", modePanel, "art/ui/arrow_back.svg", {124, 124}, {-440, 850, 0}, selection, "BackBtn");
    selection->uIElements.totalCoins = FrontendParts::CoinBar(modePanel, {320, 850, 0}, "totalCoins");
    Label("Title", modePanel, Texts::Get("modeSelection.chooseYourStyle"), {1000, 120}, {0, 700, 0}, 80, Color(1, 1, 1),
          true);
    // Cards are centred at 400, -60 and -520. They are 420 high and 460 apart, which leaves 40
    // between neighbours.
    for (size_t i = 0; i < std::size(kStyles); ++i)
        list->itemValues.push_back(Card(modePanel, i, 400.0f - 460.0f * static_cast<float>(i)));

    Button* free = TextButton("FreeCoinsButton", modePanel, Texts::Get("modeSelection.free3000Coins"), {660, 130},
                              {0, -830, 0}, kPurple, selection, "GetRewardedCoins");
    // Moves the caption right to make room for the video icon, which covers -295 to -205 on the
    // left of the button. This relies on TextButton naming its text child "Label".
    free->gameObject()->FindChild("Label")->transform.localPosition.x = 40;
    Picture("VideoIcon", free->gameObject(), "art/ui/video_badge.svg", {90, 90}, {-250, 0, 0})->raycastTarget = false;

    // Both notices close themselves through their own button, so the controller only has to show
    // them.
    selection->uIElements.notEnoughPanel =
        FrontendParts::Notice("notEnoughPanel", root, Texts::Get("modeSelection.notEnoughCoins"),
                              Texts::Get("modeSelection.earnMoreCoins"), Texts::Get("common.ok"));
    selection->uIElements.noVideoPanel =
        FrontendParts::Notice("noVideoPanel", root, Texts::Get("common.noVideo"), Texts::Get("common.tryAgainLater"),
                              Texts::Get("common.ok"));
    // Receives the fill image from LoadingScreen, which returns only the panel itself.
    Image* bar = nullptr;
    selection->uIElements.loadingPanel = FrontendParts::LoadingScreen("loadingPanel", root, "fillBar", &bar);
    selection->uIElements.fillBar = bar;

    // Anchoring goes by object name, so a renamed button or bar has to be renamed in these lists
    // as well.
    SceneKit::Anchor(modePanel, ScreenAnchor::Top, {"BackButton", "CoinBar"});
    SceneKit::Anchor(modePanel, ScreenAnchor::Bottom, {"FreeCoinsButton"});
    // An empty parent that keeps the three sound nodes together and away from the visible panels.
    GameObject* sounds = Node("Sounds", root, {1, 1});
    selection->soundProps.defaultBtnSFX = Sound(sounds, "defaultBtnSFX", "click");
    selection->soundProps.selectionBtnSFX = Sound(sounds, "selectionBtnSFX", "select");
    selection->soundProps.purchaseSFX = Sound(sounds, "purchaseSFX", "purchase");
    SceneKit::AddPausePanel(root, std::string(SceneName(Scenes::MyMainMenu)));
}

// The style screens' way back uses this same SceneName text, so the scene has to be registered
// under it.
const bool registered = SceneManager::Register(std::string(SceneName(Scenes::ModeSelection)), Build);
}  // namespace
