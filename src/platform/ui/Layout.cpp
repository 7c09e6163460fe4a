#include "platform/ui/Layout.h"

#include <cmath>

#include "platform/GameObject.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

namespace Layout {
float Perspective(float worldZ) {
    // Anything at or behind the camera would flip; keep it tiny instead.
    float d = kCameraDistance + worldZ;
    return d < 1.0f ? kCameraDistance : kCameraDistance / d;
}

Vec2 WorldToScreen(Vec3 world) {
    float p = Perspective(world.z);
    return {kCanvasWidth / 2 + world.x * p, kCanvasHeight / 2 - world.y * p};
}

Vec3 ScreenToWorld(Vec2 screen, float worldZ) {
    float p = Perspective(worldZ);
    return {(screen.x - kCanvasWidth / 2) / p, (kCanvasHeight / 2 - screen.y) / p, worldZ};
}

ScreenBox BoxOf(const GameObject* object) {
    const Transform& t = object->transform;
    Vec3 world = t.position();
    Vec3 scale = t.lossyScale();
    float p = Perspective(world.z);
    // Turning about x or y shows the object edge-on, as a card flip does.
    float cosX = 1, cosY = 1;
    for (const GameObject* o = object; o; o = o->parent()) {
        cosX *= std::cos(o->transform.localEulerAngles.x * kDegToRad);
        cosY *= std::cos(o->transform.localEulerAngles.y * kDegToRad);
    }
    ScreenBox box;
    box.center = WorldToScreen(world);
    box.size = {t.size.x * scale.x * p * std::fabs(cosY), t.size.y * scale.y * p * std::fabs(cosX)};
    box.rotation = t.worldRotationZ();
    box.scale = scale.x * p;
    return box;
}
}  // namespace Layout
