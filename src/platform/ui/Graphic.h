#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/Layout.h"

class DrawList;

// Anything drawn. Drawing goes in hierarchy order, then by sorting order; the
// topmost raycast target under the pointer receives it.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    int sortingOrder = 0;

    Graphic* AsGraphic() override { return this; }

    // Records how it looks in `box` into the frame's list.
    virtual void Draw(DrawList& list, const ScreenBox& box, const Rect* clip) = 0;
    // What the picture depends on besides its place, so an unchanged frame need not be drawn again.
    virtual uint64_t Signature() const;
    // Moves by itself (particles, shine): the frame must be drawn while it is on.
    virtual bool Animating() const { return false; }
    virtual bool Hit(const ScreenBox& box, Vec2 point) const { return box.rect().Contains(point); }
};
