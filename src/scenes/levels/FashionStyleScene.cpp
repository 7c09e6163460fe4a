// "FashionStyle": the carousel of fashion challenges.
#include "effects/Mover.h"
#include "levels/GameSlicing_LevelSelection.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoadingScreen.h"
#include "platform/ui/SwipeArea.h"
#include "scenes/SceneKit.h"
#include "scenes/levels/LevelSceneKit.h"
#include "state/Scenes.h"

using namespace SceneKit;

namespace {
// title and blurb hold keys, not text. Build resolves them through Texts::Get while it makes the
// cards, so the table itself is free of translated strings.
struct CardInfo {
    const char* art;
    std::string_view title;  // string-table keys
    std::string_view blurb;
};
// The position in this array is the card's index everywhere else: Build reads entry i for card i
// and sends i with its play button. The loop runs to kLoadLevelCount rather than to the array's
// size, so the two must be kept in step when a challenge is added.
const CardInfo kCards[] = {
    {"art/levels/card_queen.svg", Texts::Key("levels.queen.title"), Texts::Key("levels.queen.blurb")},
    {"art/levels/card_party.svg", Texts::Key("levels.party.title"), Texts::Key("levels.party.blurb")},
    {"art/levels/card_beach.svg", Texts::Key("levels.beach.title"), Texts::Key("levels.beach.blurb")},
    {"art/levels/card_wedding.svg", Texts::Key("levels.wedding.title"), Texts::Key("levels.wedding.blurb")},
};

// The carousel component is made early because the buttons bind to it by method name as they are
// created. Those names are plain strings, so renaming a handler means changing its string here as
// well.
void Build() {
    GameObject* root = Node("FashionStyleRoot", nullptr, {1080, 1920});
    Picture("Background", root, "art/backdrops/runway_2.svg", {1080, 1920});
    Panel("Shade", root, {1080, 1920}, {}, Color(0.15f, 0.05f, 0.2f, 0.35f));
    auto* carousel = root->AddComponent<GameSlicing_LevelSelection>();
    Label("Heading", root, Texts::Get("fashionStyle.fashionChallenges"), {1000, 120}, {0, 760, 0}, 76, Color(1, 1, 1),
          true);
    Label("Subheading", root, Texts::Get("fashionStyle.pickAThemeAnd"), {1000, 70}, {0, 670, 0}, 46,
          Color(1, 0.9f, 0.96f));

    GameObject* cards = Node("Cards", root, {1080, 1200}, {0, 0, 0});
    for (int i = 0; i < GameSlicing_LevelSelection::kLoadLevelCount; ++i) {
        // Card 0 starts in the centre and the rest wait at kOffstageX, so one card is in view when
        // the scene opens.
        const float x = i == 0 ? 0 : GameSlicing_LevelSelection::kOffstageX;
        GameObject* card =
            Node("Card" + std::to_string(i + 1), cards, {640, 1100}, {x, GameSlicing_LevelSelection::kCardY, 0});
        Picture("Art", card, kCards[i].art, {640, 900}, {0, 80, 0});
        Panel("Ribbon", card, {560, 150}, {0, -305, 0}, Color(1, 1, 1, 0.92f), 55);
        Label("Name", card, Texts::Get(kCards[i].title), {540, 64}, {0, -270, 0}, 46, kInk, true);
        Label("Blurb", card, Texts::Get(kCards[i].blurb), {540, 56}, {0, -340, 0}, 38, kPurple);
        // The node names count from one but the argument counts from zero: the button on "Card1"
        // sends 0 to SelectItem.
        TextButton("PlayButton", card, Texts::Get("common.play"), {360, 130}, {0, -470, 0}, kPink, carousel,
                   "SelectItem", i);
        // Movers are added in card order, so modesInfo[i] belongs to card i.
        carousel->modesInfo.push_back(card->AddComponent<Mover>());
    }

    auto* swipe = root->AddComponent<SwipeArea>();  // a swipe moves the cards as the arrows do
    // The swipe is given the parent of all the cards, so it can shift them together without
    // touching the position each card holds within that parent.
    swipe->follower = cards;
    swipe->previous = PictureButton("LeftButton", root, "art/ui/arrow_back.svg", {150, 150}, {-430, -61, 0}, carousel,
                                    "LeftSelectionBtn");
    swipe->next = PictureButton("RightButton", root, "art/ui/arrow_next.svg", {150, 150}, {430, -61, 0}, carousel,
                                "RightSeletionBtn");
    TextButton("ModelButton", root, Texts::Get("common.chooseYourModel"), {560, 110}, {0, -690, 0}, kGold, carousel,
               "ChooseModel");
    TextButton("MenuButton", root, Texts::Get("common.menu"), {300, 110}, {-250, -820, 0}, kPurple, carousel, "Menu");
    TextButton("BackButton", root, Texts::Get("common.back"), {300, 110}, {250, -820, 0}, kGrey, carousel, "Back_fun");
    carousel->selectionSFX = LevelSceneKit::Sound("SelectionSound", root, "select");
    // Anchor finds the nodes by name, so these strings must match the names given above.
    SceneKit::Anchor(root, ScreenAnchor::Top, {"Heading", "Subheading"});
    SceneKit::Anchor(root, ScreenAnchor::Bottom, {"ModelButton", "MenuButton", "BackButton"});

    GameObject* loading = Backdrop("loadingPanel", root, Color(0.29f, 0.1f, 0.26f, 0.96f))->gameObject();
    Label("Loading", loading, Texts::Get("fashionStyle.gettingReady"), {900, 100}, {0, 120, 0}, 64, Color(1, 1, 1),
          true);
    carousel->fillBar = LoadingBar("fillBar", loading, {760, 44}, {0, -40, 0});
    loading->AddComponent<LoadingScreen>();
    // The panel is filled first and then hidden. The carousel keeps the panel and its fillBar for
    // when a challenge is opened.
    loading->SetActive(false);
    carousel->loadingPanel = loading;
    SceneKit::AddPausePanel(root, std::string(SceneName(Scenes::MyMainMenu)));
}

// Initialising this constant is what registers the scene. Build is handed over as a function and
// does not run here.
const bool registered = SceneManager::Register(std::string(SceneName(Scenes::FashionStyle)), Build);
}  // namespace
