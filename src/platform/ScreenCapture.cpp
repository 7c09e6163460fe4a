/*
 * Draws the current frame, or a single object, on a temporary offscreen canvas and returns the
 * pixels. An object's picture is cut to its box, scaled with its proportions kept and centred on
 * the background colour. Failure gives an empty bitmap, so callers must check for one.
 */
#include "platform/ScreenCapture.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/OffscreenCanvas.h"
#include "platform/ui/Layout.h"

namespace ScreenCapture {
Bitmap CaptureFrame() {
    auto offscreen = CreateOffscreenCanvas();
    if (!offscreen) {
        Log::Error("screen capture: no offscreen renderer");
        return {};
    }
    Engine& engine = Engine::Instance();
    Canvas* previous = engine.canvas();
    // The engine holds a bare pointer, so the old canvas must go back before the offscreen one is
    // destroyed on return.
    engine.SetCanvas(offscreen.get());
    engine.Render();
    engine.SetCanvas(previous);
    return offscreen->ReadPixels();
}

namespace {

// The area average of `from`'s part (x, y, w, h) into `to` at (dx, dy, dw, dh).
void Shrink(const Bitmap& from, Rect part, Bitmap& to, Rect place) {
    for (int ty = 0; ty < static_cast<int>(place.h); ++ty)
        for (int tx = 0; tx < static_cast<int>(place.w); ++tx) {
            // The source span behind one target pixel, its end excluded: 300 columns shrunk to 100
            // give tx 2 the columns 6 to 8.
            int x0 = static_cast<int>(part.x + tx * part.w / place.w),
                x1 = static_cast<int>(part.x + (tx + 1) * part.w / place.w);
            int y0 = static_cast<int>(part.y + ty * part.h / place.h),
                y1 = static_cast<int>(part.y + (ty + 1) * part.h / place.h);
            // Enlarging can give an empty span (50 columns into 100: tx 0 runs from 0 to 0), so it
            // is widened to one pixel. The ends are clamped before the starts, which keeps each
            // start below its end and the count above zero.
            x1 = std::clamp(std::max(x1, x0 + 1), 1, from.width);
            y1 = std::clamp(std::max(y1, y0 + 1), 1, from.height);
            x0 = std::clamp(x0, 0, x1 - 1);
            y0 = std::clamp(y0, 0, y1 - 1);
            // Weighted by alpha, so the transparent border never darkens the edges.
            double sum[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const uint8_t* p = &from.rgba[(static_cast<size_t>(y) * from.width + x) * 4];
                    double a = p[3];
                    sum[0] += p[0] * a, sum[1] += p[1] * a, sum[2] += p[2] * a, sum[3] += a;
                }
            int count = (x1 - x0) * (y1 - y0);
            uint8_t* q = &to.rgba[(static_cast<size_t>(place.y + ty) * to.width + static_cast<int>(place.x) + tx) * 4];
            // An opaque pixel of red 200 averaged with a clear one stays red 200, with alpha 128.
            // Where all is clear, the colour bytes already in the target stay and only alpha
            // becomes 0.
            if (sum[3] > 0)
                for (int k = 0; k < 3; ++k) q[k] = static_cast<uint8_t>(std::lround(sum[k] / sum[3]));
            q[3] = static_cast<uint8_t>(std::lround(sum[3] / count));
        }
}
}  // namespace

Bitmap CaptureObject(const GameObject& object, int width, int height, Color background) {
    if (width <= 0 || height <= 0) return {};
    auto offscreen = CreateOffscreenCanvas();
    if (!offscreen) {
        Log::Error("picture of " + object.name + ": no offscreen renderer");
        return {};
    }
    if (!offscreen->DrawObject(object, background)) {
        Log::Error("picture of " + object.name + ": its art could not be drawn");
        return {};
    }
    Bitmap frame = offscreen->ReadPixels();
    Rect whole{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)};
    Rect box = Layout::BoxOf(&object).rect();
    // Must come before the fit below, which divides by the size of the overlap.
    if (!whole.Overlaps(box)) {
        Log::Warning("picture of " + object.name + ": it lies off the canvas");
        return {};
    }
    Rect part = whole.Intersect(box);
    // The tighter side decides: a 200×400 part in a 100×100 picture gives min(0.5, 0.25), so it
    // becomes 50×100 and starts at x 25.
    float fit = std::min(width / part.w, height / part.h);
    float w = std::max(1.0f, std::floor(part.w * fit)), h = std::max(1.0f, std::floor(part.h * fit));
    Bitmap small{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    const uint8_t fill[4] = {Color::Byte(background.r), Color::Byte(background.g), Color::Byte(background.b),
                             Color::Byte(background.a)};
    // Fills the margins that Shrink leaves untouched.
    for (size_t i = 0; i < small.rgba.size(); ++i) small.rgba[i] = fill[i % 4];
    Shrink(frame, part, small, {std::floor((width - w) / 2), std::floor((height - h) / 2), w, h});
    return small;
}
}  // namespace ScreenCapture
