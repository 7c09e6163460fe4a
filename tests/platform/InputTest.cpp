/*
 * Drives pointer input and collider contacts through the engine and checks which components
 * answer. Tests build boxes around the screen centre, queue pointer events in screen pixels and
 * run frames, since queued events are checked only after a frame has run. Clicks are counted by
 * button listeners, contacts and presses by small logging behaviours, and scrolling is read from
 * the content's local position.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "support/EngineFixture.h"

namespace {
using K = Input::PointerEvent::Kind;

GameObject* Box(const std::string& name, GameObject* parent, Vec2 size, Vec3 at) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform.size = size;
    o->transform.localPosition = at;
    o->AddComponent<Image>();
    return o;
}

class InputTest : public EngineFixture {
protected:
    // Press and release are queued together, so a whole tap has to be handled within one frame.
    void Tap(Vec2 p) {
        Input::Queue({K::Down, p});
        Input::Queue({K::Up, p});
        Frames(1);
    }
};

struct ContactLog : Behaviour {
    int enter = 0, stay = 0, exit = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++enter; }
    void OnTriggerStay2D(Collider2D*) override { ++stay; }
    void OnTriggerExit2D(Collider2D*) override { ++exit; }
};

struct PointerLog : Behaviour {
    int down = 0, drag = 0, up = 0;
    void OnMouseDown() override { ++down; }
    void OnMouseDrag() override { ++drag; }
    void OnMouseUp() override { ++up; }
};
}  // namespace

TEST_F(InputTest, TapGoesToTheTopmostButtonOnly) {
    int back = 0, front = 0;
    GameObject* b1 = Box("back", nullptr, {400, 200}, {0, 0, 0});
    b1->AddComponent<Button>()->AddListener([&] { ++back; });
    GameObject* b2 = Box("front", nullptr, {200, 100}, {0, 0, 0});
    b2->AddComponent<Button>()->AddListener([&] { ++front; });
    Tap({540, 960});  // the screen centre, where both overlap
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    // 150 right of the centre lies outside the front box, whose half width is 100, but inside the
    // back one, whose half width is 200.
    Tap({540 + 150, 960});  // only the back one is there
    EXPECT_EQ(back, 1);
    b2->GetComponent<Button>()->interactable = false;
    Tap({540, 960});  // a disabled button still covers what is behind it
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
}

TEST_F(InputTest, PerspectiveDepthScalesHitAreaAboutTheCentre) {
    int clicks = 0;
    GameObject* b = Box("near", nullptr, {100, 100}, {0, 0, -750});  // drawn at twice its size
    b->AddComponent<Button>()->AddListener([&] { ++clicks; });
    // The box is 50 wide to each side, or 100 at twice its size, so a tap 90 off the centre hits
    // only if the hit area grows with the drawing.
    Tap({540 + 90, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, DragScrollsAndIsNotATap) {
    int clicks = 0;
    GameObject* view = Box("view", nullptr, {600, 200}, {0, 0, 0});
    auto* scroll = view->AddComponent<ScrollView>();
    GameObject* content = GameObject::Create("content", view);
    auto* layout = content->AddComponent<LayoutGroup>();
    layout->spacing = 0;
    layout->padding = 0;
    for (int i = 0; i < 6; ++i)
        Box("item", content, {200, 200}, {})->AddComponent<Button>()->AddListener([&] { ++clicks; });
    scroll->content = content;
    Frames(2);
    scroll->ScrollToStart();
    float start = content->transform.localPosition.x;
    // The moves go from 700 to 500, so the content must follow by 200 to the left, and the release
    // over an item must not click it.
    Input::Queue({K::Down, {700, 960}});
    Input::Queue({K::Move, {600, 960}});
    Input::Queue({K::Move, {500, 960}});
    Input::Queue({K::Up, {500, 960}});
    Frames(1);
    EXPECT_NEAR(content->transform.localPosition.x, start - 200, 1e-3);
    EXPECT_EQ(clicks, 0);
    Input::Queue({K::Down, {540, 960}});
    // Six items of 200 make the content 1200 wide in a view of 600, so this drag asks for far more
    // than there is to scroll.
    Input::Queue({K::Move, {-5000, 960}});
    Input::Queue({K::Up, {-5000, 960}});
    Frames(1);
    // The far edge of the content stops at the far edge of the view.
    EXPECT_NEAR(content->transform.localPosition.x, 300 - 600, 1e-3);
}

TEST_F(InputTest, TriggersReportEnterStayAndExit) {
    GameObject* a = GameObject::Create("a");
    a->transform.size = {100, 100};
    a->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* log = a->AddComponent<ContactLog>();
    GameObject* b = GameObject::Create("b");
    b->transform.size = {100, 100};
    b->transform.localPosition = {500, 0, 0};
    b->AddComponent<BoxCollider2D>();
    Frames(1);
    EXPECT_EQ(log->enter, 0);
    b->transform.localPosition = {50, 0, 0};
    // At 50 apart the two 100-wide boxes overlap. The first of these frames reports the enter and
    // the other two a stay each.
    Frames(3);
    EXPECT_EQ(log->enter, 1);
    EXPECT_EQ(log->stay, 2);
    b->transform.localPosition = {500, 0, 0};
    Frames(2);
    EXPECT_EQ(log->exit, 1);
    EXPECT_EQ(log->stay, 2);
}

TEST_F(InputTest, ColliderGetsPointerDownDragAndUp) {
    GameObject* piece = GameObject::Create("piece");
    piece->transform.size = {200, 200};
    piece->AddComponent<BoxCollider2D>();
    auto* log = piece->AddComponent<PointerLog>();
    Input::Queue({K::Down, {540, 960}});
    Frames(3);
    // The release is 60 off the centre both ways, still within the box's half size of 100. No move
    // is queued while the pointer is held, so the three drags come from frames passing.
    Input::Queue({K::Up, {600, 900}});
    Frames(1);
    EXPECT_EQ(log->down, 1);
    EXPECT_EQ(log->drag, 3);
    EXPECT_EQ(log->up, 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
}
