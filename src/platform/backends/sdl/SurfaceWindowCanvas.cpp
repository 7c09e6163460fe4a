/*
 * Brings a canvas held in memory onto the window's own surface, scaled and centred. The public
 * Show fetches that surface, works out the fit and hands each area to the private Show, which
 * copies or smooths its pixels and reports the rectangle it covered; those rectangles are then
 * pushed to the screen together. ToCanvas runs the same fit backwards for points. The last surface
 * size and the whole-frame flag carry over between frames and decide whether everything is
 * redrawn.
 */
#include "platform/backends/sdl/SurfaceWindowCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"

namespace {
// One canvas pixel (RGBA bytes) in the window's 32-bit layout.
struct Packer {
    int r, g, b;
    uint32_t alpha;
    uint32_t operator()(uint32_t px) const {
        return ((px & 0xff) << r) | (((px >> 8) & 0xff) << g) | (((px >> 16) & 0xff) << b) | alpha;
    }
};

void CopyRow(uint32_t* __restrict out, const uint32_t* __restrict in, int n, const Packer& pack) {
    // Red moves from the low byte to bits 16 to 23: a pixel with red 0x11, green 0x22 and blue
    // 0x33 becomes 0x00112233 before the alpha bits are added.
    if (pack.r == 16 && pack.g == 8 && pack.b == 0) {  // the usual X layout: red and blue swap
        for (int i = 0; i < n; ++i)
            out[i] = (in[i] & 0x0000ff00u) | ((in[i] & 0xffu) << 16) | ((in[i] >> 16) & 0xffu) | pack.alpha;
    } else if (pack.r == 0 && pack.g == 8 && pack.b == 16 && pack.alpha == 0xff000000u) {
        std::memcpy(out, in, static_cast<size_t>(n) * 4);
    } else {
        for (int i = 0; i < n; ++i) out[i] = pack(in[i]);
    }
}

// Where each window pixel samples the canvas, smoothly: two neighbours and the second's weight.
struct Tap {
    int i0, i1;
    uint32_t w1;  // 0..256
};
// Pixel centres are mapped, hence the two halves. At scale 0.5 and offset 0, window pixel 0 gives
// 0.5 / 0.5 - 0.5 = 0.5, so canvas pixels 0 and 1 weigh 128 each. The clamp keeps edge samples on
// the canvas, and at the last pixel both neighbours are the same one.
void TapsFor(std::vector<Tap>& taps, int first, int count, float offset, float scale, int size) {
    taps.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        float s = std::clamp((first + i + 0.5f - offset) / scale - 0.5f, 0.0f, static_cast<float>(size - 1));
        int i0 = static_cast<int>(s);
        taps[i] = {i0, std::min(i0 + 1, size - 1), static_cast<uint32_t>(std::lround((s - i0) * 256))};
    }
}
// Two channels share each multiplication. As the weights add up to 256, a channel reaches at most
// 255 * 256 = 65280, which fits its 16 bits and can't spill into its neighbour.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {  // per channel, w of 256 of b
    uint32_t rb = (((a & 0x00ff00ffu) * (256 - w) + (b & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
    uint32_t ag = ((((a >> 8) & 0x00ff00ffu) * (256 - w) + ((b >> 8) & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
    return rb | (ag << 8);
}
}  // namespace

SurfaceWindowCanvas::SurfaceWindowCanvas(SDL_Window* window, SDL_Surface* canvas, SDL_Renderer* offscreen)
    : SdlRenderTarget(offscreen, canvas), window_(window) {}

// The tighter side sets the scale and the spare space is halved: an 800x600 canvas in a 1000x600
// window gets scale 1, left 100, top 0.
SurfaceWindowCanvas::Fit SurfaceWindowCanvas::FitFor(int width, int height) const {
    auto w = static_cast<float>(surface()->w), h = static_cast<float>(surface()->h);
    float scale = std::min(width / w, height / h);
    return {scale, (width - w * scale) / 2, (height - h * scale) / 2};
}

void SurfaceWindowCanvas::ToCanvas(int x, int y, float* cx, float* cy) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // At least 1 each way, so the scale divided by below isn't zero. Points over the letterbox
    // come out negative or past the canvas size.
    Fit fit = FitFor(std::max(1, w), std::max(1, h));
    *cx = (x - fit.left) / fit.scale;
    *cy = (y - fit.top) / fit.scale;
}

void SurfaceWindowCanvas::Show(SDL_Surface* screen, const Fit& fit, const Rect& area, SDL_Rect* shown) {
    // The picture's whole pixels on the window, and a pixel more for smoothing.
    int x0 = static_cast<int>(std::floor(fit.left)), y0 = static_cast<int>(std::floor(fit.top));
    const int canvasWidth = surface()->w, canvasHeight = surface()->h;
    int x1 = static_cast<int>(std::ceil(fit.left + static_cast<float>(canvasWidth) * fit.scale));
    int y1 = static_cast<int>(std::ceil(fit.top + static_cast<float>(canvasHeight) * fit.scale));
    // Floor and ceil round outwards: at scale 0.5 with no offset, an area from x 10 to 30 covers
    // window columns 4 up to, not including, 16.
    int ax0 = std::max({x0, 0, static_cast<int>(std::floor(fit.left + area.x * fit.scale)) - 1});
    int ay0 = std::max({y0, 0, static_cast<int>(std::floor(fit.top + area.y * fit.scale)) - 1});
    int ax1 = std::min({x1, screen->w, static_cast<int>(std::ceil(fit.left + (area.x + area.w) * fit.scale)) + 1});
    int ay1 = std::min({y1, screen->h, static_cast<int>(std::ceil(fit.top + (area.y + area.h) * fit.scale)) + 1});
    *shown = {ax0, ay0, std::max(0, ax1 - ax0), std::max(0, ay1 - ay0)};
    // The caller reads `shown` even for an empty area, so it is set before this return.
    if (shown->w == 0 || shown->h == 0) return;
    const SDL_PixelFormat* f = screen->format;
    const auto* canvas = static_cast<const uint8_t*>(surface()->pixels);
    int pitch = surface()->pitch;
    auto* out = static_cast<uint8_t*>(screen->pixels);
    if (f->BytesPerPixel != 4) {  // an unusual screen: SDL converts (without smoothing)
        SDL_Rect src{static_cast<int>((ax0 - fit.left) / fit.scale), static_cast<int>((ay0 - fit.top) / fit.scale),
                     static_cast<int>(std::ceil(shown->w / fit.scale)),
                     static_cast<int>(std::ceil(shown->h / fit.scale))};
        // A copy, because SDL writes the clipped rectangle back into the one it is given.
        SDL_Rect dst = *shown;
        SDL_BlitScaled(surface(), &src, screen, &dst);
        return;
    }
    Packer pack{f->Rshift, f->Gshift, f->Bshift, f->Amask};
    // Straight copying needs whole-pixel offsets too: an 800 pixel canvas in an 801 pixel window
    // starts at 0.5 and is smoothed instead.
    if (fit.scale == 1 && fit.left == x0 && fit.top == y0) {
        for (int y = ay0; y < ay1; ++y)
            CopyRow(reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * screen->pitch) + ax0,
                    reinterpret_cast<const uint32_t*>(canvas + static_cast<size_t>(y - y0) * pitch) + (ax0 - x0),
                    ax1 - ax0, pack);
        return;
    }
    std::vector<Tap> columns, rows;
    TapsFor(columns, ax0, ax1 - ax0, fit.left, fit.scale, canvasWidth);
    TapsFor(rows, ay0, ay1 - ay0, fit.top, fit.scale, canvasHeight);
    // Across, then down: a canvas row mixed across is kept while the next window row still
    // mixes it (often, shrunk to a window), and the mix down runs straight along
    // two lines. The same mixes in the same order as pixel by pixel, so the same picture.
    std::vector<uint32_t> upper(columns.size()), lower(columns.size()), line(columns.size());
    // No canvas row is -1, so the first window row fills both lines.
    int upperRow = -1, lowerRow = -1;
    auto across = [&](int row, std::vector<uint32_t>& mixed) {
        const auto* in = reinterpret_cast<const uint32_t*>(canvas + static_cast<size_t>(row) * pitch);
        for (size_t c = 0; c < columns.size(); ++c) mixed[c] = Mix(in[columns[c].i0], in[columns[c].i1], columns[c].w1);
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        if (upperRow != rows[r].i0) {
            // Going from canvas rows 4 and 5 to 5 and 6, the lower line becomes the upper by a
            // swap, and just row 6 is mixed.
            if (lowerRow == rows[r].i0) {
                std::swap(upper, lower);
                std::swap(upperRow, lowerRow);
            } else {
                across(rows[r].i0, upper);
                upperRow = rows[r].i0;
            }
        }
        if (lowerRow != rows[r].i1) {
            // On the canvas's last row both neighbours coincide. The upper line must be settled
            // first, as it is copied here.
            if (upperRow == rows[r].i1) lower = upper;
            else across(rows[r].i1, lower);
            lowerRow = rows[r].i1;
        }
        const uint32_t w = rows[r].w1;
        for (size_t c = 0; c < columns.size(); ++c) line[c] = Mix(upper[c], lower[c], w);
        CopyRow(reinterpret_cast<uint32_t*>(out + static_cast<size_t>(ay0 + r) * screen->pitch) + ax0, line.data(),
                static_cast<int>(line.size()), pack);
    }
}

void SurfaceWindowCanvas::Show() {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) {
        Log::Warning(std::string("cannot show the frame: ") + SDL_GetError());
        return;
    }
    if (screen->w != shownWidth_ || screen->h != shownHeight_) whole_ = true;
    shownWidth_ = screen->w;
    shownHeight_ = screen->h;
    Fit fit = FitFor(screen->w, screen->h);
    if (SDL_MUSTLOCK(screen)) SDL_LockSurface(screen);
    // Must come before the areas are copied, since it blanks the picture as well as the bars.
    if (whole_) SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));  // the letterbox
    const std::vector<Rect> all{Rect{0, 0, static_cast<float>(surface()->w), static_cast<float>(surface()->h)}};
    rects_.clear();
    for (const Rect& area : whole_ ? all : paintedAreas()) {
        SDL_Rect shown;
        Show(screen, fit, area, &shown);
        if (shown.w > 0 && shown.h > 0) rects_.push_back(shown);
    }
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    if (whole_) SDL_UpdateWindowSurface(window_);
    else if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    // Reached only once a surface was had, so a failed frame leaves the request for a whole one
    // standing.
    whole_ = false;
}
