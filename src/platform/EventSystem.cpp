/*
 * Turns queued pointer events into presses, clicks, scroll drags and collider callbacks.
 * ProcessInput applies each event to Input and passes it to Down, Move, Up or Wheel, which share
 * the press state kept below. Down decides what a press belongs to, and Move and Up act on that
 * choice wherever the pointer has gone since.
 */
#include "platform/EventSystem.h"

#include <cmath>

#include "platform/Behaviour.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Guarded.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollView.h"

namespace {
// Past this many pixels a press becomes a drag of the scroll view under it.
constexpr float kDragThreshold = 12;

// Held as Refs because a target may be destroyed between press and release; each use checks get()
// for null.
Ref<Button> pressed;
Ref<ScrollView> scrolled;
Ref<Collider2D> heldCollider;
Vec2 pressStart, lastPosition;
bool dragging = false;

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
    pressStart = lastPosition = p;
    dragging = false;
    GameObject* hit = EventSystem::RaycastTarget(p);
    Button* button = UpTheHierarchy<Button>(hit);
    // The nearest active button takes the press even when it is not interactable; no button
    // further up is tried.
    pressed = button && button->interactable ? button : nullptr;
    if (Button* b = pressed.get()) b->SetPressed(true);
    scrolled = UpTheHierarchy<ScrollView>(hit);
    heldCollider = Physics2D::ColliderAt(p);
    TellCollider(heldCollider.get(), &Behaviour::OnMouseDown);
}

void Move(Vec2 p) {
    if (ScrollView* s = scrolled.get()) {
        // Each axis is tested alone: a move of (10, 10) is still a tap, while 13 along one axis
        // starts a drag.
        if (!dragging && (std::fabs(p.x - pressStart.x) > kDragThreshold || std::fabs(p.y - pressStart.y) > kDragThreshold)) {
            dragging = true;
            if (Button* b = pressed.get()) b->SetPressed(false);
            pressed = nullptr;  // a drag is not a tap
        }
        // Only the step since the last event is passed on. Moving from 0 to 10 and then 14 scrolls
        // by 4, so the view does not jump by the threshold.
        if (dragging) s->Drag(p - lastPosition);
    }
    lastPosition = p;
}

void Up(Vec2 p) {
    Button* b = pressed.get();
    // The press is cleared before Click runs game code, so that code finds no press in progress.
    pressed = nullptr;
    scrolled = nullptr;
    dragging = false;
    if (b) {
        b->SetPressed(false);
        // A click counts only if released over the same button and it still takes presses.
        if (EventSystem::ButtonAt(p) == b && b->interactable && b->isActiveAndEnabled()) b->Click();
    }
    Collider2D* c = heldCollider.get();
    heldCollider = nullptr;
    TellCollider(c, &Behaviour::OnMouseUp);
}

void Wheel(Vec2 p, float amount) {
    if (ScrollView* s = UpTheHierarchy<ScrollView>(EventSystem::RaycastTarget(p)))
        s->ScrollBy(s->horizontal ? amount * s->wheelStep : 0, s->vertical ? -amount * s->wheelStep : 0);
}
}  // namespace

namespace EventSystem {
GameObject* RaycastTarget(Vec2 point) {
    auto items = Canvas::Collect(Engine::Instance());
    // Walked from the back, since later items are drawn on top. The first hit ends the search even
    // if no button is above it in the hierarchy.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget || !g->gameObject()->activeInHierarchy()) continue;
        if (it->clipped && !it->clip.Contains(point)) continue;
        if (g->Hit(Layout::BoxOf(g->gameObject()), point)) return g->gameObject();
    }
    return nullptr;
}

Button* ButtonAt(Vec2 point) { return UpTheHierarchy<Button>(RaycastTarget(point)); }

void ProcessInput() {
    Input::BeginFrame();
    Input::PointerEvent e;
    while (Input::TakeQueued(e)) {
        // Taken before Apply changes the held state: Down needs it false and Up needs it true.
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
    if (Input::GetMouseButton(0)) TellCollider(heldCollider.get(), &Behaviour::OnMouseDrag);
}

void Reset() {
    pressed = nullptr;
    scrolled = nullptr;
    heldCollider = nullptr;
    dragging = false;
    Input::Reset();
    Physics2D::Reset();
}
}  // namespace EventSystem
