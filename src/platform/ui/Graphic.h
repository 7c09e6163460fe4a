#pragma once
#include "platform/GameObject.h"
#include "platform/ui/Layout.h"

class Canvas;

// Anything drawn. Drawing goes in hierarchy order, then by sorting order; the
// topmost raycast target under the pointer receives it.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    int sortingOrder = 0;

    virtual void Draw(Canvas& canvas, const ScreenBox& box, const Rect* clip) = 0;
    virtual bool Hit(const ScreenBox& box, Vec2 point) const { return box.rect().Contains(point); }
};
