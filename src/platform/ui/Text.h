#pragma once
#include <string>

#include "platform/Sprite.h"
#include "platform/ui/Graphic.h"

class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };

    Text() { raycastTarget = false; }
    Text(const Text& o) : Graphic(o), text(o.text), fontSize(o.fontSize), bold(o.bold), align(o.align), wrap(o.wrap) {
        raycastTarget = o.raycastTarget;
    }

    std::string text;
    int fontSize = 48;
    bool bold = false;
    Align align = Align::Center;
    bool wrap = false;  // break lines at the rectangle's width

    // How tall its letters are drawn on the 1080×1920 canvas, after every parent's scale and the perspective.
    float DrawnPixels() const;

    void Draw(DrawList& list, const ScreenBox& box, const Rect* clip) override;
    uint64_t Signature() const override;

private:
    SpritePtr rendered_;
    std::string renderedKey_;
};
