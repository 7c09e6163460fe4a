#include "platform/backends/sdl/SoftCompositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// Prepared pictures kept beyond this are dropped, least recently shown first. The busiest
// styling view fills any cap, and at 20 MB the window's whole play-through peaked 8 MB
// higher, with frames no quicker for it.
constexpr size_t kCacheCap = size_t{10} << 20;
// Frames redraw only what changed, so a picture still on screen may go long undrawn.
constexpr uint64_t kForgetAfterFrames = 600;
// Short opaque stretches or gaps between translucent pixels are blended with them:
// fewer, longer runs beat a copy call per handful of pixels.
constexpr int kShortRun = 12;
// New stretched copies one frame may prepare (pixels); past it pictures are drawn
// the quick way and prepared in the frames that follow.
constexpr size_t kStretchPerFrame = 400'000;
// Pictures at rest are prepared this many rows at a time, so a big one spreads over frames.
constexpr int kBand = 128;

using IntRect = SoftCompositor::IntRect;

IntRect Intersect(IntRect a, IntRect b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

uint32_t Pack(SoftCompositor::Tint t) {
    return t.r | (uint32_t{t.g} << 8) | (uint32_t{t.b} << 16) | (uint32_t{t.a} << 24);
}

// Each channel is (s * a + d * (255 - a)) / 255, rounded: the same arithmetic as the
// four-at-a-time loop below, so a pixel comes out the same wherever a run is cut.
inline uint32_t BlendPixel(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24, out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t x = ((s >> shift) & 0xff) * a + ((d >> shift) & 0xff) * (255 - a) + 128;
        out |= ((x + (x >> 8)) >> 8) << shift;
    }
    return out;
}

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
            __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);
            __m128i x =
                _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(full, a))),
                              half);
            out[h] = _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(out[0], out[1]));
    }
#endif
    for (; i < n; ++i) dst[i] = BlendPixel(src[i], dst[i]);
}

inline uint8_t Mul(uint32_t a, uint32_t b) { return static_cast<uint8_t>(a * b / 255); }

bool IsWhite(SoftCompositor::Tint t) { return t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255; }

// A tint as four tables of its products, so tinting a pixel is four lookups, not four divisions.
struct TintTable {
    uint8_t channel[4][256];
    explicit TintTable(SoftCompositor::Tint t) {
        const uint8_t by[4] = {t.r, t.g, t.b, t.a};
        for (int c = 0; c < 4; ++c)
            for (uint32_t v = 0; v < 256; ++v) channel[c][v] = Mul(v, by[c]);
    }
    uint32_t operator()(uint32_t px) const {
        return channel[0][px & 0xff] | uint32_t{channel[1][(px >> 8) & 0xff]} << 8 |
               uint32_t{channel[2][(px >> 16) & 0xff]} << 16 | uint32_t{channel[3][px >> 24]} << 24;
    }
};

// Where each destination pixel samples its source: the two neighbours and the weight
// of the second, pixel centres aligned as SDL's linear stretch aligns them.
struct Tap {
    int i0, i1;
    uint32_t w1;  // 0..256
};
std::vector<Tap> Taps(int srcStart, int srcCount, int dstCount, int from, int count) {
    std::vector<Tap> taps(static_cast<size_t>(count));
    double step = static_cast<double>(srcCount) / dstCount;
    for (int i = 0; i < count; ++i) {
        double s = (from + i + 0.5) * step - 0.5;
        s = std::clamp(s, 0.0, static_cast<double>(srcCount - 1));
        int i0 = static_cast<int>(s);
        int i1 = std::min(i0 + 1, srcCount - 1);
        taps[i] = {srcStart + i0, srcStart + i1, static_cast<uint32_t>(std::lround((s - i0) * 256))};
    }
    return taps;
}
}  // namespace

bool SoftCompositor::Key::operator==(const Key& o) const {
    return serial == o.serial && version == o.version && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
           src.h == o.src.h && dstW == o.dstW && dstH == o.dstH && crop.x == o.crop.x && crop.y == o.crop.y &&
           crop.w == o.crop.w && crop.h == o.crop.h && tint == o.tint;
}

size_t SoftCompositor::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.serial * 0x9e3779b97f4a7c15ull;
    for (int v : {k.version, k.src.x, k.src.y, k.src.w, k.src.h, k.dstW, k.dstH, k.crop.x, k.crop.y, k.crop.w, k.crop.h,
                  static_cast<int>(k.tint)})
        h = (h ^ static_cast<uint32_t>(v)) * 0x100000001b3ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

void SoftCompositor::SplitRuns(Prepared& p, const uint8_t* pixels, const std::vector<Span>* spans) {
    p.rowRuns.assign(static_cast<size_t>(p.height) + 1, 0);
    p.runs.clear();
    std::vector<Run> row;
    for (int y = 0; y < p.height; ++y) {
        p.rowRuns[y] = static_cast<uint32_t>(p.runs.size());
        const uint8_t* line = pixels + p.rowBase[y] * 4;  // only columns within the row's span are read
        row.clear();
        int x = spans ? (*spans)[y].first : 0, end = spans ? (*spans)[y].second : p.width;
        while (x < end) {
            uint8_t a = line[x * 4 + 3];
            int kind = a == 0 ? 0 : a == 255 ? 1 : 2;
            int start = x;
            while (x < end) {
                uint8_t b = line[x * 4 + 3];
                if ((b == 0 ? 0 : b == 255 ? 1 : 2) != kind) break;
                ++x;
            }
            if (kind == 0) continue;
            int length = x - start;
            bool opaque = kind == 1 && length >= kShortRun;
            // Merge with the run before when it ends close by and neither is a long opaque
            // stretch: those stay copies, however ragged their edges.
            if (!row.empty()) {
                Run& last = row.back();
                int gap = start - (last.x + last.length);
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
    p.rowRuns[p.height] = static_cast<uint32_t>(p.runs.size());
}

SoftCompositor::Key SoftCompositor::KeyFor(const Picture& picture, IntRect src, IntRect dst, IntRect crop, Tint tint) {
    return {picture.serial, picture.version, src, dst.w, dst.h, crop, Pack(tint)};
}

SoftCompositor::Prepared& SoftCompositor::PreparedFor(const Picture& picture, IntRect src, IntRect dst, IntRect crop,
                                                      Tint tint) {
    auto [it, made] = cache_.try_emplace(KeyFor(picture, src, dst, crop, tint));
    Prepared& p = it->second;
    p.lastUse = frame_;
    if (!made) return p;

    const Bitmap& b = picture.pixels;
    p.width = crop.w;
    p.height = crop.h;
    bool plain = src.w == dst.w && src.h == dst.h;
    bool white = IsWhite(tint);
    std::optional<TintTable> tinted;
    if (!white) tinted.emplace(tint);
    if (plain && white) {
        // Shown at its own size: only the runs are new, the pixels are the sprite's.
        int64_t origin = static_cast<int64_t>(src.y + crop.y) * b.width + src.x + crop.x;
        p.rowBase.resize(static_cast<size_t>(crop.h));
        for (int y = 0; y < crop.h; ++y) p.rowBase[y] = origin + static_cast<int64_t>(y) * b.width;
        SplitRuns(p, b.rgba.data());
    } else {
        auto columns = Taps(src.x, src.w, dst.w, crop.x, crop.w);
        auto rows = Taps(src.y, src.h, dst.h, crop.y, crop.h);
        // Only where a source row draws anything is it stretched: the output outside stays empty.
        const Prepared& own = OwnRuns(picture);
        auto reach = [&](int sourceRow) -> Span {
            uint32_t first = own.rowRuns[sourceRow], end = own.rowRuns[sourceRow + 1];
            if (first == end) return {0, 0};
            int s0 = own.runs[first].x, s1 = own.runs[end - 1].x + own.runs[end - 1].length;
            // Output columns with a tap inside [s0, s1).
            auto a = std::partition_point(columns.begin(), columns.end(), [&](const Tap& t) { return t.i1 < s0; });
            auto e = std::partition_point(columns.begin(), columns.end(), [&](const Tap& t) { return t.i0 < s1; });
            return a < e ? Span{static_cast<int>(a - columns.begin()), static_cast<int>(e - columns.begin())}
                         : Span{0, 0};
        };
        // Separable: each source row needed is stretched across once (kept while the
        // next output rows still use it), then two such rows are mixed per output row.
        // A stretched pixel is two words of two 8.8 fixed-point channels: red and blue, green and alpha.
        struct Line {
            std::vector<uint32_t> v;
            int row = -1;
            Span span{0, 0};  // where v holds anything; zero elsewhere
        };
        Line upper{std::vector<uint32_t>(static_cast<size_t>(crop.w) * 2)}, lower = upper;
        auto stretch = [&](int sourceRow, Line& line) {
            std::fill(line.v.begin() + line.span.first * ptrdiff_t{2}, line.v.begin() + line.span.second * ptrdiff_t{2},
                      0);
            line.row = sourceRow;
            line.span = reach(sourceRow);
            const auto* in = reinterpret_cast<const uint32_t*>(&b.rgba[static_cast<size_t>(sourceRow) * b.width * 4]);
            for (int x = line.span.first; x < line.span.second; ++x) {
                const Tap& t = columns[x];
                uint32_t a = in[t.i0], c = in[t.i1], w = t.w1, iw = 256 - t.w1;
                line.v[x * size_t{2}] = (a & 0x00ff00ff) * iw + (c & 0x00ff00ff) * w;
                line.v[x * size_t{2} + 1] = ((a >> 8) & 0x00ff00ff) * iw + ((c >> 8) & 0x00ff00ff) * w;
            }
        };
        // Where each output row can hold anything: the two source rows it mixes.
        std::vector<Span> spans(static_cast<size_t>(crop.h));
        p.rowBase.resize(static_cast<size_t>(crop.h));
        int64_t packed = 0;
        for (int y = 0; y < crop.h; ++y) {
            Span a = reach(rows[y].i0), c = reach(rows[y].i1);
            Span span = a.first == a.second   ? c
                        : c.first == c.second ? a
                                              : Span{std::min(a.first, c.first), std::max(a.second, c.second)};
            spans[y] = span;
            p.rowBase[y] = packed - span.first;
            packed += span.second - span.first;
        }
        // Left uninitialised: every byte is written below (the browser's library lacks make_unique_for_overwrite).
        p.rgba = std::unique_ptr<uint8_t[]>(new uint8_t[static_cast<size_t>(std::max<int64_t>(packed, 1)) * 4]);
        p.bytes = static_cast<size_t>(packed) * 4;
        for (int y = 0; y < crop.h; ++y) {
            Span span = spans[y];
            if (span.first == span.second) continue;
            const Tap& ty = rows[y];
            if (upper.row != ty.i0) {
                if (lower.row == ty.i0) std::swap(upper, lower);
                else stretch(ty.i0, upper);
            }
            if (lower.row != ty.i1) {
                if (ty.i1 == upper.row) lower = upper;
                else stretch(ty.i1, lower);
            }
            auto* out = reinterpret_cast<uint32_t*>(p.rgba.get()) + (p.rowBase[y] + span.first);
            const uint32_t* up = upper.v.data() + span.first * ptrdiff_t{2};
            const uint32_t* lo = lower.v.data() + span.first * ptrdiff_t{2};
            uint64_t w1 = ty.w1, w0 = 256 - ty.w1;
            // Two channels at once, each in its own 32 bits: (up * w0 + lo * w1 + half) >> 16.
            auto spread = [](uint32_t v) { return (v & 0xffff) | (uint64_t{v >> 16} << 32); };
            constexpr uint64_t kHalf = (uint64_t{1} << 15) | (uint64_t{1} << 47);
            int n = span.second - span.first;
            for (ptrdiff_t i = 0; i < n; ++i) {
                uint64_t rb = spread(up[i * 2]) * w0 + spread(lo[i * 2]) * w1 + kHalf;
                uint64_t ga = spread(up[i * 2 + 1]) * w0 + spread(lo[i * 2 + 1]) * w1 + kHalf;
                out[i] = static_cast<uint32_t>(((rb >> 16) & 0xff) | ((ga >> 8) & 0xff00) | ((rb >> 32) & 0xff0000) |
                                               ((ga >> 24) & 0xff000000));
            }
            if (!white)
                for (int i = 0; i < n; ++i) out[i] = (*tinted)(out[i]);
        }
        SplitRuns(p, p.rgba.get(), &spans);
    }
    p.bytes += p.runs.size() * sizeof(Run) + (p.rowRuns.size() + 2 * p.rowBase.size()) * sizeof(uint32_t);
    bytes_ += p.bytes;
    return p;
}

void SoftCompositor::Draw(const Target& target, const Picture& picture, IntRect src, IntRect dst, const IntRect* clip,
                          Tint tint, bool quick) {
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
        const auto* first =
            reinterpret_cast<const uint32_t*>(&b.rgba[(static_cast<size_t>(src.y) * b.width + src.x) * 4]);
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
    if (!stretched || !quick) {
        Blit(target, b, PreparedFor(picture, src, dst, crop, tint), dst.x + crop.x, dst.y + crop.y, visible);
        return;
    }
    // A picture changing size every frame (a camera move, or new on screen) is not prepared
    // yet; at rest it is prepared a band of rows at a time, as many new rows as one frame
    // allows. What is not prepared is drawn the quick way until a later frame has it.
    bool moving = Resizing(picture, dst);
    for (int y0 = crop.y / kBand * kBand; y0 < crop.y + crop.h; y0 += kBand) {
        IntRect band{crop.x, std::max(crop.y, y0), crop.w, 0};
        band.h = std::min(crop.y + crop.h, y0 + kBand) - band.y;
        IntRect shown = Intersect(visible, {dst.x + band.x, dst.y + band.y, band.w, band.h});
        if (shown.w <= 0 || shown.h <= 0) continue;
        if (!cache_.count(KeyFor(picture, src, dst, band, tint))) {
            size_t size = static_cast<size_t>(band.w) * band.h;
            if (moving || (stretchedThisFrame_ > 0 && stretchedThisFrame_ + size > kStretchPerFrame)) {
                DrawStretched(target, picture, src, dst, shown, tint);
                rough_ = true;
                continue;
            }
            stretchedThisFrame_ += size;
        }
        Blit(target, b, PreparedFor(picture, src, dst, band, tint), dst.x + band.x, dst.y + band.y, shown);
    }
}

void SoftCompositor::Blit(const Target& target, const Bitmap& own, const Prepared& p, int left, int top,
                          IntRect visible) {
    const auto* pixels = reinterpret_cast<const uint32_t*>(p.rgba ? p.rgba.get() : own.rgba.data());
    int x0 = visible.x, x1 = visible.x + visible.w;
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        int py = y - top;
        auto* line = reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.pitch);
        for (uint32_t r = p.rowRuns[py]; r < p.rowRuns[py + 1]; ++r) {
            const Run& run = p.runs[r];
            int a = std::max(x0, left + run.x), e = std::min(x1, left + run.x + run.length);
            if (a >= e) continue;
            const uint32_t* from = pixels + (p.rowBase[py] + (a - left));
            if (run.opaque) std::memcpy(line + a, from, static_cast<size_t>(e - a) * 4);
            else BlendRow(line + a, from, e - a);
        }
    }
}

const SoftCompositor::Prepared& SoftCompositor::OwnRuns(const Picture& picture) {
    const IntRect whole{0, 0, picture.pixels.width, picture.pixels.height};
    return PreparedFor(picture, whole, whole, whole, Tint{});
}

bool SoftCompositor::Resizing(const Picture& picture, IntRect dst) {
    uint64_t id = picture.serial * 0x9e3779b97f4a7c15ull ^ static_cast<uint64_t>(picture.version);
    std::pair<int, int> size{dst.w, dst.h};
    auto& now = sizesNow_[id];
    if (std::find(now.begin(), now.end(), size) == now.end()) now.push_back(size);
    auto before = sizesBefore_.find(id);
    if (before == sizesBefore_.end()) return true;  // new on screen: it may be moving, or stay
    return std::find(before->second.begin(), before->second.end(), size) == before->second.end();
}

void SoftCompositor::DrawStretched(const Target& target, const Picture& picture, IntRect src, IntRect dst,
                                   IntRect visible, Tint tint) {
    const Bitmap& b = picture.pixels;
    // The picture's own runs say which source pixels are worth sampling at all.
    const Prepared& own = OwnRuns(picture);
    std::vector<int> columns(static_cast<size_t>(visible.w));
    double stepX = static_cast<double>(src.w) / dst.w, stepY = static_cast<double>(src.h) / dst.h;
    for (int x = 0; x < visible.w; ++x)
        columns[x] = src.x + std::min(src.w - 1, static_cast<int>((visible.x + x - dst.x + 0.5) * stepX));
    // firstAt[c]: the first visible column sampling source column src.x + c or later.
    std::vector<int> firstAt(static_cast<size_t>(src.w) + 1);
    for (int c = 0, x = 0; c <= src.w; ++c) {
        while (x < visible.w && columns[x] < src.x + c) ++x;
        firstAt[c] = x;
    }
    bool white = IsWhite(tint);
    std::optional<TintTable> tinted;
    if (!white) tinted.emplace(tint);
    std::vector<uint32_t> sampled(static_cast<size_t>(visible.w));
    int lastSy = -1;
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        int sy = src.y + std::min(src.h - 1, static_cast<int>((y - dst.y + 0.5) * stepY));
        const auto* in = reinterpret_cast<const uint32_t*>(&b.rgba[static_cast<size_t>(sy) * b.width * 4]);
        auto* line = reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.pitch) + visible.x;
        // A magnified row repeats the one above: its opaque stretches are already drawn there.
        const uint32_t* above =
            sy == lastSy
                ? reinterpret_cast<const uint32_t*>(target.pixels + static_cast<size_t>(y - 1) * target.pitch) +
                      visible.x
                : nullptr;
        lastSy = sy;
        for (uint32_t r = own.rowRuns[sy]; r < own.rowRuns[sy + 1]; ++r) {
            const Run& run = own.runs[r];
            int c0 = std::max(0, run.x - src.x), c1 = std::min(src.w, run.x + run.length - src.x);
            if (c0 >= c1) continue;
            int a = firstAt[c0], e = firstAt[c1];
            if (a >= e) continue;
            if (run.opaque && white) {
                if (above) std::memcpy(line + a, above + a, static_cast<size_t>(e - a) * 4);
                else
                    for (int x = a; x < e; ++x) line[x] = in[columns[x]];
                continue;
            }
            for (int x = a; x < e; ++x) sampled[x] = white ? in[columns[x]] : (*tinted)(in[columns[x]]);
            BlendRow(line + a, sampled.data() + a, e - a);
        }
    }
}

void SoftCompositor::DrawRotated(const Target& target, const Picture& picture, IntRect src, Area dst, float degrees,
                                 const IntRect* clip, Tint tint) {
    rough_ = false;
    const Bitmap& b = picture.pixels;
    if (b.empty() || tint.a == 0 || dst.w <= 0 || dst.h <= 0) return;
    src = Intersect(src, {0, 0, b.width, b.height});
    if (src.w <= 0 || src.h <= 0) return;
    // Screen y points down: turning anticlockwise by `degrees` is turning clockwise by -degrees.
    double a = -degrees * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
    double cx = dst.x + dst.w / 2.0, cy = dst.y + dst.h / 2.0;
    double hw = std::abs(dst.w * c) / 2 + std::abs(dst.h * s) / 2,
           hh = std::abs(dst.w * s) / 2 + std::abs(dst.h * c) / 2;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(hw) || !std::isfinite(hh)) return;
    // Clamped to the target before turning into whole pixels, however far off a picture lies.
    auto clampX = [&](double v) { return static_cast<int>(std::clamp(v, -1.0, target.width + 1.0)); };
    auto clampY = [&](double v) { return static_cast<int>(std::clamp(v, -1.0, target.height + 1.0)); };
    IntRect box{clampX(std::floor(cx - hw)), clampY(std::floor(cy - hh)), 0, 0};
    box.w = clampX(std::ceil(cx + hw)) - box.x;
    box.h = clampY(std::ceil(cy + hh)) - box.y;
    IntRect visible = Intersect(box, {0, 0, target.width, target.height});
    if (clip) visible = Intersect(visible, *clip);
    if (visible.w <= 0 || visible.h <= 0) return;
    // A screen pixel's centre, taken back into the picture (u, v in source pixels, centres at .5).
    double toSourceX = src.w / dst.w, toSourceY = src.h / dst.h;
    const auto* pixels = reinterpret_cast<const uint32_t*>(b.rgba.data());
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * b.width + x]; };
    bool white = IsWhite(tint);
    std::optional<TintTable> tinted;
    if (!white) tinted.emplace(tint);
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.pitch);
        double dy = y + 0.5 - cy;
        for (int x = visible.x; x < visible.x + visible.w; ++x) {
            double dx = x + 0.5 - cx;
            double u = (dx * c + dy * s + dst.w / 2) * toSourceX, v = (-dx * s + dy * c + dst.h / 2) * toSourceY;
            if (u < 0 || v < 0 || u >= src.w || v >= src.h) continue;
            double fu = std::max(0.0, u - 0.5), fv = std::max(0.0, v - 0.5);
            int x0 = std::min(static_cast<int>(fu), src.w - 1), y0 = std::min(static_cast<int>(fv), src.h - 1);
            int x1 = std::min(x0 + 1, src.w - 1), y1 = std::min(y0 + 1, src.h - 1);
            uint32_t wx = static_cast<uint32_t>((fu - x0) * 256), wy = static_cast<uint32_t>((fv - y0) * 256);
            uint32_t p00 = at(src.x + x0, src.y + y0), p10 = at(src.x + x1, src.y + y0);
            uint32_t p01 = at(src.x + x0, src.y + y1), p11 = at(src.x + x1, src.y + y1);
            uint32_t px = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                uint32_t top = ((p00 >> shift) & 0xff) * (256 - wx) + ((p10 >> shift) & 0xff) * wx;
                uint32_t bottom = ((p01 >> shift) & 0xff) * (256 - wx) + ((p11 >> shift) & 0xff) * wx;
                px |= ((top * (256 - wy) + bottom * wy + (1u << 15)) >> 16) << shift;
            }
            if (!white) px = (*tinted)(px);
            uint32_t alpha = px >> 24;
            if (alpha == 255) line[x] = px;
            else if (alpha != 0) line[x] = BlendPixel(px, line[x]);
        }
    }
}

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
    c.a = 255;
    Fill(target, {0, 0, target.width, target.height}, nullptr, c);
}

void SoftCompositor::EndFrame() {
    ++frame_;
    std::swap(sizesNow_, sizesBefore_);
    sizesNow_.clear();
    stretchedThisFrame_ = 0;
    bool over = bytes_ > kCacheCap;
    if (!over && frame_ % 15 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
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
