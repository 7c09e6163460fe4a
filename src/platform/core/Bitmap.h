#pragma once
#include <cstdint>
#include <vector>

// Straight (not premultiplied) RGBA pixels, rows top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
};
