/*
 * Paints a draw list into a surface in memory, and opens the surfaces and renderers this needs.
 * Paint asks the new list where it differs from the last one, cuts those areas into strips and has
 * Replay draw the commands touching each strip through the compositor. It then ends the
 * compositor's frame, calls Show and keeps the list for the next comparison. The marks in rough_
 * run parallel to the list's commands and go into that comparison too.
 */
#include "platform/draw/OffscreenCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/backends/sdl/SdlRenderTarget.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace {
SoftCompositor::Tint TintOf(Color c) {
    return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
}
// The whole-pixel rectangle SDL's software renderer fills for a float one.
SoftCompositor::IntRect Truncated(const Rect& r) {
    // The casts drop fractions toward zero, position and size apart: x 10.6 with w 5.7 gives 10
    // and 5, so the right edge is 15, not 16.
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}
// Rounds outward, so a pixel partly inside stays drawable: x 10.4 with w 5.2 ends at 15.6 and
// gives 10 to 16, a width of 6. A negative size becomes an empty clip.
SoftCompositor::IntRect ClipOf(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

SdlRenderTarget::SdlRenderTarget(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {}

SdlRenderTarget::~SdlRenderTarget() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

SoftCompositor::Target SdlRenderTarget::Target() const {
    return {static_cast<uint8_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch};
}

bool SdlRenderTarget::Settled() const {
    return std::none_of(rough_.begin(), rough_.end(), [](bool r) { return r; });
}

void SdlRenderTarget::Paint(DrawList& list, std::optional<size_t> screenCover, Color background) {
    const Rect whole{0, 0, static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    // The old marks are taken out before rough_ is sized for the new list, as ChangedAreas needs
    // them beside the old commands.
    std::vector<bool> roughBefore = std::move(rough_);
    rough_.assign(list.commands().size(), false);
    paintedAreas_ = last_ ? list.ChangedAreas(*last_, &roughBefore) : std::vector<Rect>{whole};
    // A strip of rows at a time, so every layer drawn there finds its pixels still in the cache.
    constexpr float kStripRows = 128;
    for (const Rect& changed : paintedAreas_)
        for (float y = changed.y; y < changed.y + changed.h; y += kStripRows) {
            // The last strip takes what is left: 300 rows go as 128, 128 and 44.
            Rect area{changed.x, y, changed.w, std::min(kStripRows, changed.y + changed.h - y)};
            // Under an opaque backdrop neither the background nor anything before it shows.
            auto cover = list.OpaqueCover(area);
            if (!cover) {
                SoftCompositor::IntRect strip = Truncated(area);
                soft_.Fill(Target(), strip, &strip, TintOf(background));
            }
            // Both covers are command indexes; the later one wins, since what comes before either
            // is hidden here.
            Replay(list, area, std::max(cover.value_or(0), screenCover.value_or(0)));
        }
    soft_.EndFrame();
    Show();
    // The list is moved from, so the caller's is spent after this; paintedAreas_ stays valid until
    // the next Paint.
    last_ = std::make_unique<DrawList>(std::move(list));
}

void SdlRenderTarget::Replay(const DrawList& list, const Rect& area, size_t from) {
    const auto& commands = list.commands();
    for (size_t i = from; i < commands.size(); ++i) {
        const DrawList::Command& c = commands[i];
        if (!area.Overlaps(c.bounds)) continue;
        SoftCompositor::IntRect clip = ClipOf(c.clipped ? c.clip.Intersect(area) : area);
        if (!c.sprite) {
            soft_.Fill(Target(), Truncated(c.destination), &clip, TintOf(c.color));
            continue;
        }
        const Bitmap& b = c.sprite->pixels(c.level);
        // The source is in fractions of the bitmap, so it fits every level: x 0.25 of a 200-pixel
        // width is 50. At least one pixel is kept, however thin the slice.
        SoftCompositor::IntRect src{static_cast<int>(c.source.x * b.width), static_cast<int>(c.source.y * b.height),
                                    std::max(1, static_cast<int>(std::lround(c.source.w * b.width))),
                                    std::max(1, static_cast<int>(std::lround(c.source.h * b.height)))};
        // Version and level share one number, so each level of each version has its own, provided
        // levels stay below kLevels.
        SoftCompositor::Picture picture{b, c.sprite->serial(), c.sprite->version() * Sprite::kLevels + c.level};
        const Rect& d = c.destination;
        // SDL's software renderer turns a picture by making a turned copy on every draw.
        if (c.rotation != 0) {
            soft_.DrawRotated(Target(), picture, src, {d.x, d.y, d.w, d.h}, c.rotation, &clip, TintOf(c.color));
        } else {
            soft_.Draw(Target(), picture, src, Truncated(d), &clip, TintOf(c.color), Interactive());
            // Only ever set here, never cleared: a command is drawn once per strip, and one rough
            // strip marks it whole.
            if (soft_.lastDrawRough()) rough_[i] = true;
        }
    }
}

Bitmap SdlRenderTarget::ReadPixels() { return ReadRendererPixels(renderer_); }

Bitmap ReadRendererPixels(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    Bitmap b{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    SDL_RenderSetClipRect(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, b.rgba.data(), w * 4) != 0) {
        Log::Error(std::string("cannot read the frame: ") + SDL_GetError());
        return {};
    }
    // Alpha is every fourth byte, from index 3.
    for (size_t i = 3; i < b.rgba.size(); i += 4) b.rgba[i] = 255;
    return b;
}

bool OpenOffscreenSurface(int width, int height, SDL_Surface** surface, SDL_Renderer** renderer) {
    *surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!*surface) {
        Log::Error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    *renderer = SDL_CreateSoftwareRenderer(*surface);
    if (!*renderer) {
        Log::Error(std::string("cannot make a software renderer: ") + SDL_GetError());
        // On failure the caller is left owning nothing.
        SDL_FreeSurface(*surface);
        *surface = nullptr;
        return false;
    }
    return true;
}

std::unique_ptr<SdlRenderTarget> OpenSoftCanvas(int width, int height) {
    SDL_Surface* surface;
    SDL_Renderer* r;
    if (!OpenOffscreenSurface(width, height, &surface, &r)) return nullptr;
    return std::make_unique<SdlRenderTarget>(r, surface);
}

std::unique_ptr<Canvas> CreateOffscreenCanvas(int width, int height) {
    const ScreenShape& screen = Screen::Shape();
    // A width or height of zero or less takes the screen's, each on its own.
    return OpenSoftCanvas(width > 0 ? width : static_cast<int>(screen.width),
                          height > 0 ? height : static_cast<int>(screen.height));
}
