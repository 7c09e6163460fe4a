/*
 * Queues pointer events and back presses and keeps the pointer state that game code reads. In each
 * frame BeginFrame must come first, then TakeQueued and Apply for each event, because BeginFrame
 * clears the down and up edges that Apply sets.
 */
#include "platform/Input.h"

#include <deque>

namespace {
std::deque<Input::PointerEvent> queued;
// `held` lasts across frames, while the other two last one frame. A tap that starts and ends in
// one frame leaves both edges true and `held` false.
bool held = false, down = false, up = false;
Vec2 position;
bool multiTouch = true;
// -1 while no pointer is down.
int activePointer = -1;
int queuedBacks = 0;
bool backDown = false;
}  // namespace

namespace Input {
void Queue(const PointerEvent& event) { queued.push_back(event); }

bool TakeQueued(PointerEvent& out) {
    if (queued.empty()) return false;
    out = queued.front();
    queued.pop_front();
    return true;
}

void BeginFrame() {
    down = up = false;
    backDown = queuedBacks > 0;
    // One back press is used per frame, so two queued together are reported in two successive
    // frames.
    if (backDown) --queuedBacks;
}

void QueueBack() { ++queuedBacks; }
bool GetBackDown() { return backDown; }

void Apply(const PointerEvent& e) {
    // With multi-touch off only the first finger down counts until it lifts.
    if (e.kind != PointerEvent::Kind::Wheel && activePointer >= 0 && e.pointerId != activePointer && !multiTouch) return;
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            held = down = true;
            activePointer = e.pointerId;
            position = e.position;
            break;
        case PointerEvent::Kind::Move: position = e.position; break;
        case PointerEvent::Kind::Up:
            // A stray release with nothing held reports no up edge.
            if (held) up = true;
            held = false;
            activePointer = -1;
            position = e.position;
            break;
        case PointerEvent::Kind::Wheel: break;
    }
}

bool GetMouseButtonDown(int button) { return button == 0 && down; }
bool GetMouseButton(int button) { return button == 0 && held; }
bool GetMouseButtonUp(int button) { return button == 0 && up; }
Vec2 mousePosition() { return position; }
int touchCount() { return held ? 1 : 0; }
bool multiTouchEnabled() { return multiTouch; }
void SetMultiTouchEnabled(bool enabled) { multiTouch = enabled; }

void Reset() {
    queued.clear();
    held = down = up = false;
    position = {};
    multiTouch = true;
    activePointer = -1;
    queuedBacks = 0;
    backDown = false;
}
}  // namespace Input
