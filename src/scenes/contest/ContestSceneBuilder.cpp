#include "scenes/contest/ContestSceneBuilder.h"

#include <algorithm>
#include <optional>

#include "contest/ItemInfo.h"
#include "effects/ModelIdle.h"
#include "effects/SideControls.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Particles.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shine.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "state/Scenes.h"

using namespace SceneKit;

namespace ContestScene {
namespace {
constexpr Vec2 kModelSize{900, 1800};
constexpr float kItemSize = 180;
// Where the doll sits inside its character: with the character's two framings
// fixed, this scale and lift put the face in the middle of the close-up (above
// the styling bar) and the whole figure, feet included, in the full view.
constexpr float kModelScale = 0.89f;
constexpr Vec3 kModelLift{0, 155, 0};
// The close-up draws face pieces at 2.5 x kModelScale: rasterise them that fine
// once; the thumbnails and both models share the one sprite.
constexpr float kCloseUpRaster = 2.25f;
constexpr float kSolesY = 1706;  // the model frame's soles, from its top

// Layers back to front: the manifest's order, then any category it forgot.
std::vector<Category> LayerOrder(const ModeConfig& config, const WardrobeManifest& wardrobe) {
    std::vector<Category> order;
    for (const std::string& name : wardrobe.layers) {
        auto c = CategoryFromName(name);
        // Three kinds of name end in the warning: unknown ones, categories this mode lacks, and
        // repeats. A repeated name keeps its first place in the order.
        if (c && config.Has(*c) && std::find(order.begin(), order.end(), *c) == order.end()) order.push_back(*c);
        else Log::Warning("wardrobe " + config.modeName + ": layer " + name + " is not a category of the mode");
    }
    // A forgotten category goes to the end of the order, so it is drawn in front of all the listed
    // ones.
    for (const auto& row : config.categories)
        if (std::find(order.begin(), order.end(), row.category) == order.end()) order.push_back(row.category);
    return order;
}

// Each category's looks, loaded once: the thumbnails and both models share them.
void LoadWardrobe(ContestModeController& c, const ModeConfig& config, const WardrobeManifest& wardrobe) {
    for (const auto& row : config.categories) {
        const CategoryNames& n = NamesOf(row.category);
        auto it = wardrobe.categories.find(n.name);
        if (it == wardrobe.categories.end()) {
            // The category still gets its layer, its scroller and its button; only the looks and
            // item buttons are missing.
            Log::Warning("wardrobe " + config.modeName + " has no items for " + n.name);
            continue;
        }
        // Only face pieces are seen enlarged: 2.5 x 0.89 is 2.225, just under the 2.25 used here.
        // Other categories stay at 1, which saves memory.
        float raster = row.framing == Framing::FaceCloseUp ? kCloseUpRaster : 1.0f;
        for (const WardrobeItem& item : it->second)
            c.Sprites(row.category).push_back(Assets::LoadSprite(item.sprite, raster));
    }
}

// The part of the frame any look of the category covers (frame units, y down),
// or nothing when its pictures carry no frame.
std::optional<Rect> CoveredArea(const ContestModeController::SpriteArray& looks) {
    std::optional<Rect> area;
    for (const SpritePtr& look : looks) {
        // A look that is missing or has no frame adds nothing to the area.
        if (!look || !look->frame) continue;
        Rect r{look->frame->x, look->frame->y, look->width(), look->height()};
        if (!area) {
            area = r;
            continue;
        }
        // The far edges are taken before x and y move, because w and h still belong to the old
        // corner. Joining x 100, w 50 with x 80, w 40 gives a far edge of 150, then x 80 and w 70.
        float x1 = std::max(area->x + area->w, r.x + r.w), y1 = std::max(area->y + area->h, r.y + r.h);
        area->x = std::min(area->x, r.x);
        area->y = std::min(area->y, r.y);
        area->w = x1 - area->x;
        area->h = y1 - area->y;
    }
    return area;
}

// A face part of its own, drawn as finely as the head: it moves while the head stays.
GameObject* FacePart(const char* name, GameObject* model, const char* asset) {
    Image* part = Node(name, model, kModelSize)->AddComponent<Image>();
    part->sprite = Assets::LoadSprite(asset, kCloseUpRaster);
    part->raycastTarget = false;
    return part->gameObject();
}

// The layers that swing as she stands: the skirt, then the dupatta a little behind it.
bool Sways(Category category) { return category == Category::LongDress || category == Category::Dupatta; }

// A model: its base figure and one full-frame layer per category, each hidden until worn.
// The player's layers sit in a clip of what their category covers, so the shine
// on a worn item sweeps over the item, not over the whole figure. Her brows and
// closed lids lie over the eye look, so she can blink and lift her brows in any make-up.
GameObject* BuildModel(const std::string& name, GameObject* holder, Vec3 at, const WardrobeManifest& wardrobe,
                       const std::vector<Category>& layers, bool player, ContestModeController& c) {
    ContestModeUI& ui = c.uIElements;
    GameObject* character = Node(name, holder, kModelSize, at);
    GameObject* model = Node("Model", character, kModelSize, kModelLift);
    model->transform.localScale = {kModelScale, kModelScale, 1};
    auto* idle = character->AddComponent<ModelIdle>();
    idle->body = model;
    idle->solesY = kModelSize.y / 2 - kSolesY;
    auto addFace = [&] {
        GameObject* lids = FacePart("Lids", model, "art/model/lids.svg");
        lids->SetActive(false);
        idle->lids = lids;
        idle->brows = FacePart("Brows", model, "art/model/brows.svg");
    };
    if (!wardrobe.base.empty()) {
        Picture("Base", model, wardrobe.base, kModelSize)->raycastTarget = false;
        FacePart("Head", model, "art/model/head.svg");
        if (std::find(layers.begin(), layers.end(), Category::Eyes) == layers.end()) addFace();
    }
    for (Category category : layers) {
        const CategoryNames& n = NamesOf(category);
        GameObject* parent = model;
        Vec3 place{};
        if (auto area = player ? CoveredArea(c.Sprites(category)) : std::nullopt) {
            // Room for the swing of what sways, so its hem is not cut off.
            const float pad = Sways(category) ? 40 : 12;
            Vec3 centre{area->x + area->w / 2 - kModelSize.x / 2, kModelSize.y / 2 - (area->y + area->h / 2), 0};
            parent = Node(std::string(n.player) + "Area", model, {area->w + 2 * pad, area->h + 2 * pad}, centre);
            parent->AddComponent<RectMask>();
            place = {-centre.x, -centre.y, 0};
        }
        Image* layer = Panel(player ? n.player : n.opponent, parent, kModelSize, place, Color(1, 1, 1));
        layer->sprite = nullptr;
        layer->raycastTarget = false;
        layer->gameObject()->SetActive(false);
        if (Sways(category)) idle->sway.emplace_back(layer->gameObject());
        if (category == Category::Eyes && !wardrobe.base.empty()) addFace();
        if (player) {
            layer->gameObject()->AddComponent<Shine>()->SetEnabled(false);
            ui.categories[category].player = layer;
        } else {
            ui.categories[category].opponent = layer;
        }
    }
    return character;
}

// One item button: thumbnail and the three lock badges, its lock kind from the manifest.
void BuildItem(GameObject* content, const std::string& name, const WardrobeItem& item, bool pair) {
    Image* face = Picture(name, content, "art/ui/thumb_button.svg", {kItemSize, kItemSize});
    auto* button = face->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    auto* info = face->gameObject()->AddComponent<ItemInfo>();
    info->itemBtn = button;
    constexpr float kInner = kItemSize - 36;
    // A pair (earrings, bangles) sits at both sides of the figure, far apart: the button shows the left one, large.
    Image* icon = Panel("Icon", face->gameObject(), {kInner, kInner}, {}, Color(1, 1, 1));
    icon->showLeftOfPair = pair;
    icon->sprite = nullptr;
    icon->preserveAspect = true;
    icon->fitToVisibleBounds = true;
    icon->raycastTarget = false;
    info->itemIcon = icon;

    GameObject* video =
        Picture("videoBtn", face->gameObject(), "art/ui/video_badge.svg", {64, 64}, {56, 56})->gameObject();
    // The price reads at the smallest size a player is asked to read.
    GameObject* coins =
        Panel("coinSlot", face->gameObject(), {170, 58}, {0, -58}, Color::Rgb(0x4a1942, 0.85f), 29)->gameObject();
    Picture("Coin", coins, "art/ui/coin.svg", {38, 38}, {-58, 0});
    info->unlockCoins = Label("unlockCoins", coins, "0", {116, 56}, {20, 0}, 38, kGold, true);
    GameObject* reward = Panel("RewardedSlot", face->gameObject(), {170, 58}, {0, -58}, kPink, 29)->gameObject();
    Picture("Gift", reward, "art/ui/gift.svg", {40, 40}, {-58, 2});
    info->RewardedCoins = Label("RewardedCoins", reward, "0", {116, 56}, {20, 0}, 38, Color(1, 1, 1), true);
    info->videoBtn = video;
    info->coinSlot = coins;
    info->RewardedSlot = reward;

    info->isLocked = item.lock != WardrobeItem::Lock::Open;
    info->videoUnlock = item.lock == WardrobeItem::Lock::Video;
    info->coinsUnlock = item.lock == WardrobeItem::Lock::Coins;
    info->RewardedUnlock = item.lock == WardrobeItem::Lock::Reward;
    info->requiredCoins = item.price;
    info->rewardedCoins = item.reward;
    info->unlockCoins->text = std::to_string(item.price);
    info->RewardedCoins->text = std::to_string(item.reward);
    video->SetActive(info->videoUnlock);
    coins->SetActive(info->coinsUnlock);
    reward->SetActive(info->RewardedUnlock);

    Image* frame =
        Picture("Selected", face->gameObject(), "art/ui/selected_item.svg", {kItemSize + 16, kItemSize + 16});
    frame->raycastTarget = false;
    frame->gameObject()->SetActive(false);
    info->selectedFrame = frame->gameObject();

    Image* badge = Panel("newBadge", face->gameObject(), {108, 50}, {-44, 64}, kPink, 25);
    badge->raycastTarget = false;
    Label("Text", badge->gameObject(), Texts::Get("contest.newItem"), {100, 48}, {}, 36, Color(1, 1, 1), true);
    badge->gameObject()->SetActive(false);
    info->newBadge = badge->gameObject();
}

// What a category button says under its icon: a word a player knows at a glance.
std::string_view ShortLabel(Category category) {
    switch (category) {
        case Category::LongDress: return Texts::Key("category.longDress");
        case Category::Tops: return Texts::Key("category.tops");
        case Category::Jeans: return Texts::Key("category.jeans");
        case Category::Hair: return Texts::Key("category.hair");
        case Category::Eyes: return Texts::Key("category.eyes");
        case Category::Lips: return Texts::Key("category.lips");
        case Category::Earrings: return Texts::Key("category.earrings");
        case Category::Necklace: return Texts::Key("category.necklace");
        case Category::Flowers: return Texts::Key("category.flowers");
        case Category::MathPatti: return Texts::Key("category.mathPatti");
        case Category::Bangles: return Texts::Key("category.bangles");
        case Category::Shoes: return Texts::Key("category.shoes");
        case Category::Bags: return Texts::Key("category.bags");
        case Category::MangalSutar: return Texts::Key("category.mangalSutar");
        case Category::NoseRing: return Texts::Key("category.noseRing");
        case Category::Bindi: return Texts::Key("category.bindi");
        case Category::Dupatta: return Texts::Key("category.dupatta");
        case Category::Crown: return Texts::Key("category.crown");
        case Category::Glasses: return Texts::Key("category.glasses");
    }
    return "";
}

// A category button: its icon, its word below, and the frame shown while it is open.
// The whole of it, word included, takes the press.
void BuildCategoryButton(GameObject* content, const CategoryRow& row, ContestModeController& c,
                         const WardrobeManifest& wardrobe) {
    // The whole tab is the touch target; its face sits high enough that the word under it,
    // at the largest text size, stays clear of the tab's (and the screen's) bottom edge.
    constexpr float kTab = EventSystem::kMinTouchTarget + 40, kFace = 120, kFaceLift = 32;
    const CategoryNames& n = NamesOf(row.category);
    GameObject* holder = Node(std::string(n.name) + "Button", content, {kTab, 186});
    Image* face = Picture("Face", holder, "art/ui/thumb_button.svg", {kFace, kFace}, {0, kFaceLift});
    Image* icon = Picture("Icon", face->gameObject(), wardrobe.IconOf(n.name), {96, 96});
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    Text* label = Label("Label", holder, Texts::Get(ShortLabel(row.category)), {kTab, 50}, {0, -57}, 36, kInk, true);
    label->raycastTarget = true;
    Image* frame = Picture("Selected", holder, "art/ui/selected_category.svg", {kFace + 8, kFace + 8}, {0, kFaceLift});
    frame->raycastTarget = false;
    frame->gameObject()->SetActive(false);
    c.uIElements.categories[row.category].openFrame = frame->gameObject();
    auto* button = holder->AddComponent<Button>();
    button->targetGraphic = face;
    button->Bind(&c, "Indian_Game_SelectCategory", row.button);
}

// The styling bar: the item scrollers above the row of category buttons.
void BuildStylingBar(GameObject* root, ContestModeController& c, const ModeConfig& config,
                     const WardrobeManifest& wardrobe) {
    GameObject* bar = Node("AllScrollers", root, {1080, 420}, {0, -750});
    c.uIElements.AllScrollers = bar;
    bar->SetActive(false);
    Panel("BarBackground", bar, {1080, 420}, {}, Color::Rgb(0xfff0f6, 0.94f), 36);

    // The first category's scroller is drawn last, so it is the one on show first.
    std::vector<const CategoryRow*> rows;
    for (const auto& row : config.categories) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->value > b->value; });
    for (const CategoryRow* row : rows) {
        const CategoryNames& n = NamesOf(row->category);
        ScrollView* scroller = Scroller(n.scroller, bar, {1040, 220}, {0, 92}, true, 16);
        scroller->GetComponent<Image>()->color = Color::Rgb(0xfff0f6);
        c.uIElements.categories[row->category].scroller = scroller->gameObject();
        scroller->gameObject()->SetActive(row->value == 1);

        auto it = wardrobe.categories.find(n.name);
        if (it == wardrobe.categories.end()) continue;
        int k = 0;
        for (const WardrobeItem& item : it->second)
            BuildItem(scroller->content.get(), std::string(n.name) + "Item" + std::to_string(++k), item,
                      row->category == Category::Earrings || row->category == Category::Bangles);
    }

    std::vector<const CategoryRow*> buttons;
    for (const auto& row : config.categories) buttons.push_back(&row);
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->button < b->button; });
    ScrollView* categories = Scroller("CategoryBar", bar, {1040, 192}, {0, -114}, true, 10);
    for (const CategoryRow* row : buttons) BuildCategoryButton(categories->content.get(), *row, c, wardrobe);

    // The side controls stand for the right thumb; SideControls mirrors them for the left.
    Button* done = TextButton("PreviewButton", bar, Texts::Get("contest.done"), {220, 100}, {410, 280}, kGreen, &c,
                              "Indian_Game_Preview");
    Button* backdrop = TextButton("BackdropButton", bar, Texts::Get("contest.scene"), {220, 100}, {-410, 280}, kPurple,
                                  &c, "Indian_Game_BackgroundFun");
    Button* undo = PictureButton("UndoButton", bar, "art/ui/undo.svg", {150, 150}, {440, 430}, &c, "Indian_Game_Undo");
    Button* surprise = PictureButton("SurpriseButton", bar, "art/ui/surprise.svg", {150, 150}, {440, 600}, &c,
                                     "Indian_Game_SurpriseMe");
    c.uIElements.undoButton = undo;

    // Between the side buttons, above the items: the name of the item just worn.
    Image* tag = Panel("itemNameTag", bar, {560, 84}, {0, 280}, Color::Rgb(0x4a1942, 0.85f), 42);
    tag->raycastTarget = false;
    c.uIElements.itemName = Label("itemName", tag->gameObject(), "", {520, 76}, {}, 40, Color(1, 1, 1), true);
    tag->gameObject()->SetActive(false);
    c.uIElements.itemNameTag = tag->gameObject();
    root->AddComponent<SideControls>()->controls = {done->gameObject(), backdrop->gameObject(), undo->gameObject(),
                                                    surprise->gameObject()};

    GameObject* coinSlot =
        Panel("coinSlot", root, {300, 90}, {-360, 880}, Color::Rgb(0x4a1942, 0.8f), 45)->gameObject();
    Picture("Coin", coinSlot, "art/ui/coin.svg", {64, 64}, {-105, 0});
    c.uIElements.totalCoins = Label("totalCoins", coinSlot, "0", {200, 70}, {30, 0}, 40, kGold, true);
    c.uIElements.coinSlot = coinSlot;
    coinSlot->SetActive(false);

    GameObject* videoSlot =
        Panel("videoSlot", root, {300, 90}, {360, 880}, Color::Rgb(0x7b5cd6, 0.9f), 45)->gameObject();
    Picture("Video", videoSlot, "art/ui/video_badge.svg", {64, 64}, {-105, 0});
    Label("Gift", videoSlot,
          Texts::Format("contest.coinGift", {{"coins", std::to_string(ContestModeController::kCoinGift)}}), {200, 70},
          {30, 0}, 40, Color(1, 1, 1), true);
    auto* gift = videoSlot->AddComponent<Button>();
    gift->Bind(&c, "Indian_Game_GetRewardedCoins");
    c.uIElements.videoSlot = videoSlot;
    videoSlot->SetActive(false);
    SceneKit::Anchor(root, ScreenAnchor::Top, {"coinSlot", "videoSlot"});
    SceneKit::Anchor(root, ScreenAnchor::Bottom, {"AllScrollers"});
}
}  // namespace

void Build(const ModeConfig& config, const WardrobeManifest& wardrobe, const AttachController& attach) {
    GameObject* root = Node(config.modeName, nullptr, {1080, 1920});
    ContestModeController* c = attach(root);
    ContestModeUI& ui = c->uIElements;

    ui.BGimage = wardrobe.backdrops.empty() ? Backdrop("BGimage", root, Color::Rgb(0xffe4f0))
                                            : Picture("BGimage", root, wardrobe.backdrops.front(), {1080, 1920});
    for (const std::string& path : wardrobe.backdrops) c->BackGround.push_back(Assets::LoadSprite(path));
    for (const std::string& path : wardrobe.avatars) c->opponentAvatars.push_back(Assets::LoadSprite(path));

    GameObject* particles = Node("finalParticles", root, {1080, 1920});
    Image* spot = Picture("Spotlight", particles, "art/ui/spotlight.svg", {1080, 1920});
    spot->raycastTarget = false;
    auto* confetti = Node("Confetti", particles, {40, 40}, {0, 700})->AddComponent<ParticleSystem>();
    confetti->sprite = Assets::LoadSprite("art/particles/confetti.svg");
    confetti->loop = true;
    confetti->playOnAwake = true;
    particles->SetActive(false);
    c->finalParticles = particles;
    ui.winOnly.emplace_back(confetti->gameObject());

    ui.characterParent = Node("characterParent", root, {1080, 1920});

    LoadWardrobe(*c, config, wardrobe);
    std::vector<Category> layers = LayerOrder(config, wardrobe);
    GameObject* playerHolder = Node("PlayerHolder", root, {1080, 1920});
    ui.PlayerCharacter = BuildModel("PlayerCharacter", playerHolder, kFullView, wardrobe, layers, true, *c);
    playerHolder->SetActive(false);
    GameObject* opponentHolder = Node("OpponentHolder", root, {1080, 1920});
    ui.OpponentCharacter = BuildModel("OpponentCharacter", opponentHolder, ContestModeController::kOpponentPlace,
                                      wardrobe, layers, false, *c);
    opponentHolder->SetActive(false);

    BuildJudging(root, *c);
    BuildStylingBar(root, *c, config, wardrobe);
    BuildUnlockSparkle(root, *c);
    BuildPreviewAndPhoto(root, *c);
    BuildResult(root, *c);
    BuildNotices(root, *c);
    BuildStartPanel(root, *c, config);
    BuildCoinsAndLoading(root, *c, config, wardrobe.backdrops.empty() ? "" : wardrobe.backdrops.front());
    BuildSounds(root, *c);
    SceneKit::AddPausePanel(root, std::string(SceneName(Scenes::MyLevelSelection)));
}
}  // namespace ContestScene
