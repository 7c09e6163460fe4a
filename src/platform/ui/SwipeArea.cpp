#include "platform/ui/SwipeArea.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

void SwipeArea::LateUpdate() {
    float seconds = Time::unscaledDeltaTime();
    drag_.EndFrame(seconds);
    GameObject* f = follower.get();
    if (!f || held_ || shift_ == 0) return;
    // Let go: back to its place, quickly and softly.
    float back = std::fabs(shift_) < 1 ? shift_ : shift_ * std::min(1.0f, seconds * 14);
    f->transform.localPosition.x -= back;
    shift_ -= back;
}

void SwipeArea::Drag(Vec2 screenDelta) {
    held_ = true;
    drag_.Add(screenDelta);
    if (GameObject* f = follower.get()) {
        // A third of the finger's way: it leans towards the next card rather than carrying it off.
        float k = std::max(1e-3f, Layout::BoxOf(f).scale);
        float step = screenDelta.x / k / 3;
        f->transform.localPosition.x += step;
        shift_ += step;
    }
}

void SwipeArea::Release(Vec2 travelled) {
    float speed = drag_.velocity.x;
    drag_.Reset();
    held_ = false;
    // Mostly sideways, and far enough or fast enough.
    if (std::fabs(travelled.x) < std::fabs(travelled.y)) return;
    bool swiped =
        std::fabs(travelled.x) >= kSwipeDistance ||
        (std::fabs(travelled.x) >= kFlickDistance && std::fabs(speed) >= kFlickSpeed && speed * travelled.x > 0);
    if (!swiped) return;
    Button* arrow = (travelled.x < 0 ? next : previous).get();
    if (arrow && arrow->interactable && arrow->isActiveAndEnabled()) arrow->Click();
}
