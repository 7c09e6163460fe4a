/*
 * Draws sprites and rectangles in one of two ways: with a surface, SoftCompositor writes its
 * pixels directly; without one, calls go to the SDL renderer. The renderer path caches a texture
 * per sprite and level, replaces it when the sprite's version changes and drops it in Present
 * after long disuse. Direct flushes queued renderer work before handing out the surface's pixels,
 * so that both kinds of drawing land in order. The functions at the end read a frame back and
 * build a surface with a software renderer over it.
 */
#include "platform/OffscreenCanvas.h"

#include <SDL.h>

#include <cmath>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/sdl/SdlRenderTarget.h"

namespace {
SDL_Rect ToClip(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
SoftCompositor::Tint TintOf(Color c) {
    return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
}
// The whole-pixel rectangle SDL's software renderer fills for a float one.
SoftCompositor::IntRect Truncated(const Rect& r) {
    // Position and size are cut separately, toward zero: x 1.5 with width 2.5 becomes x 1, width
    // 2, ending at 3 although the float edge is at 4.
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}
// Uses the same rounding as SetClip, so both drawing paths clip to the same pixels.
SoftCompositor::IntRect ClipOf(const Rect& r) {
    SDL_Rect c = ToClip(r);
    return {c.x, c.y, c.w, c.h};
}
}  // namespace

// Needs a surface. The flush must come first, or renderer calls made earlier would land on top of
// what the caller now writes.
SoftCompositor::Target SdlRenderTarget::Direct() {
    if (queued_) {
        SDL_RenderFlush(renderer_);
        queued_ = false;
    }
    return {static_cast<uint8_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch};
}

SdlRenderTarget::SdlRenderTarget(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    // Lets FillRect honour alpha; SDL's default draw mode would overwrite instead.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The order matters: destroying a renderer also frees its textures, and a software renderer draws
// into the surface. The surface is freed here whenever there is one, the renderer only if it is
// owned.
SdlRenderTarget::~SdlRenderTarget() {
    for (auto& [k, e] : textures_) SDL_DestroyTexture(e.texture);
    if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Returns the cached texture or uploads a new one; null when the level has no pixels or SDL cannot
// make the texture. The pointer is good until Present drops the entry.
SdlRenderTarget::Entry* SdlRenderTarget::EntryFor(const Sprite& sprite, int level) {
    ++useClock_;
    // Gives each level of a sprite its own key, provided level stays below kLevels: with 4 levels,
    // serial 7 and level 2 would give 30.
    uint64_t key = sprite.serial() * Sprite::kLevels + static_cast<uint64_t>(level);
    auto it = textures_.find(key);
    if (it != textures_.end() && it->second.version == sprite.version()) {
        it->second.lastUse = frame_;
        return &it->second;
    }
    const Bitmap& b = sprite.pixels(level);
    if (b.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, b.width, b.height);
    if (!t) {
        Log::Error(std::string("cannot create texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, b.rgba.data(), b.width * 4);
    bool opaque = true;
    // Checks each fourth byte, the alpha, and stops at the first that is not 255. It runs once per
    // upload, and DrawSprite uses the answer to skip blending.
    for (size_t i = 3; i < b.rgba.size() && opaque; i += 4) opaque = b.rgba[i] == 255;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The old texture goes only once its replacement exists. If creating that failed above, the
    // outdated entry stays, and its version makes the next draw try again.
    if (it != textures_.end()) SDL_DestroyTexture(it->second.texture);
    Entry& e = textures_[key] = {t, sprite.version(), frame_, opaque};
    return &e;
}

// SDL keeps the clip between calls, so a null clip has to switch off the one a previous draw left.
void SdlRenderTarget::SetClip(const Rect* clip) {
    if (clip) {
        SDL_Rect r = ToClip(*clip);
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlRenderTarget::Clear(Color c) {
    if (surface_) {
        soft_.Clear(Direct(), TintOf(c));
        return;
    }
    // The renderer is cleared with alpha 255 whatever c.a is, while the surface path passes c.a
    // on.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderTarget::DrawSprite(const Sprite& sprite, Rect source, Rect dst, float rotation, Color tint,
                                 const Rect* clip) {
    int level = sprite.LevelFor(source.w, dst.w);
    if (surface_) {
        // The source rectangle is in fractions of the picture, so it fits any level: a width of
        // 0.25 is 64 pixels of 256, or 32 of 128. At least one pixel is kept, so a thin slice does
        // not vanish.
        const Bitmap& b = sprite.pixels(level);
        SoftCompositor::IntRect src{static_cast<int>(source.x * b.width), static_cast<int>(source.y * b.height),
                                    std::max(1, static_cast<int>(std::lround(source.w * b.width))),
                                    std::max(1, static_cast<int>(std::lround(source.h * b.height)))};
        SoftCompositor::IntRect c = clip ? ClipOf(*clip) : SoftCompositor::IntRect{};
        // Folds version and level into one number, so a change of either tells the compositor the
        // pixels differ.
        SoftCompositor::Picture picture{b, sprite.serial(), sprite.version() * Sprite::kLevels + level};
        // SDL's software renderer turns a picture by making a turned copy on every draw.
        if (rotation != 0)
            soft_.DrawRotated(Direct(), picture, src, {dst.x, dst.y, dst.w, dst.h}, rotation, clip ? &c : nullptr,
                              TintOf(tint));
        else soft_.Draw(Direct(), picture, src, Truncated(dst), clip ? &c : nullptr, TintOf(tint), Interactive());
        return;
    }
    Entry* e = EntryFor(sprite, level);
    if (!e) return;
    SDL_Texture* t = e->texture;
    // Opaque pictures drawn unrotated and untinted need no blending.
    bool plain = e->opaque && tint.a >= 1 && rotation == 0;
    // Blend mode, colour and alpha stay on the cached texture, so each draw sets them anew or it
    // would inherit those of the last one.
    SDL_SetTextureBlendMode(t, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const Bitmap& b = sprite.pixels(level);
    SDL_Rect src{static_cast<int>(source.x * b.width), static_cast<int>(source.y * b.height),
                 std::max(1, static_cast<int>(std::lround(source.w * b.width))),
                 std::max(1, static_cast<int>(std::lround(source.h * b.height)))};
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_SetTextureColorMod(t, Color::Byte(tint.r), Color::Byte(tint.g), Color::Byte(tint.b));
    SDL_SetTextureAlphaMod(t, Color::Byte(tint.a));
    SetClip(clip);
    Queued();
    // SDL turns clockwise for positive degrees, so the minus makes a positive rotation
    // counterclockwise. The null centre means turning about the middle of d.
    if (rotation == 0) SDL_RenderCopyF(renderer_, t, &src, &d);
    else SDL_RenderCopyExF(renderer_, t, &src, &d, -rotation, nullptr, SDL_FLIP_NONE);
}

void SdlRenderTarget::FillRect(Rect dst, Color c, const Rect* clip) {
    if (surface_) {
        SoftCompositor::IntRect area = clip ? ClipOf(*clip) : SoftCompositor::IntRect{};
        soft_.Fill(Direct(), Truncated(dst), clip ? &area : nullptr, TintOf(c));
        return;
    }
    SetClip(clip);
    SDL_SetRenderDrawColor(renderer_, Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a));
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(renderer_, &d);
}

void SdlRenderTarget::Present() {
    // Counts the frame that just ended; EntryFor stamps textures with this number.
    ++frame_;
    if (!surface_) SDL_RenderPresent(renderer_);
    else Direct();  // anything still queued lands before the frame is read
    soft_.EndFrame();
    // Textures of sprites nobody drew for a while go, so memory follows what is shown.
    if (frame_ % 120 == 0)
        std::erase_if(textures_, [this](auto& kv) {
            // The sweep runs each 120 frames, so a texture lasts 120 to 239 frames past its last
            // use: one stamped 130 has age 110 at frame 240 and goes at 360.
            if (frame_ - kv.second.lastUse < 120) return false;
            SDL_DestroyTexture(kv.second.texture);
            return true;
        });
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
    // Makes the picture opaque, whatever alpha blending left in the frame.
    for (size_t i = 3; i < b.rgba.size(); i += 4) b.rgba[i] = 255;
    return b;
}

// On success the caller owns both; on failure nothing is left to free.
bool OpenOffscreenSurface(int width, int height, SDL_Surface** surface, SDL_Renderer** renderer) {
    *surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!*surface) {
        Log::Error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
        return false;
    }
    // SDL reads this hint when a texture is created, so textures made from now on are scaled with
    // linear filtering. The setting is process-wide.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    *renderer = SDL_CreateSoftwareRenderer(*surface);
    if (!*renderer) {
        Log::Error(std::string("cannot make a software renderer: ") + SDL_GetError());
        SDL_FreeSurface(*surface);
        *surface = nullptr;
        return false;
    }
    return true;
}

std::unique_ptr<Canvas> CreateOffscreenCanvas(int width, int height) {
    SDL_Surface* surface;
    SDL_Renderer* r;
    if (!OpenOffscreenSurface(width, height, &surface, &r)) return nullptr;
    auto target = std::make_unique<SdlRenderTarget>(r, surface);
    // The target's destructor then destroys the renderer as well as the surface, so the returned
    // canvas is all the caller has to keep.
    target->OwnRenderer();
    return target;
}
