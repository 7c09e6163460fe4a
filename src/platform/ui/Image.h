#pragma once
#include "platform/draw/Sprite.h"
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
    // With it: the sprite holds a pair, one at each side; only the left one is shown.
    bool showLeftOfPair = false;

    void Draw(DrawList& list, const ScreenBox& box, const Rect* clip) override;
    // Where the sprite lands in this box: the part of it shown (fractions) and the screen
    // rectangle; false when nothing of it shows.
    bool Place(const ScreenBox& box, Rect& source, Rect& destination) const;
    uint64_t Signature() const override;
    std::string spriteName() const { return sprite ? sprite->name() : ""; }
};
