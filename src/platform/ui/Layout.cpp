#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Grows a box about its centre until it reaches every edge of the screen, each way as far as
// that way needs (its picture keeps its place: see Image); never shrinks it, so on the core alone
// it stays exactly as laid out.
void CoverScreen(ScreenBox& box) {
    if (box.size.x <= 0 || box.size.y <= 0) return;
    const ScreenShape& screen = Screen::Shape();
    // Whole pixels, as an opaque backdrop needs to hide what is under it.
    float across = 2 * std::ceil(std::max(box.center.x, screen.width - box.center.x));
    float down = 2 * std::ceil(std::max(box.center.y, screen.height - box.center.y));
    Vec2 grown{std::max(box.size.x, across), std::max(box.size.y, down)};
    box.cover = {grown.x / box.size.x, grown.y / box.size.y};
    box.size = grown;
}
}  // namespace

namespace Layout {
float Perspective(float worldZ) {
    // Anything at or behind the camera would flip; keep it tiny instead.
    float d = kCameraDistance + worldZ;
    return d < 1.0f ? kCameraDistance : kCameraDistance / d;
}

Vec2 WorldToScreen(Vec3 world) {
    float p = Perspective(world.z);
    Vec2 centre = Screen::Shape().centre;
    return {centre.x + world.x * p, centre.y - world.y * p};
}

Vec3 ScreenToWorld(Vec2 screen, float worldZ) {
    float p = Perspective(worldZ);
    Vec2 centre = Screen::Shape().centre;
    return {(screen.x - centre.x) / p, (centre.y - screen.y) / p, worldZ};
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
    if (t.coverScreen) CoverScreen(box);
    return box;
}
}  // namespace Layout
