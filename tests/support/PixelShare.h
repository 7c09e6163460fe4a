#pragma once
#include <cstdlib>

#include "platform/core/Bitmap.h"

// Share of pixels where any colour channel differs by more than `tolerance`: two canvases
// drawing the same frame agree but for smoothing; a picture of another size differs whole.
inline double DifferentShare(const Bitmap& a, const Bitmap& b, int tolerance) {
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) return 1;
    size_t off = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > tolerance) {
                ++off;
                break;
            }
    return static_cast<double>(off) / (a.rgba.size() / 4);
}
