#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Bitmap.h"

// Straight RGBA, 8 bits a channel, rows top to bottom, no padding.
using Pixels = Bitmap;

struct PngEncodeResult {
    bool ok = false;
    std::vector<uint8_t> bytes;
    std::string error;
};

struct PngDecodeResult {
    bool ok = false;
    Pixels pixels;
    std::string error;
};

struct PngSize {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::string error;
};

// PNG coding for the game; the backend implements it (libpng on both builds).
namespace PngCodec {
// Enough for a full portrait screen and then some; downloaded icons are far smaller.
inline constexpr std::int64_t kDefaultMaxPixels = 4096LL * 4096LL;
inline constexpr int kMaxSide = 16384;

PngEncodeResult Encode(const Pixels& pixels);

// Reads the dimensions from the signature and IHDR chunk (the first 33 bytes)
// without decoding anything.
PngSize ReadSize(std::span<const uint8_t> png);

// Refuses, before decoding, any picture of more than maxPixels pixels. Ends,
// with an error, for any bytes: they may come from the network.
PngDecodeResult Decode(std::span<const uint8_t> png, std::int64_t maxPixels = kDefaultMaxPixels);
}  // namespace PngCodec
