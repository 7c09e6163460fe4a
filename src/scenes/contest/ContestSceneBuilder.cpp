#include "scenes/contest/ContestSceneBuilder.h"

#include <algorithm>

#include "contest/ItemInfo.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Particles.h"
#include "platform/Shine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

using namespace SceneKit;

namespace ContestScene {
namespace {
constexpr Vec2 kModelSize{900, 1800};
constexpr float kItemSize = 180;

// Layers back to front: the manifest's order, then any category it forgot.
std::vector<Category> LayerOrder(const ModeConfig& config, const WardrobeManifest& wardrobe) {
    std::vector<Category> order;
    for (const std::string& name : wardrobe.layers) {
        auto c = CategoryFromName(name);
        if (c && config.Has(*c) && std::find(order.begin(), order.end(), *c) == order.end())
            order.push_back(*c);
        else
            Log::Warning("wardrobe " + config.modeName + ": layer " + name + " is not a category of the mode");
    }
    for (const auto& row : config.categories)
        if (std::find(order.begin(), order.end(), row.category) == order.end()) order.push_back(row.category);
    return order;
}

// A model: its base figure and one full-frame layer per category, each hidden until worn.
GameObject* BuildModel(const std::string& name, GameObject* holder, Vec3 at, const WardrobeManifest& wardrobe,
                       const std::vector<Category>& layers, bool player, ContestModeUI& ui) {
    GameObject* model = Node(name, holder, kModelSize, at);
    if (!wardrobe.base.empty()) Picture("Base", model, wardrobe.base, kModelSize);
    for (Category c : layers) {
        const CategoryNames& n = NamesOf(c);
        Image* layer = Panel(player ? n.player : n.opponent, model, kModelSize, {}, Color(1, 1, 1));
        layer->sprite = nullptr;
        layer->raycastTarget = false;
        layer->gameObject()->SetActive(false);
        if (player) {
            layer->gameObject()->AddComponent<Shine>()->SetEnabled(false);
            ui.categories[c].player = layer;
        } else {
            ui.categories[c].opponent = layer;
        }
    }
    return model;
}

// One item button: thumbnail and the three lock badges, its lock kind from the manifest.
void BuildItem(GameObject* content, const std::string& name, const WardrobeItem& item) {
    Image* face = Picture(name, content, "art/ui/thumb_button.svg", {kItemSize, kItemSize});
    auto* button = face->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    auto* info = face->gameObject()->AddComponent<ItemInfo>();
    info->itemBtn = button;
    Image* icon = Panel("Icon", face->gameObject(), {kItemSize - 36, kItemSize - 36}, {}, Color(1, 1, 1));
    icon->sprite = nullptr;
    icon->preserveAspect = true;
    icon->fitToVisibleBounds = true;
    icon->raycastTarget = false;
    info->itemIcon = icon;

    GameObject* video = Picture("videoBtn", face->gameObject(), "art/ui/video_badge.svg", {64, 64}, {56, 56})
                            ->gameObject();
    GameObject* coins = Panel("coinSlot", face->gameObject(), {150, 48}, {0, -62}, Color::Rgb(0x4a1942, 0.85f), 24)
                            ->gameObject();
    Picture("Coin", coins, "art/ui/coin.svg", {36, 36}, {-52, 0});
    info->unlockCoins = Label("unlockCoins", coins, "0", {100, 44}, {16, 0}, 30, kGold, true);
    GameObject* reward = Picture("RewardedSlot", face->gameObject(), "art/ui/reward_badge.svg", {150, 56}, {0, -60})
                             ->gameObject();
    info->RewardedCoins = Label("RewardedCoins", reward, "0", {100, 44}, {14, 0}, 30, Color(1, 1, 1), true);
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
        ScrollView* scroller = Scroller(n.scroller, bar, {1040, 230}, {0, 85}, true, 16);
        scroller->GetComponent<Image>()->color = Color::Rgb(0xfff0f6);
        c.uIElements.categories[row->category].scroller = scroller->gameObject();
        scroller->gameObject()->SetActive(row->value == 1);

        auto& sprites = c.Sprites(row->category);
        auto it = wardrobe.categories.find(n.name);
        if (it == wardrobe.categories.end()) {
            Log::Warning("wardrobe " + config.modeName + " has no items for " + n.name);
            continue;
        }
        int k = 0;
        for (const WardrobeItem& item : it->second) {
            sprites.push_back(Assets::LoadSprite(item.sprite));
            BuildItem(scroller->content.get(), std::string(n.name) + "Item" + std::to_string(++k), item);
        }
    }

    std::vector<const CategoryRow*> buttons;
    for (const auto& row : config.categories) buttons.push_back(&row);
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->button < b->button; });
    ScrollView* categories = Scroller("CategoryBar", bar, {1040, 180}, {0, -125}, true, 14);
    for (const CategoryRow* row : buttons) {
        const CategoryNames& n = NamesOf(row->category);
        Image* face = Picture(std::string(n.name) + "Button", categories->content.get(), "art/ui/thumb_button.svg",
                              {130, 130});
        Image* icon = Picture("Icon", face->gameObject(), "art/icons/" + std::string(n.name) + ".svg", {104, 104});
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        auto* button = face->gameObject()->AddComponent<Button>();
        button->targetGraphic = face;
        button->Bind(&c, "Indian_Game_SelectCategory", row->button);
    }

    TextButton("PreviewButton", bar, "Done", {220, 100}, {410, 280}, kGreen, &c, "Indian_Game_Preview");
    TextButton("BackdropButton", bar, "Scene", {220, 100}, {-410, 280}, kPurple, &c, "Indian_Game_BackgroundFun");

    GameObject* coinSlot = Panel("coinSlot", root, {300, 90}, {-360, 880}, Color::Rgb(0x4a1942, 0.8f), 45)
                               ->gameObject();
    Picture("Coin", coinSlot, "art/ui/coin.svg", {64, 64}, {-105, 0});
    c.uIElements.totalCoins = Label("totalCoins", coinSlot, "0", {200, 70}, {30, 0}, 40, kGold, true);
    c.uIElements.coinSlot = coinSlot;
    coinSlot->SetActive(false);

    GameObject* videoSlot = Panel("videoSlot", root, {300, 90}, {360, 880}, Color::Rgb(0x7b5cd6, 0.9f), 45)
                                ->gameObject();
    Picture("Video", videoSlot, "art/ui/video_badge.svg", {64, 64}, {-105, 0});
    Label("Gift", videoSlot, "+" + std::to_string(ContestModeController::kCoinGift), {200, 70}, {30, 0}, 40,
          Color(1, 1, 1), true);
    auto* gift = videoSlot->AddComponent<Button>();
    gift->Bind(&c, "Indian_Game_GetRewardedCoins");
    c.uIElements.videoSlot = videoSlot;
    videoSlot->SetActive(false);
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

    ui.characterParent = Node("characterParent", root, {1080, 1920});

    std::vector<Category> layers = LayerOrder(config, wardrobe);
    GameObject* playerHolder = Node("PlayerHolder", root, {1080, 1920});
    ui.PlayerCharacter = BuildModel("PlayerCharacter", playerHolder, kFullView, wardrobe, layers, true, ui);
    playerHolder->SetActive(false);
    GameObject* opponentHolder = Node("OpponentHolder", root, {1080, 1920});
    ui.OpponentCharacter = BuildModel("OpponentCharacter", opponentHolder, ContestModeController::kOpponentPlace,
                                      wardrobe, layers, false, ui);
    opponentHolder->SetActive(false);

    BuildJudging(root, *c);
    BuildStylingBar(root, *c, config, wardrobe);
    BuildPreviewAndPhoto(root, *c);
    BuildResult(root, *c);
    BuildNotices(root, *c);
    BuildStartPanel(root, *c, config);
    BuildCoinsAndLoading(root, *c);
    BuildSounds(root, *c);
}
}  // namespace ContestScene
