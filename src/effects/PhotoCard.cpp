/*
 * Builds a detached tree of pictures and text lines, captures it into a bitmap and lets the tree
 * go. Make stacks the backdrop, the model's layers, the frame and the writing, in that order.
 * Dressed prepares a layer list that Make can take through its facts, and DateLine words the date
 * for the plate.
 */
#include "effects/PhotoCard.h"

#include <cstdio>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/Text.h"

namespace {
// The frame's window (tools/art/photo_card.py).
constexpr Vec2 kWindowSize{960, 1330};
// The model's frame is twice as tall as wide, with room over her head: drawn a fifth
// larger than the window and raised, she stands from its top to her feet on its floor.
constexpr Vec2 kModelSize{kWindowSize.y * 1.2f / 2, kWindowSize.y * 1.2f};
// The model's size comes to 798 by 1596, so with this centre her layers span y from -670 to 926.
constexpr Vec3 kModelCentre{0, 128, 0};
const Color kPlum = Color::Rgb(0x5b1a4e);

// `at` is in the parent's frame, so layers left at zero under the model node share its centre.
GameObject* Node(const std::string& name, GameObject* parent, Vec2 size, Vec3 at) {
    GameObject* node = GameObject::Create(name, parent);
    node->transform.size = size;
    node->transform.localPosition = at;
    return node;
}

void Picture(const std::string& name, GameObject* parent, SpritePtr sprite, Vec2 size, Vec3 at = {}) {
    Image* image = Node(name, parent, size, at)->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
}

// The box is 880 wide and 1.4 times the font size high, centred on x 0: 72 pixels get a height of
// 100.8.
void Line(const std::string& name, GameObject* parent, const std::string& text, float y, int pixels, Color color,
          bool bold) {
    Text* line = Node(name, parent, {880, pixels * 1.4f}, {0, y, 0})->AddComponent<Text>();
    line->text = text;
    line->fontSize = pixels;
    line->bold = bold;
    line->color = color;
}
}  // namespace

namespace PhotoCard {
// Reads only the date part of the stamp; the month number picks a text key, and the translated
// format sets the order of the parts.
std::string DateLine(const std::string& stamp) {
    static constexpr std::string_view months[] = {Texts::Key("date.january"),   Texts::Key("date.february"),
                                                  Texts::Key("date.march"),     Texts::Key("date.april"),
                                                  Texts::Key("date.may"),       Texts::Key("date.june"),
                                                  Texts::Key("date.july"),      Texts::Key("date.august"),
                                                  Texts::Key("date.september"), Texts::Key("date.october"),
                                                  Texts::Key("date.november"),  Texts::Key("date.december")};
    int year = 0, month = 0, day = 0;
    char rest = 0;
    // Three fields are enough: a bare "2024-03-05" gives 3, and one with a time gives 4, as `rest`
    // takes the character after the day. Month 13 returns the stamp unchanged and never reaches
    // the table.
    if (std::sscanf(stamp.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) < 3 || month < 1 || month > 12 ||
        day < 1 || day > 31)
        return stamp;
    // Going through int drops the leading zero, so "05" reads 5.
    return Texts::Format("date.dayMonthYear", {{"day", std::to_string(day)},
                                               {"month", Texts::Get(months[month - 1])},
                                               {"year", std::to_string(year)}});
}

Bitmap Make(const PhotoCardFacts& facts) {
    // A tree of its own, in no scene: nothing of the frame on screen is in it.
    auto card = std::make_unique<GameObject>("PhotoCard");
    card->transform.size = {kWidth, kHeight};
    GameObject* root = card.get();
    Picture("Backdrop", root, Assets::LoadSprite("art/ui/photo_card_backdrop.svg"), {kWidth, kHeight});
    GameObject* model = Node("Model", root, kModelSize, kModelCentre);
    int layer = 0;
    // An empty sprite is skipped without using up a number: if the second of three is missing, the
    // nodes are Layer0 and Layer1.
    for (const SpritePtr& sprite : facts.layers)
        if (sprite) Picture("Layer" + std::to_string(layer++), model, sprite, kModelSize);
    Picture("Frame", root, Assets::LoadSprite("art/ui/photo_card_frame.svg"), {kWidth, kHeight});
    Line("Title", root, facts.title, 825, 72, Color(1, 1, 1), true);
    // The plate under the window: the date, then the score, then the game's name.
    Line("Date", root, DateLine(facts.date), facts.score.empty() ? -735 : -695, 44, kPlum, false);
    // The date moves up from -735 to -695 to make room: its box then ends near -726, just where
    // the score's box begins.
    if (!facts.score.empty()) Line("Score", root, facts.score, -762, 52, Color::Rgb(0xc2185b), true);
    Line("GameName", root, Texts::Get(kGameName), -858, 42, kPlum, true);
    // The capture must come before the return, as `card` owns the tree and frees it there.
    Bitmap picture = ScreenCapture::CaptureObject(*root, kWidth, kHeight, kPlum);
    if (picture.empty()) Log::Warning("the photo card could not be drawn");
    return picture;
}

// The order of `items` is the drawing order, later ones in front; only the second of each pair,
// the picture's path, is used. A sprite that comes back null stays in the list, and Make passes
// over it.
std::vector<SpritePtr> Dressed(const std::vector<std::pair<std::string, std::string>>& items) {
    std::vector<SpritePtr> layers = {Assets::LoadSprite(kBaseFigure), Assets::LoadSprite(kHead),
                                     Assets::LoadSprite(kBrows)};
    for (const auto& item : items) layers.push_back(Assets::LoadSprite(item.second));
    return layers;
}
}  // namespace PhotoCard
