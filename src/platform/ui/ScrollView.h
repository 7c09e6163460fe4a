#pragma once
#include "platform/Behaviour.h"

// A viewport that scrolls its content by drag and mouse wheel, clipping it.
// The content is a child; a LayoutGroup on it usually sizes it.
class ScrollView : public Behaviour {
public:
    Ref<GameObject> content;
    bool horizontal = true;
    bool vertical = false;
    float wheelStep = 120;

    void Awake() override;
    void LateUpdate() override;
    // Moves the content by a distance in the viewport's own units, within bounds.
    void ScrollBy(float dx, float dy);
    void ScrollToStart();
    // Called with screen-pixel movement while the pointer drags it.
    void Drag(Vec2 screenDelta);

private:
    void Clamp();
    bool placed_ = false;
};
