// The engine demo: two scenes that lead into each other.
#include "platform/core/SceneManager.h"
#include "platform/draw/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneOrder.h"
#include "scenes/demo/DemoController.h"

namespace {
// Each panel gets its own solid sprite, drawn at the panel's size. It returns the object, not the
// Image, so callers can add a Button or children.
GameObject* Panel(const std::string& name, GameObject* parent, Vec2 size, Vec3 at, Color color, float radius = 0) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform.size = size;
    o->transform.localPosition = at;
    auto* image = o->AddComponent<Image>();
    image->sprite = Sprite::Solid(name, size.x, size.y, color, radius);
    return o;
}

Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vec3 at, int size, Color color) {
    GameObject* o = GameObject::Create(name, parent);
    // The box is 1.6 times the font size high, so size 72 gives 115.2.
    o->transform.size = {1000, static_cast<float>(size) * 1.6f};
    o->transform.localPosition = at;
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    return t;
}

// Both scenes share this layout and differ in title, background and the scene that the next button
// loads.
void Build(const std::string& title, const std::string& next, Color background) {
    GameObject* root = GameObject::Create("DemoRoot");
    root->transform.size = {1080, 1920};
    Panel("Background", root, {1080, 1920}, {0, 0, 0}, background);
    auto* controller = root->AddComponent<DemoController>();
    controller->nextScene = next;
    Label("Title", root, title, {0, 700, 0}, 72, Color::Rgb(0x5a1e4a));
    controller->clockText = Label("Clock", root, "", {0, 560, 0}, 44, Color::Rgb(0x6b4a5e));
    controller->counterText = Label("Counter", root, "Taps: 0", {0, 250, 0}, 56, Color::Rgb(0x5a1e4a));
    // A radius of 60 on a 120 square makes a circle. It starts at x = 300 to match the
    // controller's starLeft_ being false.
    controller->star = Panel("Star", root, {120, 120}, {300, 60, 0}, Color::Rgb(0xf5b700), 60);

    GameObject* tap = Panel("TapButton", root, {520, 150}, {0, -200, 0}, Color::Rgb(0xe85d9e), 50);
    tap->AddComponent<Button>()->Bind(controller, "Demo_Tap");
    Label("Label", tap, "Tap me", {0, 0, 0}, 56, Color(1, 1, 1));

    GameObject* go = Panel("NextButton", root, {520, 150}, {0, -420, 0}, Color::Rgb(0x7b5cd6), 50);
    go->AddComponent<Button>()->Bind(controller, "Demo_Next");
    Label("Label", go, "Next scene", {0, 0, 0}, 56, Color(1, 1, 1));

    Panel("BarFrame", root, {820, 60}, {0, -700, 0}, Color::Rgb(0xffffff, 0.7f), 30);
    // 800 by 40 on the same centre as the 820 by 60 frame leaves a rim of 10.
    GameObject* bar = Panel("Bar", root, {800, 40}, {0, -700, 0}, Color::Rgb(0x3cb371), 20);
    auto* fill = bar->GetComponent<Image>();
    fill->fillMethod = Image::FillMethod::Horizontal;
    // Starts empty because the controller's Start animates the amount up to 1.
    fill->fillAmount = 0;
    controller->bar = fill;
}

// Each scene names the other as its next, so the button goes back and forth. Because of &&, Demo2
// is registered only if the first registration returns true.
const bool registered =
    SceneManager::Register(SceneOrder::kDemoScene, [] { Build("Engine demo", "Demo2", Color::Rgb(0xffe4f0)); }) &&
    SceneManager::Register("Demo2", [] { Build("Second scene", SceneOrder::kDemoScene, Color::Rgb(0xe4f0ff)); });
}  // namespace
