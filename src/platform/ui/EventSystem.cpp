#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Guarded.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SceneDrawing.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SwipeArea.h"

namespace {
// Past this many pixels a press becomes a drag of the scroll view under it.
constexpr float kDragThreshold = 12;

EventState& S() { return Engine::Instance().context().events; }

template <class T>
T* UpTheHierarchy(GameObject* o) {
    for (; o; o = o->parent())
        if (auto* t = o->GetComponent<T>(); t && t->isActiveAndEnabled()) return t;
    return nullptr;
}

void TellCollider(Collider2D* c, void (Behaviour::*event)()) {
    if (!c) return;
    for (auto* b : c->gameObject()->GetComponents<Behaviour>())
        if (b->isActiveAndEnabled()) Guarded("pointer event", b, [b, event] { (b->*event)(); });
}

void Down(Vec2 p) {
    EventState& st = S();
    st.pressStart = st.lastPosition = p;
    st.dragging = false;
    GameObject* hit = EventSystem::RaycastTarget(p);
    // A slider takes the whole press: its thumb goes where the finger is and follows it.
    st.slid = UpTheHierarchy<Slider>(hit);
    if (Slider* slider = st.slid.get()) {
        st.pressed = nullptr;
        st.scrolled = nullptr;
        st.swiped = nullptr;
        st.heldCollider = nullptr;
        slider->PressAt(p);
        return;
    }
    Button* button = UpTheHierarchy<Button>(hit);
    st.pressed = button && button->interactable ? button : nullptr;
    if (Button* b = st.pressed.get()) b->SetPressed(true);
    st.scrolled = UpTheHierarchy<ScrollView>(hit);
    if (ScrollView* s = st.scrolled.get()) s->Hold();  // a finger on a coasting list stops it
    // A carousel's stage takes the swipes no list under the finger takes.
    st.swiped = st.scrolled ? nullptr : UpTheHierarchy<SwipeArea>(hit);
    st.heldCollider = Physics2D::ColliderAt(p);
    TellCollider(st.heldCollider.get(), &Behaviour::OnMouseDown);
}

void Move(Vec2 p) {
    EventState& st = S();
    if (Slider* slider = st.slid.get()) slider->DragTo(p);
    ScrollView* s = st.scrolled.get();
    SwipeArea* swipe = st.swiped.get();
    if (s || swipe) {
        if (!st.dragging &&
            (std::fabs(p.x - st.pressStart.x) > kDragThreshold || std::fabs(p.y - st.pressStart.y) > kDragThreshold)) {
            st.dragging = true;
            if (Button* b = st.pressed.get()) b->SetPressed(false);
            st.pressed = nullptr;  // a drag is not a tap
        }
        if (st.dragging && s) s->Drag(p - st.lastPosition);
        if (st.dragging && swipe) swipe->Drag(p - st.lastPosition);
    }
    st.lastPosition = p;
}

void Up(Vec2 p) {
    EventState& st = S();
    if (Slider* slider = st.slid.get()) slider->Release();
    Button* b = st.pressed.get();
    ScrollView* scrolled = st.dragging ? st.scrolled.get() : nullptr;
    SwipeArea* swiped = st.dragging ? st.swiped.get() : nullptr;
    Vec2 travelled = p - st.pressStart;
    st.pressed = nullptr;
    st.scrolled = nullptr;
    st.swiped = nullptr;
    st.slid = nullptr;
    st.dragging = false;
    if (scrolled) scrolled->Release();
    if (swiped) swiped->Release(travelled);
    if (b) {
        b->SetPressed(false);
        // A click counts only if released over the same button and it still takes presses.
        if (EventSystem::ButtonAt(p) == b && b->interactable && b->isActiveAndEnabled()) b->Click();
    }
    // Read again: the click may have run any game code.
    Collider2D* c = S().heldCollider.get();
    S().heldCollider = nullptr;
    TellCollider(c, &Behaviour::OnMouseUp);
}

void Wheel(Vec2 p, float amount) {
    if (ScrollView* s = UpTheHierarchy<ScrollView>(EventSystem::RaycastTarget(p)))
        s->ScrollBy(s->horizontal ? amount * s->wheelStep : 0, s->vertical ? -amount * s->wheelStep : 0);
}

// A button's box grown to the smallest target a finger hits surely, about its centre.
Rect TouchArea(Rect box) {
    float w = std::max(box.w, EventSystem::kMinTouchTarget), h = std::max(box.h, EventSystem::kMinTouchTarget);
    return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}
}  // namespace

namespace EventSystem {
GameObject* RaycastTarget(Vec2 point) {
    auto items = SceneDrawing::Collect(Engine::Instance());
    auto live = [&](const auto& item) {
        Graphic* g = item.graphic;
        return g->raycastTarget && g->gameObject()->activeInHierarchy() && (!item.clipped || item.clip.Contains(point));
    };
    auto top = items.rend();
    for (auto it = items.rbegin(); it != items.rend() && top == items.rend(); ++it)
        if (live(*it) && it->graphic->Hit(Layout::BoxOf(it->graphic->gameObject()), point)) top = it;
    if (top != items.rend() && UpTheHierarchy<Button>(top->graphic->gameObject())) return top->graphic->gameObject();
    // A small button drawn above what was hit takes a press near it: the nearest one.
    GameObject* nearest = nullptr;
    float best = 0;
    for (auto it = items.rbegin(); it != top; ++it) {
        if (!live(*it) || !UpTheHierarchy<Button>(it->graphic->gameObject())) continue;
        Rect box = Layout::BoxOf(it->graphic->gameObject()).rect();
        if (!TouchArea(box).Contains(point)) continue;
        float dx = box.x + box.w / 2 - point.x, dy = box.y + box.h / 2 - point.y;
        if (!nearest || dx * dx + dy * dy < best) {
            nearest = it->graphic->gameObject();
            best = dx * dx + dy * dy;
        }
    }
    if (nearest) return nearest;
    return top == items.rend() ? nullptr : top->graphic->gameObject();
}

Button* ButtonAt(Vec2 point) { return UpTheHierarchy<Button>(RaycastTarget(point)); }

void ProcessInput() {
    Input::BeginFrame();
    Input::PointerEvent e;
    while (Input::TakeQueued(e)) {
        bool wasHeld = Input::GetMouseButton(0);
        Input::Apply(e);
        using K = Input::PointerEvent::Kind;
        switch (e.kind) {
            case K::Down:
                if (!wasHeld) Down(e.position);
                break;
            case K::Move:
                if (wasHeld) Move(e.position);
                break;
            case K::Up:
                if (wasHeld) Up(e.position);
                break;
            case K::Wheel: Wheel(e.position, e.wheel); break;
        }
    }
    // Collider drags are reported every frame the pointer is held, as the finger may rest.
    if (Input::GetMouseButton(0)) TellCollider(S().heldCollider.get(), &Behaviour::OnMouseDrag);
}
}  // namespace EventSystem
