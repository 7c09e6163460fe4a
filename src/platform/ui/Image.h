#pragma once
#include "platform/Sprite.h"
#include "platform/ui/Graphic.h"

class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical };

    SpritePtr sprite;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::None;
    bool preserveAspect = false;
    // Thumbnails: show only the sprite's visible part, as large as fits.
    bool fitToVisibleBounds = false;

    void Draw(Canvas& canvas, const ScreenBox& box, const Rect* clip) override;
    uint64_t Signature() const override;
    std::string spriteName() const { return sprite ? sprite->name() : ""; }
};
