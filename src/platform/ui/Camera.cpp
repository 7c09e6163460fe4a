/*
 * Converts points between screen pixels and world space through Layout, carrying the world depth
 * in z.
 */
#include "platform/ui/Camera.h"

#include "platform/ui/Layout.h"

namespace Camera {
Vec3 ScreenToWorldPoint(Vec3 screen) { return Layout::ScreenToWorld({screen.x, screen.y}, screen.z); }
Vec3 WorldToScreenPoint(Vec3 world) {
    Vec2 s = Layout::WorldToScreen(world);
    return {s.x, s.y, world.z};
}
}  // namespace Camera
