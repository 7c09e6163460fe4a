#include "platform/core/Screen.h"

#include <algorithm>
#include <cmath>

namespace {
// The display's, set by the backend; one per process as the window is.
ScreenShape current;
}  // namespace

namespace Screen {
const ScreenShape& Shape() { return current; }

void SetShape(const ScreenShape& shape) { current = shape; }

Rect Whole() { return {0, 0, current.width, current.height}; }

float AnchorShift(ScreenAnchor anchor) {
    switch (anchor) {
        case ScreenAnchor::Top: return current.topMargin;
        case ScreenAnchor::Bottom: return -current.bottomMargin;
        case ScreenAnchor::Centre: break;
    }
    return 0;
}

ScreenShape Fit(float viewWidth, float viewHeight, Insets safe, float* scale) {
    ScreenShape shape;
    if (viewWidth <= 0 || viewHeight <= 0) return shape;
    float safeWidth = viewWidth - safe.left - safe.right, safeHeight = viewHeight - safe.top - safe.bottom;
    if (safeWidth <= 0 || safeHeight <= 0) {
        safe = {};
        safeWidth = viewWidth, safeHeight = viewHeight;
    }
    // View units per screen pixel: the core fills the safe area one way and fits the other.
    float s = std::min(safeWidth / kCanvasWidth, safeHeight / kCanvasHeight);
    if (scale) *scale = s;
    // Whole pixels, so backdrops land on whole pixels and the page's canvas has no stray row.
    shape.width = std::clamp(std::round(viewWidth / s), kCanvasWidth, kMaxWidth);
    shape.height = std::clamp(std::round(viewHeight / s), kCanvasHeight, kMaxHeight);
    // The screen is centred in the view where it is smaller than the view.
    float left = (viewWidth / s - shape.width) / 2, top = (viewHeight / s - shape.height) / 2;
    float cx = std::round((safe.left + safeWidth / 2) / s - left);
    float cy = std::round((safe.top + safeHeight / 2) / s - top);
    shape.centre = {std::clamp(cx, kCanvasWidth / 2, shape.width - kCanvasWidth / 2),
                    std::clamp(cy, kCanvasHeight / 2, shape.height - kCanvasHeight / 2)};
    float safeTop = std::clamp(safe.top / s - top, 0.0f, shape.height);
    float safeBottom = std::clamp((viewHeight - safe.bottom) / s - top, 0.0f, shape.height);
    shape.topMargin = std::max(0.0f, shape.centre.y - kCanvasHeight / 2 - safeTop);
    shape.bottomMargin = std::max(0.0f, safeBottom - (shape.centre.y + kCanvasHeight / 2));
    return shape;
}
}  // namespace Screen
