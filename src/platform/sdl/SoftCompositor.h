#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Sprite.h"

// Drawing straight into 32-bit RGBA pixels, for the software canvas. SDL's own
// software blits stretch into a fresh surface of the destination's size on every
// scaled draw and fall to a per-pixel slow path for any tint; here each picture is
// prepared once at the size and tint it is shown (only the part on screen), with
// its rows split into opaque and translucent runs, so a frame is mostly copies.
class SoftCompositor {
public:
    struct IntRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Target {
        uint8_t* pixels;
        int width, height, pitch;
    };
    struct Tint {
        uint8_t r = 255, g = 255, b = 255, a = 255;
    };

    void Clear(const Target& target, Tint color);
    void Fill(const Target& target, IntRect dst, const IntRect* clip, Tint color);
    // `src` is in the sprite's pixels, `dst` the final rectangle on the target.
    void Draw(const Target& target, const Sprite& sprite, IntRect src, IntRect dst, const IntRect* clip, Tint tint);
    // Forgets pictures not shown for a while, and the oldest when over the memory cap.
    void EndFrame();
    size_t cachedBytes() const { return bytes_; }

private:
    struct Key {
        uint64_t serial;
        int version;
        IntRect src;
        int dstW, dstH;
        IntRect crop;  // the part of the destination prepared, relative to its top left
        uint32_t tint;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Run {
        uint16_t x, length;
        bool opaque;
    };
    struct Prepared {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;      // empty: the sprite's own pixels are shown as they are
        std::vector<uint32_t> rowRuns;  // first run of each row, plus one past the end
        std::vector<Run> runs;
        uint64_t lastUse = 0;
        size_t bytes = 0;
    };

    Prepared& PreparedFor(const Sprite& sprite, IntRect src, IntRect dst, IntRect crop, Tint tint);
    static void SplitRuns(Prepared& p, const uint8_t* pixels, int stride);

    std::unordered_map<Key, Prepared, KeyHash> cache_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
};
