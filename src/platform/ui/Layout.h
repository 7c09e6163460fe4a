#pragma once
#include "platform/core/Math.h"

class GameObject;

// Where an object lands on screen. Screen pixels have their origin at the top
// left, y down; the perspective view scales world positions and sizes about the
// screen centre by kCameraDistance / (kCameraDistance + z).
struct ScreenBox {
    Vec2 center;
    Vec2 size;           // after scale and perspective, before rotation
    float rotation = 0;  // degrees, counter-clockwise as in the world
    float scale = 1;     // perspective times world scale (x)
    // How much a box that covers the screen grew past its laid-out size, each way, about its centre.
    Vec2 cover{1, 1};
    Rect rect() const { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }
    // The rectangle as laid out on the core, before it grew to cover the screen.
    Rect laidOut() const {
        Vec2 s{size.x / cover.x, size.y / cover.y};
        return {center.x - s.x / 2, center.y - s.y / 2, s.x, s.y};
    }
};

namespace Layout {
float Perspective(float worldZ);
ScreenBox BoxOf(const GameObject* object);
Vec2 WorldToScreen(Vec3 world);
// The world point under a screen point at the given world depth.
Vec3 ScreenToWorld(Vec2 screen, float worldZ);
}  // namespace Layout
