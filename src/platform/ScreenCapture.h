#pragma once
#include "platform/Bitmap.h"

// A picture of the canvas as it stands: what the frame just drawn shows. It is
// drawn again on an offscreen renderer, so it works headless and never reads a
// window's back buffer after it was presented.
namespace ScreenCapture {
// 1080×1920 RGBA; empty (and logged) when no renderer can be made.
Bitmap CaptureFrame();
}  // namespace ScreenCapture
