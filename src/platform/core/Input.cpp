/*
 * Queues pointer events and folds them into button state that game code polls, all of it kept in
 * the running engine's context. Queue and TakeQueued are the two ends of a first-in, first-out
 * line, and Apply turns one event into the state the getters read. BeginFrame has to run before a
 * frame's events are applied, because it clears the edges that Apply sets.
 */
#include "platform/core/Input.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/EngineContext.h"

namespace {
InputState& S() { return Engine::Instance().context().input; }
}  // namespace

namespace Input {
void Queue(const PointerEvent& event) { S().queued.push_back(event); }

bool TakeQueued(PointerEvent& out) {
    auto& queued = S().queued;
    if (queued.empty()) return false;
    out = queued.front();
    queued.pop_front();
    return true;
}

void BeginFrame() {
    InputState& s = S();
    // Only the edges are cleared; held and position carry over, so a resting finger stays down.
    s.down = s.up = false;
    // Two presses queued together show as down in two successive frames; queued returns collapse
    // into one.
    s.backDown = s.queuedBacks > 0;
    if (s.backDown) --s.queuedBacks;
    s.returned = std::exchange(s.queuedReturn, false);
}

void QueueBack() { ++S().queuedBacks; }
bool GetBackDown() { return S().backDown; }
void QueueReturn() { S().queuedReturn = true; }
bool GetReturned() { return S().returned; }

void Apply(const PointerEvent& e) {
    InputState& s = S();
    // With multi-touch off only the first finger down counts until it lifts.
    if (e.kind != PointerEvent::Kind::Wheel && s.activePointer >= 0 && e.pointerId != s.activePointer && !s.multiTouch)
        return;
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            s.held = s.down = true;
            s.activePointer = e.pointerId;
            s.position = e.position;
            break;
        case PointerEvent::Kind::Move: s.position = e.position; break;
        case PointerEvent::Kind::Up:
            // A lift with nothing held raises no up edge.
            if (s.held) s.up = true;
            s.held = false;
            s.activePointer = -1;
            s.position = e.position;
            break;
        case PointerEvent::Kind::Wheel: break;
    }
}

bool GetMouseButtonDown(int button) { return button == 0 && S().down; }
bool GetMouseButton(int button) { return button == 0 && S().held; }
bool GetMouseButtonUp(int button) { return button == 0 && S().up; }
Vec2 mousePosition() { return S().position; }
int touchCount() { return S().held ? 1 : 0; }
bool multiTouchEnabled() { return S().multiTouch; }
void SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
}  // namespace Input
