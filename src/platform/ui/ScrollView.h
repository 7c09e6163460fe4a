#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/DragVelocity.h"

// A viewport that scrolls its content by drag and mouse wheel, clipping it. Let go after a
// drag, the content coasts on at the finger's speed, slowing, and settles with an item at its
// start edge. The content is a child; a LayoutGroup on it usually sizes it.
class ScrollView : public Behaviour {
public:
    Ref<GameObject> content;
    bool horizontal = true;
    bool vertical = false;
    float wheelStep = 120;
    // Per second: how quickly a coast slows, and below what speed it settles.
    static constexpr float kFriction = 4;
    static constexpr float kSettleSpeed = 150;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    // Moves the content by a distance in the viewport's own units, within bounds.
    void ScrollBy(float dx, float dy);
    void ScrollToStart();
    // Called with screen-pixel movement while the pointer drags it.
    void Drag(Vec2 screenDelta);
    // A finger comes down on it (the content stops) or lets go after a drag (it coasts).
    void Hold();
    void Release();
    bool moving() const { return motion_ != Motion::Still; }

private:
    enum class Motion { Still, Coasting, Settling };
    void Clamp();
    void Coast(float seconds);
    void Settle(float seconds);
    // The content's position along the scrolling axis, and the nearest one with an item at the start edge.
    float Along() const;
    float NearestRest() const;
    bool placed_ = false;
    DragVelocity drag_;
    Motion motion_ = Motion::Still;
    float speed_ = 0;  // along the axis, in the viewport's units a second
};
