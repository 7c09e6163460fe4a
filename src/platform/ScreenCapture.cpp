#include "platform/ScreenCapture.h"

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/OffscreenCanvas.h"

namespace ScreenCapture {
Bitmap CaptureFrame() {
    auto offscreen = CreateOffscreenCanvas();
    if (!offscreen) {
        Log::Error("screen capture: no offscreen renderer");
        return {};
    }
    Engine& engine = Engine::Instance();
    Canvas* previous = engine.canvas();
    engine.SetCanvas(offscreen.get());
    engine.Render();
    engine.SetCanvas(previous);
    return offscreen->ReadPixels();
}
}  // namespace ScreenCapture
