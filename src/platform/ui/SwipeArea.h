#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/DragVelocity.h"

class Button;

// A carousel's stage that a finger swipes across: while it is down `follower` moves with it,
// and let go, a swipe far or fast enough presses the arrow its way (to the left, `next`; to
// the right, `previous`), so the carousel moves exactly as its arrows move it. Then the follower
// springs back.
class SwipeArea : public Behaviour {
public:
    Ref<Button> previous, next;
    Ref<GameObject> follower;
    // Canvas pixels: a swipe this long, or a flick this long at this speed a second.
    static constexpr float kSwipeDistance = 160, kFlickDistance = 40, kFlickSpeed = 900;

    void LateUpdate() override;
    // Called with screen-pixel movement while the pointer drags across it.
    void Drag(Vec2 screenDelta);
    // Let go after a drag that went `travelled` screen pixels in all.
    void Release(Vec2 travelled);

private:
    DragVelocity drag_;
    float shift_ = 0;    // how far the follower stands from its place
    bool held_ = false;  // a finger drags it now
};
