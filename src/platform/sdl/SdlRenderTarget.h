#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "platform/Canvas.h"
#include "platform/sdl/SoftCompositor.h"

// The canvas on one SDL renderer, with a texture per sprite made on first draw; on an
// offscreen surface, most drawing goes straight into its pixels (see SoftCompositor).
class SdlRenderTarget : public Canvas {
public:
    SdlRenderTarget(SDL_Renderer* renderer, SDL_Surface* offscreen = nullptr);
    ~SdlRenderTarget() override;
    void OwnRenderer() { ownsRenderer_ = true; }
    SDL_Renderer* renderer() const { return renderer_; }

    void Clear(Color color) override;
    void DrawSprite(const Sprite& sprite, Rect source, Rect destination, float rotation, Color tint,
                    const Rect* clip) override;
    void FillRect(Rect destination, Color color, const Rect* clip) override;
    void Present() override;
    Bitmap ReadPixels() override;
    bool KeepsPixels() const override { return surface_ != nullptr; }
    bool LastDrawRough() const override { return surface_ && soft_.lastDrawRough(); }

protected:
    SDL_Surface* surface() const { return surface_; }

private:
    struct Entry {
        SDL_Texture* texture;
        int version;
        uint64_t lastUse;
        bool opaque;  // every pixel fully covered: drawn without blending, much faster in software
    };
    Entry* EntryFor(const Sprite& sprite, int level);
    void SetClip(const Rect* clip);
    // The offscreen surface is drawn on directly; SDL's queue runs first if it holds anything.
    SoftCompositor::Target Direct();
    void Queued() { queued_ = true; }

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    bool ownsRenderer_ = false;
    std::unordered_map<uint64_t, Entry> textures_;
    uint64_t frame_ = 0;
    uint64_t useClock_ = 0;
    SoftCompositor soft_;
    bool queued_ = false;
};

// A software renderer drawing on a new RGBA surface of this size; false (and logged) when
// SDL cannot make one.
bool OpenOffscreenSurface(int width, int height, SDL_Surface** surface, SDL_Renderer** renderer);
// The pixels a renderer has drawn, opaque.
Bitmap ReadRendererPixels(SDL_Renderer* renderer);
