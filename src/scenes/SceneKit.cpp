/*
 * Builds scene objects in layers: Node makes the bare rectangle, Picture, Panel and Label put an
 * image or text on it, and the buttons, rows, scroller and loading bar are put together from
 * those. Each builder returns the part a caller is likely to adjust or bind next. Child names such
 * as "Label" and "Caption" are part of the contract, because other builders look them up with
 * FindChild. No state is kept between calls; all of it lives in the objects created.
 */
#include "scenes/SceneKit.h"

#include <algorithm>
#include <cmath>

#include "effects/TextSizeSwitch.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace SceneKit {
GameObject* Node(const std::string& name, GameObject* parent, Vec2 size, Vec3 at) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform.size = size;
    o->transform.localPosition = at;
    return o;
}

namespace {
// A picture or panel laid out over the whole core is a backdrop, a shade or a blocking panel:
// on a taller or wider screen it reaches every edge.
GameObject* ImageNode(const std::string& name, GameObject* parent, Vec2 size, Vec3 at) {
    GameObject* o = Node(name, parent, size, at);
    // Both sides have to reach the core size. A bar of full width but less height keeps its own
    // rectangle.
    o->transform.coverScreen = size.x >= kCanvasWidth && size.y >= kCanvasHeight;
    return o;
}
}  // namespace

Image* Picture(const std::string& name, GameObject* parent, const std::string& asset, Vec2 size, Vec3 at) {
    auto* image = ImageNode(name, parent, size, at)->AddComponent<Image>();
    image->sprite = Assets::LoadSprite(asset);
    return image;
}

Image* Panel(const std::string& name, GameObject* parent, Vec2 size, Vec3 at, Color color, float radius) {
    auto* image = ImageNode(name, parent, size, at)->AddComponent<Image>();
    // The shape is plain white and the colour sits on the image, so a caller can change the colour
    // or alpha later without making a new sprite.
    image->sprite = Sprite::Solid(name, size.x, size.y, Color(1, 1, 1), radius);
    image->color = color;
    return image;
}

Image* Backdrop(const std::string& name, GameObject* parent, Color color) {
    // The size has to be at least kCanvasWidth by kCanvasHeight, or ImageNode would not mark the
    // panel as covering the screen.
    return Panel(name, parent, {1080, 1920}, {}, color);
}

// Looks at direct children only, and anchors each child that bears the name if several do. A name
// that is not found is logged and the remaining names are still handled.
void Anchor(GameObject* parent, ScreenAnchor anchor, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        bool found = false;
        for (auto& child : parent->children())
            if (child->name == name) child->transform.anchor = anchor, found = true;
        if (!found) Log::Error(std::string("no ") + name + " under " + parent->name + " to hold to the screen's edge");
    }
}

Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vec2 size, Vec3 at, int fontSize,
            Color color, bool bold) {
    auto* t = Node(name, parent, size, at)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    t->wrap = true;
    return t;
}

namespace {
// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright the eye sees it. Black gives 0 and white gives 1.
float Luminance(Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
// The order of the two colours does not matter, since the lighter one goes on top. The 0.05 keeps
// the divisor above zero: white against black is 1.05 / 0.05 = 21.
float Contrast(Color a, Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
}  // namespace

// White on the fill, or ink where ink reads better (gold): tools/contrast.py checks it.
Color LabelColourOn(Color fill) {
    // On kGold white reaches about 1.9 and ink about 7.5, so the label is ink. A tie goes to
    // white.
    return Contrast(Color(1, 1, 1), fill) >= Contrast(kInk, fill) ? Color(1, 1, 1) : kInk;
}

// All proportions follow from the height. A 280 by 110 pill gets radius 55, a label 225 wide (280
// - 55) and font size 41, as 41.8 is cut to a whole number.
Button* TextButton(const std::string& name, GameObject* parent, const std::string& label, Vec2 size, Vec3 at,
                   Color color, Behaviour* target, const std::string& operation, OpArg argument) {
    Image* face = Panel(name, parent, size, at, color, size.y / 2);
    // The label keeps clear of the pill's round ends, however large the player's text size makes it.
    Label("Label", face->gameObject(), label, {size.x - size.y * 0.5f, size.y}, {}, static_cast<int>(size.y * 0.38f),
          LabelColourOn(color), true);
    auto* b = face->gameObject()->AddComponent<Button>();
    b->targetGraphic = face;
    // Without a target the operation and argument are ignored, and the caller binds the button
    // later.
    if (target) b->Bind(target, operation, std::move(argument));
    return b;
}

Button* PictureButton(const std::string& name, GameObject* parent, const std::string& asset, Vec2 size, Vec3 at,
                      Behaviour* target, const std::string& operation, OpArg argument) {
    Image* face = Picture(name, parent, asset, size, at);
    face->preserveAspect = true;
    auto* b = face->gameObject()->AddComponent<Button>();
    b->targetGraphic = face;
    if (target) b->Bind(target, operation, std::move(argument));
    return b;
}

Button* IconButton(const std::string& name, GameObject* parent, const char* icon, const std::string& caption, Vec3 at,
                   Behaviour* target, const std::string& operation, OpArg argument, Color captionColor) {
    Button* b = PictureButton(name, parent, std::string("art/home/icon_") + icon + ".svg", {150, 150}, at, target,
                              operation, std::move(argument));
    // The icon ends 75 below its centre and the caption box starts at -71 (-98 + 27), so the text
    // sits right under the picture. SettingsPanelKit finds this child by its name to resize it.
    Text* label = Label("Caption", b->gameObject(), caption, {250, 54}, {0, -98, 0}, 38, captionColor, true);
    label->wrap = false;
    return b;
}

Button* TextSizeRow(GameObject* parent, Vec3 at, float nameLeft, float pillX, int nameSize, Color fill) {
    GameObject* line = Node("TextSizeRow", parent, {760, 130}, at);
    // A label is placed by its centre, so half its width of 360 is added to bring its left edge to
    // nameLeft: -370 gives a centre of -190.
    Text* name =
        Label("Title", line, Texts::Get("common.textSize"), {360, 100}, {nameLeft + 180, 0, 0}, nameSize, kInk, true);
    name->align = Text::Align::Left;
    auto* setting = line->AddComponent<TextSizeSwitch>();
    Button* pill = TextButton("TextSizeButton", line, TextSizeSwitch::NameOf(TextSizeSwitch::Saved()), {280, 110},
                              {pillX, 0, 0}, fill, setting, "NextTextSize");
    // "Label" is the name TextButton gives its text. The switch needs that text to show the new
    // size after a press.
    setting->label = pill->gameObject()->FindChild("Label")->GetComponent<Text>();
    return pill;
}

ScrollView* Scroller(const std::string& name, GameObject* parent, Vec2 size, Vec3 at, bool horizontal, float spacing) {
    Image* view = Panel(name, parent, size, at, Color(1, 1, 1, 0.0f));  // invisible, but catches drags between items
    auto* scroll = view->gameObject()->AddComponent<ScrollView>();
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    // Full size across the scroll direction and zero along it, since the items come later from the
    // caller.
    GameObject* content = Node("Content", view->gameObject(), horizontal ? Vec2{0, size.y} : Vec2{size.x, 0});
    auto* layout = content->AddComponent<LayoutGroup>();
    layout->direction = horizontal ? LayoutGroup::Direction::Horizontal : LayoutGroup::Direction::Vertical;
    layout->spacing = spacing;
    scroll->content = content;
    return scroll;
}

Image* LoadingBar(const std::string& name, GameObject* parent, Vec2 size, Vec3 at, Color fill) {
    // The frame is 16 larger each way, which leaves a border of 8 all round. Its radius grows by
    // the same 8, so the two outlines stay parallel.
    GameObject* frame =
        Panel(name + "Frame", parent, {size.x + 16, size.y + 16}, at, Color(1, 1, 1, 0.85f), (size.y + 16) / 2)
            ->gameObject();
    Image* bar = Panel(name, frame, size, {}, fill, size.y / 2);
    bar->fillMethod = Image::FillMethod::Horizontal;
    // Starts empty; the caller raises fillAmount towards 1.
    bar->fillAmount = 0;
    return bar;
}
}  // namespace SceneKit
