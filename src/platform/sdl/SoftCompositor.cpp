/*
 * Draws RGBA pictures and plain rectangles straight into a target's pixel memory on the processor.
 * Draw clips first, hands small one-colour pictures to Fill, and otherwise gets from PreparedFor a
 * cached result whose rows are cut into runs, which it copies or blends. With quick set, a picture
 * that is changing size, or one past the frame's stretching budget, goes through DrawStretched and
 * is marked rough. Cache ages, sizes seen and the budget are counted in frames, so EndFrame has to
 * follow each frame's drawing.
 */
#include "platform/sdl/SoftCompositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// Prepared pictures kept beyond this are dropped, least recently shown first.
constexpr size_t kCacheCap = size_t{20} << 20;
// Frames redraw only what changed, so a picture still on screen may go long undrawn.
constexpr uint64_t kForgetAfterFrames = 600;
// Short opaque stretches or gaps between translucent pixels are blended with them:
// fewer, longer runs beat a copy call per handful of pixels.
constexpr int kShortRun = 12;
// New stretched copies one frame may prepare (pixels); past it pictures are drawn
// the quick way and prepared in the frames that follow.
constexpr size_t kStretchPerFrame = 600'000;

using IntRect = SoftCompositor::IntRect;

// Rectangles that do not meet give a width or height of 0, not a negative one: x spans 0..10 and
// 20..25 give x0 = 20, x1 = 10, so w = 0. Callers test both sizes before using the position.
IntRect Intersect(IntRect a, IntRect b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Red goes in the low byte and alpha in the top one, the layout BlendPixel expects of a pixel, so
// a packed colour can be used as a source pixel as well as in a cache key.
uint32_t Pack(SoftCompositor::Tint t) {
    return t.r | (uint32_t{t.g} << 8) | (uint32_t{t.b} << 16) | (uint32_t{t.a} << 24);
}

// Each channel is (s * a + d * (255 - a)) / 255, rounded: the same arithmetic as the
// four-at-a-time loop below, so a pixel comes out the same wherever a run is cut.
inline uint32_t BlendPixel(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24, out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Adding 128 and then x >> 8 divides by 255 with rounding, without a division. With s =
        // 200, a = 128, d = 100: 25600 + 12700 + 128 = 38428, and (38428 + 150) >> 8 = 150.
        uint32_t x = ((s >> shift) & 0xff) * a + ((d >> shift) & 0xff) * (255 - a) + 128;
        out |= ((x + (x >> 8)) >> 8) << shift;
    }
    return out;
}

// The two rows must not overlap, as __restrict promises. Any length works: what is left after the
// groups of four goes through BlendPixel.
void BlendRow(uint32_t* __restrict dst, const uint32_t* __restrict src, int n) {
    int i = 0;
#ifdef __SSE2__
    // Four pixels at a time.
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<__m128i*>(dst + i));
        __m128i out[2];
        for (int h = 0; h < 2; ++h) {
            __m128i s16 = h ? _mm_unpackhi_epi8(s, zero) : _mm_unpacklo_epi8(s, zero);
            __m128i d16 = h ? _mm_unpackhi_epi8(d, zero) : _mm_unpacklo_epi8(d, zero);
            // Copies each pixel's alpha over its four channels, so one multiply weighs them all.
            __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);
            // The sum fits 16 unsigned bits: at most 255 * 255 + 128 = 65153, and 65407 once x >>
            // 8 is added. The shifts must stay logical, since the top bit is often set.
            __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a),
                                                    _mm_mullo_epi16(d16, _mm_sub_epi16(full, a))), half);
            out[h] = _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(out[0], out[1]));
    }
#endif
    for (; i < n; ++i) dst[i] = BlendPixel(src[i], dst[i]);
}

// Rounds down, and 255 leaves the other factor unchanged: Mul(200, 128) is 100, Mul(200, 255) is
// 200.
inline uint8_t Mul(uint32_t a, uint32_t b) { return static_cast<uint8_t>(a * b / 255); }

// Where each destination pixel samples its source: the two neighbours and the weight
// of the second, pixel centres aligned as SDL's linear stretch aligns them.
struct Tap {
    int i0, i1;
    uint32_t w1;  // 0..256
};
// `from` counts from the start of the whole stretched picture, so a cropped part samples exactly
// as it would in the full one. Two source pixels stretched to four sample at 0 (clamped from
// -0.25), 0.25, 0.75 and 1 (clamped from 1.25), so the second weight is 0, 64, 192 and 0. srcCount
// and dstCount must be above zero.
std::vector<Tap> Taps(int srcStart, int srcCount, int dstCount, int from, int count) {
    std::vector<Tap> taps(static_cast<size_t>(count));
    double step = static_cast<double>(srcCount) / dstCount;
    for (int i = 0; i < count; ++i) {
        double s = (from + i + 0.5) * step - 0.5;
        s = std::clamp(s, 0.0, static_cast<double>(srcCount - 1));
        int i0 = static_cast<int>(s);
        // The last source pixel has no right neighbour and is paired with itself.
        int i1 = std::min(i0 + 1, srcCount - 1);
        taps[i] = {srcStart + i0, srcStart + i1, static_cast<uint32_t>(std::lround((s - i0) * 256))};
    }
    return taps;
}
}  // namespace

// Whatever changes the prepared pixels or runs has to be compared here; a field left out would let
// one picture be drawn with another's copy.
bool SoftCompositor::Key::operator==(const Key& o) const {
    return serial == o.serial && version == o.version && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
           src.h == o.src.h && dstW == o.dstW && dstH == o.dstH && crop.x == o.crop.x && crop.y == o.crop.y &&
           crop.w == o.crop.w && crop.h == o.crop.h && tint == o.tint;
}

// The hash may use no field that equality ignores, or equal keys could land in different buckets.
// The final shift folds high bits into the low ones.
size_t SoftCompositor::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.serial * 0x9e3779b97f4a7c15ull;
    for (int v : {k.version, k.src.x, k.src.y, k.src.w, k.src.h, k.dstW, k.dstH, k.crop.x, k.crop.y, k.crop.w, k.crop.h,
                  static_cast<int>(k.tint)})
        h = (h ^ static_cast<uint32_t>(v)) * 0x100000001b3ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

// Needs p.width and p.height set beforehand. The runs of all rows lie in one list, and row y owns
// those from rowRuns[y] up to, but not including, rowRuns[y + 1].
void SoftCompositor::SplitRuns(Prepared& p, const uint8_t* pixels, int stride) {
    p.rowRuns.assign(static_cast<size_t>(p.height) + 1, 0);
    p.runs.clear();
    std::vector<Run> row;
    for (int y = 0; y < p.height; ++y) {
        p.rowRuns[y] = static_cast<uint32_t>(p.runs.size());
        const uint8_t* line = pixels + static_cast<size_t>(y) * stride;
        row.clear();
        int x = 0;
        while (x < p.width) {
            uint8_t a = line[x * 4 + 3];
            // Kind 0 is fully transparent, 1 fully covered, 2 in between. Transparent stretches
            // get no run and cost nothing to draw.
            int kind = a == 0 ? 0 : a == 255 ? 1 : 2;
            int start = x;
            while (x < p.width) {
                uint8_t b = line[x * 4 + 3];
                if ((b == 0 ? 0 : b == 255 ? 1 : 2) != kind) break;
                ++x;
            }
            if (kind == 0) continue;
            int length = x - start;
            // A short covered stretch loses nothing by being blended: at alpha 255 BlendPixel
            // returns the source pixel.
            bool opaque = kind == 1 && length >= kShortRun;
            // Merge with the run before when it ends close by and neither is a long opaque
            // stretch: those stay copies, however ragged their edges.
            if (!row.empty()) {
                Run& last = row.back();
                int gap = start - (last.x + last.length);
                // A run of 5 at x = 10 and one of 6 at x = 20 leave a gap of 5, so they become one
                // run of 16 at x = 10. The transparent pixels taken in blend to what was already
                // there. The last test keeps the merged length within its 16 bits.
                if (gap < kShortRun && !last.opaque && !opaque && start - last.x + length <= 65535) {
                    last.length = static_cast<uint16_t>(start + length - last.x);
                    last.opaque = false;
                    continue;
                }
            }
            row.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(length), opaque});
        }
        p.runs.insert(p.runs.end(), row.begin(), row.end());
    }
    // The extra entry closes the last row, so readers can use rowRuns[y + 1] without a special
    // case.
    p.rowRuns[p.height] = static_cast<uint32_t>(p.runs.size());
}

// `crop` is relative to the top left of `dst` and must lie inside it. The entry is stamped with
// the current frame even when found ready, which keeps it from ageing. EndFrame may erase it, so
// the reference must not be kept across frames.
SoftCompositor::Prepared& SoftCompositor::PreparedFor(const Picture& picture, IntRect src, IntRect dst, IntRect crop,
                                                      Tint tint) {
    Key key{picture.serial, picture.version, src, dst.w, dst.h, crop, Pack(tint)};
    auto [it, made] = cache_.try_emplace(key);
    Prepared& p = it->second;
    p.lastUse = frame_;
    if (!made) return p;

    const Bitmap& b = picture.pixels;
    p.width = crop.w;
    p.height = crop.h;
    bool plain = src.w == dst.w && src.h == dst.h;
    bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // p.rgba stays empty here, and that is how Draw knows to read the sprite's own pixels.
    if (plain && white) {
        // Shown at its own size: only the runs are new, the pixels are the sprite's.
        const uint8_t* origin = b.rgba.data() + (static_cast<size_t>(src.y + crop.y) * b.width + src.x + crop.x) * 4;
        SplitRuns(p, origin, b.width * 4);
    } else {
        p.rgba.resize(static_cast<size_t>(crop.w) * crop.h * 4);
        auto columns = Taps(src.x, src.w, dst.w, crop.x, crop.w);
        auto rows = Taps(src.y, src.h, dst.h, crop.y, crop.h);
        // Separable: each source row needed is stretched across once (kept while the
        // next output rows still use it), then two such rows are mixed per output row.
        size_t lineLength = static_cast<size_t>(crop.w) * 4;
        std::vector<uint16_t> upper(lineLength), lower(lineLength);
        // -1 means that no source row is held yet.
        int upperRow = -1, lowerRow = -1;
        auto stretch = [&](int sourceRow, std::vector<uint16_t>& line) {
            const uint8_t* in = &b.rgba[static_cast<size_t>(sourceRow) * b.width * 4];
            for (int x = 0; x < crop.w; ++x) {
                const Tap& t = columns[x];
                const uint8_t* a = in + t.i0 * 4;
                const uint8_t* c = in + t.i1 * 4;
                for (int ch = 0; ch < 4; ++ch)  // 8.8 fixed point
                    line[x * 4 + ch] = static_cast<uint16_t>(a[ch] * (256 - t.w1) + c[ch] * t.w1);
            }
        };
        for (int y = 0; y < crop.h; ++y) {
            const Tap& ty = rows[y];
            if (upperRow != ty.i0) {
                // Going from source rows 3 and 4 to 4 and 5, the swap makes row 4 the upper one
                // and just row 5 is stretched anew.
                if (lowerRow == ty.i0) std::swap(upper, lower), std::swap(upperRow, lowerRow);
                else stretch(ty.i0, upper), upperRow = ty.i0;
            }
            if (lowerRow != ty.i1) {
                // Both neighbours are the same row at the picture's clamped edges.
                if (ty.i1 == upperRow) lower = upper;
                else stretch(ty.i1, lower);
                lowerRow = ty.i1;
            }
            uint8_t* out = &p.rgba[static_cast<size_t>(y) * lineLength];
            // The weights add up to 256, so the mix has 16 fraction bits; half of 1 << 16 is added
            // before the shift to round.
            uint32_t w1 = ty.w1, w0 = 256 - ty.w1;
            for (size_t i = 0; i < lineLength; ++i)
                out[i] = static_cast<uint8_t>((upper[i] * w0 + lower[i] * w1 + (1u << 15)) >> 16);
            if (!white)
                for (size_t i = 0; i < lineLength; i += 4) {
                    out[i + 0] = Mul(out[i + 0], tint.r);
                    out[i + 1] = Mul(out[i + 1], tint.g);
                    out[i + 2] = Mul(out[i + 2], tint.b);
                    out[i + 3] = Mul(out[i + 3], tint.a);
                }
        }
        // Runs are cut after tinting: a tint with alpha below 255 leaves no fully covered pixel,
        // so such a picture is blended throughout.
        SplitRuns(p, p.rgba.data(), crop.w * 4);
    }
    // EndFrame subtracts this same figure when it drops the entry, so it must not change after
    // being added to bytes_.
    p.bytes = p.rgba.size() + p.runs.size() * sizeof(Run) + p.rowRuns.size() * sizeof(uint32_t);
    bytes_ += p.bytes;
    return p;
}

void SoftCompositor::Draw(const Target& target, const Picture& picture, IntRect src, IntRect dst, const IntRect* clip,
                          Tint tint, bool quick) {
    // Reset before the early returns, so a draw that shows nothing does not report the roughness
    // of the one before.
    rough_ = false;
    if (tint.a == 0 || dst.w <= 0 || dst.h <= 0) return;
    const Bitmap& b = picture.pixels;
    if (b.empty()) return;
    src = Intersect(src, {0, 0, b.width, b.height});
    if (src.w <= 0 || src.h <= 0) return;
    IntRect onScreen = Intersect(dst, {0, 0, target.width, target.height});
    IntRect visible = clip ? Intersect(onScreen, *clip) : onScreen;
    if (visible.w <= 0 || visible.h <= 0) return;
    // A plain shape (one colour stretched) is a filled rectangle: nothing to prepare.
    if (src.w * src.h <= 64) {
        const auto* first = reinterpret_cast<const uint32_t*>(&b.rgba[(static_cast<size_t>(src.y) * b.width + src.x) * 4]);
        bool uniform = true;
        for (int y = 0; y < src.h && uniform; ++y)
            for (int x = 0; x < src.w && uniform; ++x) uniform = first[static_cast<size_t>(y) * b.width + x] == *first;
        if (uniform) {
            uint32_t px = *first;
            Tint color{Mul(px & 0xff, tint.r), Mul((px >> 8) & 0xff, tint.g), Mul((px >> 16) & 0xff, tint.b),
                       Mul(px >> 24, tint.a)};
            Fill(target, dst, clip, color);
            return;
        }
    }
    // The part on screen is prepared whatever the clip, so scrolling reuses it.
    IntRect crop{onScreen.x - dst.x, onScreen.y - dst.y, onScreen.w, onScreen.h};
    bool stretched = src.w != dst.w || src.h != dst.h;
    if (stretched && quick) {
        // A picture changing size every frame (a camera move) is never prepared; nor is
        // a new size once this frame has prepared enough.
        bool resizing = Resizing(picture, dst);
        // Must match the key PreparedFor builds, or a ready copy would not be found.
        Key key{picture.serial, picture.version, src, dst.w, dst.h, crop, Pack(tint)};
        bool ready = !resizing && cache_.count(key);
        size_t size = static_cast<size_t>(crop.w) * crop.h;
        // The first new copy of a frame is let through whatever its size, otherwise one above the
        // budget could not be prepared here in any frame. After 400,000 pixels, a copy of 240,000
        // would make 640,000 and is drawn quickly instead.
        bool overBudget = stretchedThisFrame_ > 0 && stretchedThisFrame_ + size > kStretchPerFrame;
        if (!ready && (resizing || overBudget)) {
            DrawStretched(target, picture, src, dst, visible, tint);
            rough_ = true;
            return;
        }
        if (!ready) stretchedThisFrame_ += size;
    }
    Prepared& p = PreparedFor(picture, src, dst, crop, tint);

    const uint8_t* pixels;
    size_t stride;
    if (p.rgba.empty()) {
        // The same starting pixel as in PreparedFor, so that run positions line up with the
        // sprite.
        pixels = b.rgba.data() + (static_cast<size_t>(src.y + crop.y) * b.width + src.x + crop.x) * 4;
        stride = static_cast<size_t>(b.width) * 4;
    } else {
        pixels = p.rgba.data();
        stride = static_cast<size_t>(p.width) * 4;
    }
    int left = onScreen.x, top = onScreen.y;
    int x0 = visible.x, x1 = visible.x + visible.w;
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        int py = y - top;
        auto* line = reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.pitch);
        auto* from = reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(py) * stride);
        for (uint32_t r = p.rowRuns[py]; r < p.rowRuns[py + 1]; ++r) {
            const Run& run = p.runs[r];
            // Runs count from the on-screen part's left edge, and the clip is applied here. With
            // left = 100, a run of 50 at x = 20 covers 120 to 170; a clip of 130 to 150 leaves a =
            // 130, e = 150, read from offset 30.
            int a = std::max(x0, left + run.x), e = std::min(x1, left + run.x + run.length);
            if (a >= e) continue;
            if (run.opaque) std::memcpy(line + a, from + (a - left), static_cast<size_t>(e - a) * 4);
            else BlendRow(line + a, from + (a - left), e - a);
        }
    }
}

// True if the picture was recorded last frame, but not at this size: 200×300 followed by 204×306
// is resizing, and a second frame at 204×306 is not. Sizes are kept as a list, so a picture shown
// at two steady sizes in one frame does not count as resizing.
bool SoftCompositor::Resizing(const Picture& picture, IntRect dst) {
    uint64_t id = picture.serial * 0x9e3779b97f4a7c15ull ^ static_cast<uint64_t>(picture.version);
    std::pair<int, int> size{dst.w, dst.h};
    auto& now = sizesNow_[id];
    if (std::find(now.begin(), now.end(), size) == now.end()) now.push_back(size);
    auto before = sizesBefore_.find(id);
    if (before == sizesBefore_.end()) return false;  // new on screen: it may well stay
    return std::find(before->second.begin(), before->second.end(), size) == before->second.end();
}

// Takes the nearest source pixel instead of mixing neighbours, and stores no stretched copy.
// `visible` must lie inside both `dst` and the target.
void SoftCompositor::DrawStretched(const Target& target, const Picture& picture, IntRect src, IntRect dst,
                                   IntRect visible, Tint tint) {
    const Bitmap& b = picture.pixels;
    // The picture's own runs say which source pixels are worth sampling at all.
    const IntRect whole{0, 0, b.width, b.height};
    // Keyed by the whole picture at its own size, so one set of runs serves whatever size it is
    // drawn at.
    const Prepared& own = PreparedFor(picture, whole, whole, whole, Tint{});
    std::vector<int> columns(static_cast<size_t>(visible.w));
    double stepX = static_cast<double>(src.w) / dst.w, stepY = static_cast<double>(src.h) / dst.h;
    for (int x = 0; x < visible.w; ++x)
        columns[x] = src.x + std::min(src.w - 1, static_cast<int>((visible.x + x - dst.x + 0.5) * stepX));
    // firstAt[c]: the first visible column sampling source column src.x + c or later.
    std::vector<int> firstAt(static_cast<size_t>(src.w) + 1);
    // One pass is enough because `columns` never decreases. For columns 0 0 1 1 2 2, firstAt is 0,
    // 2, 4, 6, so a run of two source pixels at 1 covers visible columns 2 to 6.
    for (int c = 0, x = 0; c <= src.w; ++c) {
        while (x < visible.w && columns[x] < src.x + c) ++x;
        firstAt[c] = x;
    }
    bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    std::vector<uint32_t> sampled(static_cast<size_t>(visible.w));
    int lastSy = -1;
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        int sy = src.y + std::min(src.h - 1, static_cast<int>((y - dst.y + 0.5) * stepY));
        const auto* in = reinterpret_cast<const uint32_t*>(&b.rgba[static_cast<size_t>(sy) * b.width * 4]);
        auto* line = reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.pitch) + visible.x;
        // A magnified row repeats the one above: its opaque stretches are already drawn there.
        const uint32_t* above = sy == lastSy
            ? reinterpret_cast<const uint32_t*>(target.pixels + static_cast<size_t>(y - 1) * target.pitch) + visible.x
            : nullptr;
        lastSy = sy;
        for (uint32_t r = own.rowRuns[sy]; r < own.rowRuns[sy + 1]; ++r) {
            const Run& run = own.runs[r];
            int c0 = std::max(0, run.x - src.x), c1 = std::min(src.w, run.x + run.length - src.x);
            if (c0 >= c1) continue;
            int a = firstAt[c0], e = firstAt[c1];
            // When shrinking, a narrow run may fall between two samples and has nothing to draw.
            if (a >= e) continue;
            // The runs describe untinted pixels, so with a tint even an opaque run has to be
            // blended. Blended runs cannot be copied from the row above, which already holds what
            // lay beneath it.
            if (run.opaque && white) {
                if (above) std::memcpy(line + a, above + a, static_cast<size_t>(e - a) * 4);
                else for (int x = a; x < e; ++x) line[x] = in[columns[x]];
                continue;
            }
            for (int x = a; x < e; ++x) {
                uint32_t px = in[columns[x]];
                if (!white)
                    px = Mul(px & 0xff, tint.r) | uint32_t{Mul((px >> 8) & 0xff, tint.g)} << 8 |
                         uint32_t{Mul((px >> 16) & 0xff, tint.b)} << 16 | uint32_t{Mul(px >> 24, tint.a)} << 24;
                // Gathered side by side first, since BlendRow reads consecutive pixels.
                sampled[x] = px;
            }
            BlendRow(line + a, sampled.data() + a, e - a);
        }
    }
}

// Full alpha overwrites and anything lower blends. The single prepared row serves all lines of the
// area.
void SoftCompositor::Fill(const Target& target, IntRect dst, const IntRect* clip, Tint c) {
    if (c.a == 0) return;
    IntRect area = Intersect(dst, {0, 0, target.width, target.height});
    if (clip) area = Intersect(area, *clip);
    if (area.w <= 0 || area.h <= 0) return;
    uint32_t solid = Pack(c);
    std::vector<uint32_t> row(static_cast<size_t>(area.w), solid);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.pitch) + area.x;
        if (c.a == 255) std::copy(row.begin(), row.end(), line);
        else BlendRow(line, row.data(), area.w);
    }
}

void SoftCompositor::Clear(const Target& target, Tint c) {
    // With full alpha Fill overwrites; a lower one would blend with the old picture, and 0 would
    // leave it untouched.
    c.a = 255;
    Fill(target, {0, 0, target.width, target.height}, nullptr, c);
}

void SoftCompositor::EndFrame() {
    ++frame_;
    // This frame's sizes become the ones Resizing compares with, and the older set is emptied for
    // reuse.
    std::swap(sizesNow_, sizesBefore_);
    sizesNow_.clear();
    stretchedThisFrame_ = 0;
    bool over = bytes_ > kCacheCap;
    // Below the cap, the cache is walked once in 15 frames to look for forgotten entries.
    if (!over && frame_ % 15 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // frame_ has already moved on, so a picture drawn in the frame just ended has age 1 and is
        // kept even over the cap. bytes_ can therefore stay above the cap while one frame's
        // pictures need that much.
        uint64_t age = frame_ - it->second.lastUse;
        // Over the cap, whatever the last frame did not show goes first.
        if (age > kForgetAfterFrames || (over && age > 1)) {
            bytes_ -= it->second.bytes;
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}
