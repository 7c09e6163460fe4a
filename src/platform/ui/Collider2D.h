#pragma once
#include "platform/core/GameObject.h"

// A 2D box on the object's rectangle (or its own size). Receives pointer
// down/drag/up, and reports trigger contacts with other boxes.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 size{0, 0};  // 0: the object's rectangle
    Vec2 offset{0, 0};

    Rect ScreenRect() const;
};

class BoxCollider2D : public Collider2D {};

namespace Physics2D {
// Trigger enter, stay and exit for overlapping boxes where either is a trigger.
void Step();
// The topmost collider under a screen point (highest drawing order, then latest in the hierarchy).
Collider2D* ColliderAt(Vec2 screenPoint);
}  // namespace Physics2D
