#pragma once
#include "platform/draw/Sprite.h"
#include "platform/ui/Graphic.h"

// A band of light sweeping across the object's picture while switched on. It lights
// the picture's own pixels only: the band is the picture in white, seen through a slit.
// When the player wants less motion the lit picture fades out once instead of a sweep.
class Shine : public Graphic {
public:
    Shine() {
        raycastTarget = false;
        sortingOrder = 0;
        color = Color(1, 1, 1, 0.45f);
    }
    float period = 1.6f;  // seconds of real time per sweep
    void Draw(DrawList& list, const ScreenBox& box, const Rect* clip) override;
    bool Animating() const override { return true; }
    void EnabledChanged() override;

private:
    // The object's picture in white, made again when the picture changes.
    const Sprite& Glint(const SpritePtr& picture);
    SpritePtr glint_;
    uint64_t glintOf_ = 0;
    int glintVersion_ = -1;
    float shownAt_ = 0;  // real time it was switched on
};
