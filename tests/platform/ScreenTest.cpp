#include "platform/core/Screen.h"

#include "platform/core/Input.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/SceneDrawing.h"
#include "support/EngineFixture.h"

namespace {
using K = Input::PointerEvent::Kind;

// Each test's screen, put back to the core alone afterwards whatever happened.
class ScreenTest : public EngineFixture {
protected:
    void TearDown() override {
        Screen::SetShape({});
        EngineFixture::TearDown();
    }
    void Tap(Vec2 p) {
        Input::Queue({K::Down, p});
        Input::Queue({K::Up, p});
        Frames(1);
    }
    static GameObject* Box(const std::string& name, GameObject* parent, Vec2 size, Vec3 at) {
        GameObject* o = GameObject::Create(name, parent);
        o->transform.size = size;
        o->transform.localPosition = at;
        o->AddComponent<Image>()->sprite = Sprite::Solid(name, size.x, size.y, Color(1, 1, 1));
        return o;
    }
};

struct FitCase {
    const char* view;
    float width, height;  // the view, as a browser measures it
    Screen::Insets safe;
    ScreenShape expected;
};

TEST_F(ScreenTest, FitsEveryViewAroundTheCore) {
    const FitCase cases[] = {
        {"16:9 phone", 360, 640, {}, {1080, 1920, {540, 960}, 0, 0}},
        {"19.5:9 phone", 390, 844, {}, {1080, 2337, {540, 1169}, 209, 208}},
        {"20:9 phone", 412, 915, {}, {1080, 2399, {540, 1200}, 240, 239}},
        // The core keeps clear of the notch and the home bar; the backdrop reaches under them.
        {"notched phone", 390, 844, {47, 0, 34, 0}, {1080, 2337, {540, 1187}, 97, 95}},
        {"tablet", 820, 1180, {}, {1334, 1920, {667, 960}, 0, 0}},
        // Wider than any screen drawn: the largest, centred, bars for the rest.
        {"sideways phone", 844, 390, {}, {1440, 1920, {720, 960}, 0, 0}},
        {"taller than 20:9", 360, 900, {}, {1080, 2400, {540, 1200}, 240, 240}},
        {"no view yet", 0, 0, {}, {}},
    };
    for (const FitCase& c : cases) {
        ScreenShape s = Screen::Fit(c.width, c.height, c.safe);
        EXPECT_EQ(s.width, c.expected.width) << c.view;
        EXPECT_EQ(s.height, c.expected.height) << c.view;
        EXPECT_EQ(s.centre.x, c.expected.centre.x) << c.view;
        EXPECT_EQ(s.centre.y, c.expected.centre.y) << c.view;
        EXPECT_NEAR(s.topMargin, c.expected.topMargin, 1) << c.view;
        EXPECT_NEAR(s.bottomMargin, c.expected.bottomMargin, 1) << c.view;
    }
}

TEST_F(ScreenTest, ATallScreenMovesAnchoredBarsToItsEdgesAndTapsStillHitThem) {
    GameObject* root = GameObject::Create("Root");
    root->transform.size = {1080, 1920};
    GameObject* top = Box("TopBar", root, {1080, 150}, {0, 860, 0});
    top->transform.anchor = ScreenAnchor::Top;
    int topTaps = 0, bottomTaps = 0, middleTaps = 0;
    // A button inside the bar moves with it.
    GameObject* gear = Box("Gear", top, {130, 130}, {455, 0, 0});
    gear->AddComponent<Button>()->AddListener([&] { ++topTaps; });
    GameObject* bottom = Box("Play", root, {420, 150}, {0, -800, 0});
    bottom->transform.anchor = ScreenAnchor::Bottom;
    bottom->AddComponent<Button>()->AddListener([&] { ++bottomTaps; });
    GameObject* middle = Box("Card", root, {400, 400}, {0, 0, 0});
    middle->AddComponent<Button>()->AddListener([&] { ++middleTaps; });
    Frames(1);

    const Vec2 gearOnCore = Layout::BoxOf(gear).center, playOnCore = Layout::BoxOf(bottom).center;
    EXPECT_EQ(gearOnCore.y, 960 - 860);
    Screen::SetShape(Screen::Fit(390, 844));
    const ScreenShape& s = Screen::Shape();
    Vec2 gearAt = Layout::BoxOf(gear).center, playAt = Layout::BoxOf(bottom).center;
    // The top bar keeps its distance from the screen's top edge, the bottom one from the bottom edge,
    // and the middle stays at the core's centre, the middle of the screen.
    EXPECT_FLOAT_EQ(gearAt.y, gearOnCore.y);
    EXPECT_FLOAT_EQ(s.height - playAt.y, kCanvasHeight - playOnCore.y);
    EXPECT_FLOAT_EQ(Layout::BoxOf(middle).center.y, s.centre.y);
    EXPECT_NEAR(s.centre.y, s.height / 2, 1);

    Tap(gearAt);
    Tap(playAt);
    Tap(s.centre);
    EXPECT_EQ(topTaps, 1);
    EXPECT_EQ(bottomTaps, 1);
    EXPECT_EQ(middleTaps, 1);
    // Where the bars stood on the core alone there is nothing to press now.
    Tap({gearOnCore.x, gearOnCore.y + s.topMargin + 20});
    EXPECT_EQ(topTaps, 1);

    // Moved by a tween or the driver, an anchored object lands where it is told, on the edge's terms.
    Vec3 world = gear->transform.position();
    gear->transform.SetPosition(world);
    EXPECT_FLOAT_EQ(gear->transform.localPosition.y, 0);
}

TEST_F(ScreenTest, BackdropsCoverTheWholeScreenAndBlockTapsThere) {
    GameObject* behind = Box("Behind", nullptr, {1080, 400}, {0, 1000, 0});  // in the extra height only
    int behindTaps = 0;
    behind->AddComponent<Button>()->AddListener([&] { ++behindTaps; });
    GameObject* backdrop = Box("Backdrop", nullptr, {1080, 1920}, {});
    backdrop->transform.coverScreen = true;
    Frames(1);
    // On the core alone it is drawn exactly as laid out.
    EXPECT_EQ(Layout::BoxOf(backdrop).rect().h, kCanvasHeight);

    for (auto view : {Vec2{390, 844}, Vec2{412, 915}, Vec2{820, 1180}}) {
        Screen::SetShape(Screen::Fit(view.x, view.y));
        const Rect whole = Screen::Whole();
        DrawList list = SceneDrawing::Record(Engine::Instance());
        Rect drawn{};
        bool first = true;
        for (const DrawList::Command& c : list.commands()) {
            if (c.sprite != backdrop->GetComponent<Image>()->sprite.get()) continue;
            drawn = first ? c.destination : drawn.Union(c.destination);
            first = false;
        }
        EXPECT_LE(drawn.x, 0) << view.x;
        EXPECT_LE(drawn.y, 0) << view.x;
        EXPECT_GE(drawn.x + drawn.w, whole.w) << view.x;
        EXPECT_GE(drawn.y + drawn.h, whole.h) << view.x;
        // The picture itself keeps its place and size: only its edges are drawn on past it.
        Rect core = Layout::BoxOf(backdrop).laidOut();
        EXPECT_EQ(core.w, kCanvasWidth);
        EXPECT_EQ(core.h, kCanvasHeight);
        Tap({whole.w / 2, 4});
        Tap({4, whole.h - 4});
    }
    EXPECT_EQ(behindTaps, 0);
}
}  // namespace
