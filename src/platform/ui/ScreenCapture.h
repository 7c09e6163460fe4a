#pragma once
#include "platform/core/Bitmap.h"
#include "platform/core/Math.h"

class GameObject;

// A picture of the canvas as it stands: what the frame just drawn shows. It is
// drawn again on an offscreen renderer, so it works headless and never reads a
// window's back buffer after it was presented.
namespace ScreenCapture {
// RGBA at the screen's size; empty (and logged) when no renderer can be made.
Bitmap CaptureFrame();
// `object` alone (what it shows and what is under it) on a plain background, cut
// to its own rectangle and fitted into width × height; empty (and logged) when it
// cannot be drawn or lies off the canvas.
Bitmap CaptureObject(const GameObject& object, int width, int height, Color background);
}  // namespace ScreenCapture
