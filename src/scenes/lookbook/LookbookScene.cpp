// The lookbook: a grid of kept looks over a backdrop, one look large with its
// details, and the question before a look is deleted.
#include <cmath>

#include "lookbook/LookbookView.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

using namespace SceneKit;

namespace {
// Three cards of 316 take 948 of the 1020 width. The height decides how many cards Build makes.
// Centred at y = -110, the grid reaches from 670 down to -890, clear of the title, which ends at
// 790.
constexpr Vec2 kGridSize{1020, 1560};
constexpr Vec3 kGridAt{0, -110, 0};
constexpr Vec2 kCardSize{316, 530};
// Shared by the detail panel and the delete question, so both dim what lies behind them alike.
constexpr Color kDim = Color(0.16f, 0.05f, 0.15f, 0.6f);

// Makes one card, empty and hidden, for the view to fill. The number bound to OpenLook is the
// card's slot, not the number of a look. Slots must be built in rising order from 0, since
// push_back is what puts card `slot` at view->cards[slot].
void BuildCard(LookbookView* view, GameObject* content, int slot) {
    Image* face = Picture("LookCard" + std::to_string(slot), content, "art/ui/panel.svg", kCardSize);
    auto* button = face->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    button->Bind(view, "OpenLook", slot);
    LookCard card;
    card.card = face->gameObject();
    Image* picture = Panel("Picture", face->gameObject(), {200, 320}, {0, 95, 0}, Color(1, 1, 1, 0));
    // No sprite and an alpha of 0, so an unfilled card shows no blank box: whoever sets the sprite
    // must also raise the alpha. It takes no touches, so a tap on the picture reaches the card's
    // button.
    picture->sprite = nullptr;
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    card.picture = picture;
    // A long mode title, and the score line at a large text size, take two lines each, one above the other.
    card.title = Label("Title", face->gameObject(), "", {276, 96}, {0, -110, 0}, 38, kInk, true);
    // The title covers y = -62 to -158 and the scores -162 to -258, which leaves 4 between them
    // and 7 above the card's lower edge at -265. Taller boxes would overlap or stick out.
    card.scores = Label("Scores", face->gameObject(), "", {276, 96}, {0, -210, 0}, 36, kPurple);
    Image* badge = Picture("WinBadge", face->gameObject(), "art/ui/trophy.svg", {80, 80}, {110, 210, 0});
    badge->raycastTarget = false;
    card.winBadge = badge->gameObject();
    face->gameObject()->SetActive(false);
    // Comes last because push_back copies the struct: a pointer set on `card` after this would not
    // reach the view.
    view->cards.push_back(card);
}

// Builds both overlays, the large look and the delete question, and hands them to the view hidden.
// Build later finds buttons in them by the names "Card", "CloseLookBtn" and "KeepLookBtn", so
// those names are more than labels.
void BuildDetail(LookbookView* view, GameObject* root) {
    GameObject* panel = Backdrop("detailPanel", root, kDim)->gameObject();
    Image* card = Picture("Card", panel, "art/ui/panel.svg", {1000, 1640}, {0, -40, 0});
    GameObject* c = card->gameObject();
    // Same centre as the picture but larger, 560 by 1000 against 450 by 900, so it shows 55 at the
    // sides and 50 above and below.
    Image* spotlight = Picture("Spotlight", c, "art/ui/spotlight.svg", {560, 1000}, {-200, 160, 0});
    spotlight->raycastTarget = false;
    // Opaque white, unlike the picture on a grid card, so setting the sprite is enough to show it.
    Image* picture = Panel("detailPicture", c, {450, 900}, {-200, 160, 0}, Color(1, 1, 1));
    picture->sprite = nullptr;
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    view->detailPicture = picture;
    // The text column is centred at x = 250 and 440 wide, so it starts at 30, just right of the
    // picture's edge at 25.
    view->detailTitle = Label("detailTitle", c, "", {440, 130}, {250, 640, 0}, 54, kInk, true);
    view->detailDate = Label("detailDate", c, "", {440, 56}, {250, 545, 0}, 38, kGrey);
    view->detailWinner = Label("detailWinner", c, "", {440, 64}, {250, 475, 0}, 46, kPink, true);
    view->detailScores = Label("detailScores", c, "", {440, 60}, {250, 405, 0}, 44, kPurple, true);
    // Wraps because the list can outgrow one line; the box runs from y = 360 to -280, between the
    // scores and the row of buttons.
    Text* items = Label("detailItems", c, "", {420, 640}, {250, 40, 0}, 42, kInk);
    items->align = Text::Align::Left;
    items->wrap = true;
    view->detailItems = items;

    PictureButton("CloseLookBtn", c, "art/home/close.svg", {110, 110}, {440, 770, 0}, view, "CloseLook");
    // Three buttons 290 wide and 320 apart: gaps of 30, with outer edges at 465 inside the card's
    // 500.
    TextButton("SaveLookBtn", c, Texts::Get("lookbook.save"), {290, 130}, {-320, -650, 0}, kGreen, view, "SaveLook");
    TextButton("ShareLookBtn", c, Texts::Get("lookbook.share"), {290, 130}, {0, -650, 0}, kPurple, view, "ShareLook");
    // Bound to AskDelete, not to the deletion: ConfirmDelete hangs on the question's own button.
    TextButton("DeleteLookBtn", c, Texts::Get("lookbook.delete"), {290, 130}, {320, -650, 0}, kGrey, view, "AskDelete");
    panel->SetActive(false);
    view->detailPanel = panel;

    GameObject* question = Backdrop("deleteQuestion", root, kDim)->gameObject();
    Image* box = Picture("Card", question, "art/ui/panel.svg", {820, 560});
    Label("Title", box->gameObject(), Texts::Get("lookbook.deleteThisLook"), {700, 90}, {0, 150, 0}, 58, kInk, true);
    Label("Text", box->gameObject(), Texts::Get("lookbook.itsPictureGoesToo"), {700, 130}, {0, 30, 0}, 44, kInk);
    TextButton("KeepLookBtn", box->gameObject(), Texts::Get("common.keep"), {280, 120}, {-160, -150, 0}, kGreen, view,
               "CancelDelete");
    TextButton("ConfirmDeleteBtn", box->gameObject(), Texts::Get("lookbook.delete"), {280, 120}, {160, -150, 0}, kPink,
               view, "ConfirmDelete");
    question->SetActive(false);
    view->deleteQuestion = question;
}

void Build() {
    GameObject* root = Node("LookbookRoot", nullptr, {1080, 1920});
    Picture("Background", root, "art/backdrops/runway_2.svg", {1080, 1920})->raycastTarget = false;
    auto* view = root->AddComponent<LookbookView>();
    view->placeholder = Assets::LoadSprite("art/model/base.svg");

    Button* back = PictureButton("BackButton", root, "art/ui/arrow_back.svg", {124, 124}, {-440, 850, 0}, view, "Back");
    Label("Title", root, Texts::Get("common.lookbook"), {700, 120}, {0, 850, 0}, 84, Color(1, 1, 1), true);

    // No layout group: the view places its cards itself, only as many as fit,
    // moved as the grid scrolls. The invisible panel catches drags between cards.
    Image* viewport = Panel("grid", root, kGridSize, kGridAt, Color(1, 1, 1, 0));
    auto* grid = viewport->gameObject()->AddComponent<ScrollView>();
    grid->horizontal = false;
    grid->vertical = true;
    // As wide as the grid but 0 high, since the number of looks is not known here.
    GameObject* content = Node("Content", viewport->gameObject(), {kGridSize.x, 0});
    grid->content = content;
    view->grid = grid;
    view->content = content;
    // Enough rows to fill the grid, plus one because a scrolled grid can show part of a row at
    // both ends. With rows 600 high, say, 1560 / 600 = 2.6 rounds up to 3, and one more makes 4.
    int rows = static_cast<int>(std::ceil(kGridSize.y / LookbookView::kRowHeight)) + 1;
    for (int slot = 0; slot < rows * LookbookView::kColumns; ++slot) BuildCard(view, content, slot);

    GameObject* empty = Picture("emptyNotice", root, "art/ui/panel.svg", {820, 420}, {0, 100, 0})->gameObject();
    Label("Text", empty, Texts::Get("lookbook.noLooksYetEvery"), {700, 260}, {}, 44, kInk, true);
    empty->SetActive(false);
    view->emptyNotice = empty;

    // Must run before AddBackKey below, which reads the detailPanel and deleteQuestion pointers
    // set in it.
    BuildDetail(view, root);
    SceneKit::Anchor(root, ScreenAnchor::Top, {"BackButton", "Title"});
    // Listed from the topmost layer down: the question, the large look, the page. For the question
    // it is the keep button, so the back key never stands for confirming a deletion.
    AddBackKey(root, {view->deleteQuestion->FindChild("Card")->FindChild("KeepLookBtn")->GetComponent<Button>(),
                      view->detailPanel->FindChild("Card")->FindChild("CloseLookBtn")->GetComponent<Button>(), back});
}

const bool registered = SceneManager::Register(LookbookView::kSceneName, Build);
}  // namespace
