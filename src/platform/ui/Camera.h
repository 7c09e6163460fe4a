#pragma once
#include "platform/core/Math.h"

// The main camera of the perspective canvas. Screen points are pixels, origin
// top left; z of a screen point is the world depth to convert at.
namespace Camera {
Vec3 ScreenToWorldPoint(Vec3 screen);
Vec3 WorldToScreenPoint(Vec3 world);
}  // namespace Camera
