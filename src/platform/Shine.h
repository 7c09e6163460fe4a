#pragma once
#include "platform/ui/Graphic.h"

// A band of light sweeping across the object's picture while switched on.
class Shine : public Graphic {
public:
    Shine() {
        raycastTarget = false;
        sortingOrder = 0;
        color = Color(1, 1, 1, 0.45f);
    }
    float period = 1.6f;  // seconds of real time per sweep
    void Draw(Canvas& canvas, const ScreenBox& box, const Rect* clip) override;
    bool Animating() const override { return true; }
};
