/*
 * Makes pictures by drawing again on a temporary offscreen canvas and reading its pixels back. A
 * full frame goes through the engine's own render, while a single object is recorded apart and
 * mapped into the requested size. Either way a failure gives an empty bitmap, which callers must
 * expect.
 */
#include "platform/ui/ScreenCapture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/SceneDrawing.h"

namespace ScreenCapture {
Bitmap CaptureFrame() {
    auto offscreen = CreateOffscreenCanvas();
    if (!offscreen) {
        Log::Error("screen capture: no offscreen renderer");
        return {};
    }
    Engine& engine = Engine::Instance();
    Canvas* previous = engine.canvas();
    // The engine draws to whichever canvas it holds. The previous one must be put back before
    // returning, as the offscreen canvas is destroyed then and the engine would keep a dangling
    // pointer.
    engine.SetCanvas(offscreen.get());
    engine.Render();
    engine.SetCanvas(previous);
    return offscreen->ReadPixels();
}

Bitmap CaptureObject(const GameObject& object, int width, int height, Color background) {
    if (width <= 0 || height <= 0) return {};
    Rect whole = Screen::Whole();
    Rect box = Layout::BoxOf(&object).rect();
    if (!whole.Overlaps(box)) {
        Log::Warning("picture of " + object.name + ": it lies off the canvas");
        return {};
    }
    // Drawn at the picture's size, so its art is made that small too: a full-size drawing
    // shrunk afterwards made the model's layers at full size again, tens of megabytes for a thumbnail.
    Rect part = whole.Intersect(box);
    // The smaller ratio keeps the whole part visible. A 400 × 200 part in a 100 × 100 picture gets
    // 0.25, so it is drawn 100 × 50, starting 25 down.
    float fit = std::min(width / part.w, height / part.h);
    float w = std::max(1.0f, std::floor(part.w * fit)), h = std::max(1.0f, std::floor(part.h * fit));
    auto offscreen = CreateOffscreenCanvas(width, height);
    if (!offscreen) {
        Log::Error("picture of " + object.name + ": no offscreen renderer");
        return {};
    }
    SceneDrawing::View view{part, {std::floor((width - w) / 2), std::floor((height - h) / 2), w, h}};
    if (!offscreen->Draw(SceneDrawing::RecordUnder(object, view), background)) {
        Log::Error("picture of " + object.name + ": its art could not be drawn");
        return {};
    }
    return offscreen->ReadPixels();
}
}  // namespace ScreenCapture
