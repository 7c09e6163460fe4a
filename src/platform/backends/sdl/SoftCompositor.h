#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Bitmap.h"

// Drawing straight into 32-bit RGBA pixels, for the software canvas. SDL's own
// software blits stretch into a fresh surface of the destination's size on every
// scaled draw, turn a picture by making a turned copy, and fall to a per-pixel slow
// path for any tint; here each picture is prepared once at the size and tint it is
// shown (only the part on screen, of each row only what draws), its rows split into
// opaque and translucent runs, so a frame is mostly copies. A picture whose size
// changes every frame is stretched straight from its pixels instead, and one coming
// to rest is prepared a band of rows at a time over the next frames.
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
    // Which pixels are drawn: `serial` and `version` name them for the cache of prepared copies.
    struct Picture {
        const Bitmap& pixels;
        uint64_t serial;
        int version;
    };
    // `src` is in the picture's pixels, `dst` the final rectangle on the target;
    // `quick`: a stretch may be drawn roughly this frame and properly later.
    void Draw(const Target& target, const Picture& picture, IntRect src, IntRect dst, const IntRect* clip, Tint tint,
              bool quick = false);
    // Turned `degrees` anticlockwise about the centre of `dst` (screen pixels, fractional),
    // sampled smoothly; nothing is kept, as turned pictures are small or short-lived.
    struct Area {
        float x, y, w, h;
    };
    void DrawRotated(const Target& target, const Picture& picture, IntRect src, Area dst, float degrees,
                     const IntRect* clip, Tint tint);
    // Forgets pictures not shown for a while, and the oldest when over the memory cap.
    void EndFrame();
    size_t cachedBytes() const { return bytes_; }
    // Whether the last Draw stretched its picture the quick way (a camera move, or more
    // new sizes than one frame prepares): the next frame should draw it again.
    bool lastDrawRough() const { return rough_; }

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
        // Stretched or tinted pixels, only the part of each row that holds anything, rows
        // packed; none: the sprite's own pixels are shown as they are. Pixel x of row y is
        // at rowBase[y] + x, counted in `rgba`, or else in the sprite's pixels.
        std::unique_ptr<uint8_t[]> rgba;
        std::vector<int64_t> rowBase;
        std::vector<uint32_t> rowRuns;  // first run of each row, plus one past the end
        std::vector<Run> runs;
        uint64_t lastUse = 0;
        size_t bytes = 0;
    };

    // Nearest-pixel stretch straight from the source, sampling only its visible runs; nothing kept.
    void DrawStretched(const Target& target, const Picture& picture, IntRect src, IntRect dst, IntRect visible,
                       Tint tint);
    bool Resizing(const Picture& picture, IntRect dst);

    static Key KeyFor(const Picture& picture, IntRect src, IntRect dst, IntRect crop, Tint tint);
    Prepared& PreparedFor(const Picture& picture, IntRect src, IntRect dst, IntRect crop, Tint tint);
    // Draws a prepared part whose first pixel lands at (left, top), within `visible`.
    static void Blit(const Target& target, const Bitmap& own, const Prepared& p, int left, int top, IntRect visible);
    // The picture's runs at its own size, its pixels as they are.
    const Prepared& OwnRuns(const Picture& picture);
    using Span = std::pair<int, int>;  // columns [first, end)
    // `pixels` as `p.rowBase` places them; `spans`: per row, the only columns that may hold anything.
    static void SplitRuns(Prepared& p, const uint8_t* pixels, const std::vector<Span>* spans = nullptr);

    std::unordered_map<Key, Prepared, KeyHash> cache_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    // The sizes each picture was drawn at, this frame and the one before.
    std::unordered_map<uint64_t, std::vector<std::pair<int, int>>> sizesNow_, sizesBefore_;
    size_t stretchedThisFrame_ = 0;  // pixels of new stretched copies prepared this frame
    bool rough_ = false;
};
