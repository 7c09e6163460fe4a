#pragma once
#include "platform/core/Math.h"

// The screen the game is drawn on. Every scene lays out on the 1080×1920 core (kCanvasWidth ×
// kCanvasHeight), the part every phone shows; a taller or wider screen shows more around it.
// Objects anchored to the top or bottom follow those edges (of the notch's safe area), and
// backdrops that cover the screen grow to reach every edge. Screen pixels: origin top left, y down.
struct ScreenShape {
    float width = kCanvasWidth, height = kCanvasHeight;  // the whole drawn picture
    Vec2 centre{kCanvasWidth / 2, kCanvasHeight / 2};    // the core's centre: the world origin
    float topMargin = 0;                                 // from the core's top edge up to the safe area's
    float bottomMargin = 0;                              // from the core's bottom edge down to the safe area's
    bool operator==(const ScreenShape&) const = default;
};

// Where an object is held as the screen grows: with the core (Centre), or with an edge.
enum class ScreenAnchor : unsigned char { Centre, Top, Bottom };

namespace Screen {
// The largest screen drawn: 20:9 upright, 3:4 a tablet. A view past these shows the rest as bars.
inline constexpr float kMaxWidth = 1440, kMaxHeight = 2400;

// Insets of a view that must hold no part of the core (a notch, a home bar), in the view's units.
struct Insets {
    float top = 0, right = 0, bottom = 0, left = 0;
};

const ScreenShape& Shape();
// A backend sets it when its view's size changes (the headless default is the core alone).
void SetShape(const ScreenShape& shape);
// The whole screen as a rectangle.
Rect Whole();
// How far an anchored object moves, in world units (y up).
float AnchorShift(ScreenAnchor anchor);

// The screen for a view of this size (any units, such as CSS pixels): the core as large as the
// safe area holds, centred in it, and the screen around it reaching the view's edges (as far as
// the largest screen goes). `scale`, if given, gets the view's units per screen pixel.
ScreenShape Fit(float viewWidth, float viewHeight, Insets safe = {}, float* scale = nullptr);
}  // namespace Screen
