// A finger's swipe: a list coasts on after a flick and settles with an item at its edge, and a
// carousel's stage presses the arrow the swipe goes towards.
#include <cmath>

#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SwipeArea.h"
#include "support/EngineFixture.h"

namespace {
using K = Input::PointerEvent::Kind;

GameObject* Box(const std::string& name, GameObject* parent, Vec2 size, Vec3 at = {}) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform.size = size;
    o->transform.localPosition = at;
    o->AddComponent<Image>();
    return o;
}

class SwipeTest : public EngineFixture {
protected:
    // A finger down at `from`, moved by `step` each frame for `frames` frames, lifted at once.
    void Swipe(Vec2 from, Vec2 step, int frames) {
        Input::Queue({K::Down, from});
        Frames(1);
        Vec2 at = from;
        for (int i = 0; i < frames; ++i) {
            at = at + step;
            Input::Queue({K::Move, at});
            Frames(1);
        }
        Input::Queue({K::Up, at});
        Frames(1);
    }
    // A 600-wide view of twelve items 200 wide.
    ScrollView* List() {
        GameObject* view = Box("view", nullptr, {600, 200});
        auto* scroll = view->AddComponent<ScrollView>();
        GameObject* content = GameObject::Create("content", view);
        auto* layout = content->AddComponent<LayoutGroup>();
        layout->spacing = 0;
        layout->padding = 0;
        for (int i = 0; i < 12; ++i) Box("item", content, {200, 200})->AddComponent<Button>();
        scroll->content = content;
        Frames(2);
        scroll->ScrollToStart();  // once the layout has sized the content
        return scroll;
    }
    static float X(ScrollView* s) { return s->content->transform.localPosition.x; }
    // The content's place with an item at the view's left edge: the start, less whole items.
    static bool AtAnItem(ScrollView* s, float start) {
        float items = (start - X(s)) / 200;
        return std::fabs(items - std::round(items)) < 1e-3f;
    }
};
}  // namespace

TEST_F(SwipeTest, AFlickCoastsOnAndSettlesOnAnItem) {
    ScrollView* s = List();
    float start = X(s);
    Swipe({800, 960}, {-40, 0}, 4);  // 160 pixels in four frames: a flick
    float released = X(s);
    EXPECT_NEAR(released, start - 160, 40) << "the list follows the finger";
    Frames(5);
    EXPECT_LT(X(s), released - 50) << "and coasts on after it is let go";
    Seconds(3);
    EXPECT_FALSE(s->moving());
    EXPECT_TRUE(AtAnItem(s, start)) << X(s);
    EXPECT_LT(X(s), start - 400) << "a flick goes further than the finger";
}

TEST_F(SwipeTest, ASlowDragSettlesOnTheNearestItemAndAFingerStopsACoast) {
    ScrollView* s = List();
    float start = X(s);
    // 130 pixels, then held still: let go without speed, it settles on the nearer item (the second).
    Input::Queue({K::Down, {800, 960}});
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
        Input::Queue({K::Move, {800.0f - 26 * i, 960}});
        Frames(1);
    }
    Frames(20);
    Input::Queue({K::Up, {670, 960}});
    Seconds(2);
    EXPECT_FALSE(s->moving());
    EXPECT_NEAR(X(s), start - 200, 1e-3);
    // A flick, then a finger down: the list stops where it is.
    Swipe({800, 960}, {-60, 0}, 3);
    Frames(2);
    Input::Queue({K::Down, {540, 960}});
    Frames(1);
    float held = X(s);
    Frames(10);
    EXPECT_EQ(X(s), held);
    Input::Queue({K::Up, {540, 960}});
    Frames(1);
}

TEST_F(SwipeTest, ACarouselStagePressesTheArrowTheSwipeGoesTowards) {
    struct Case {
        const char* what;
        Vec2 step;
        int frames;
        int previous, next;
    };
    const Case cases[] = {
        {"a long swipe to the left", {-50, 0}, 5, 0, 1},        {"a long swipe to the right", {50, 0}, 5, 1, 0},
        {"a short quick flick to the left", {-30, 0}, 2, 0, 1}, {"a short slow drag", {-4, 0}, 12, 0, 0},
        {"a swipe mostly upwards", {-20, -60}, 5, 0, 0},
    };
    for (const Case& c : cases) {
        GameObject* stage = Box("stage", nullptr, {1080, 1200});
        GameObject* cards = GameObject::Create("cards", stage);
        auto* swipe = stage->AddComponent<SwipeArea>();
        int previous = 0, next = 0;
        auto arrow = [&](float x, int& count) {
            auto* b = Box("arrow", stage, {150, 150}, {x, 0, 0})->AddComponent<Button>();
            b->AddListener([&count] { ++count; });
            return b;
        };
        swipe->previous = arrow(-430, previous);
        swipe->next = arrow(430, next);
        swipe->follower = cards;
        Frames(1);
        Swipe({540, 960}, c.step, c.frames);
        EXPECT_EQ(previous, c.previous) << c.what;
        EXPECT_EQ(next, c.next) << c.what;
        Seconds(1);
        EXPECT_EQ(cards->transform.localPosition.x, 0) << c.what << ": the cards are back in their place";
        Engine::Reset();
    }
}
