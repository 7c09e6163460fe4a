#pragma once
#include <string>

#include "platform/draw/Sprite.h"
#include "platform/ui/Graphic.h"

class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };

    // The smallest letters a player is asked to read, and the size body text keeps, on the 1080×1920 canvas.
    static constexpr float kFloorPixels = 36;
    static constexpr float kBodyPixels = 42;

    Text() { raycastTarget = false; }
    // A new setting must be added to this list, or copies lose it. The bitmap is left out, so a
    // copy renders its own.
    Text(const Text& o) : Graphic(o), text(o.text), fontSize(o.fontSize), bold(o.bold), align(o.align), wrap(o.wrap) {
        raycastTarget = o.raycastTarget;
    }

    std::string text;
    int fontSize = 48;
    bool bold = false;
    Align align = Align::Center;
    bool wrap = false;  // break lines at the rectangle's width

    // Body text: a sentence of five words or more (numbers and signs are not words), held to kBodyPixels.
    static bool IsSentence(const std::string& text);

    // The player's text size, a factor on every text's own size (1 is the game's own).
    static void SetSizeFactor(float factor);
    static float SizeFactor();

    // How tall its letters are drawn on the 1080×1920 canvas, after every parent's scale and the perspective.
    float DrawnPixels() const;
    // Where its letters' own pixels lie on the canvas.
    Rect DrawnRect() const;

    void Draw(DrawList& list, const ScreenBox& box, const Rect* clip) override;
    uint64_t Signature() const override;

private:
    // Chooses the size and the line breaks, and renders them, when anything they depend on changed.
    void Fit(float boxScale) const;
    Rect PlaceIn(const ScreenBox& box) const;

    mutable SpritePtr rendered_;
    mutable std::string renderedKey_;
    mutable int fittedSize_ = 0;
    mutable int fittedFloor_ = 0;
};
