#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/backends/sdl/SoftCompositor.h"
#include "platform/draw/Canvas.h"

// The canvas in memory: a software renderer's surface, drawn on directly (see
// SoftCompositor). It keeps its pixels from frame to frame, so only where the list
// differs from the one painted before is painted again; a picture stretched the quick
// way is painted properly in a later frame.
class SdlRenderTarget : public Canvas {
public:
    // Takes the surface and its software renderer.
    SdlRenderTarget(SDL_Renderer* renderer, SDL_Surface* surface);
    ~SdlRenderTarget() override;
    Bitmap ReadPixels() override;
    // Whether the last frame was painted with no quick stretch left to mend in the next.
    bool Settled() const;

protected:
    void Paint(DrawList& list, std::optional<size_t> screenCover, Color background) override;
    // The frame painted is done: a window shows it.
    virtual void Show() {}
    SDL_Surface* surface() const { return surface_; }
    // Where the frame just painted differs from the one before (whole pixels).
    const std::vector<Rect>& paintedAreas() const { return paintedAreas_; }

private:
    // Commands from `from` on, within `area`; notes which were stretched the quick way.
    void Replay(const DrawList& list, const Rect& area, size_t from);
    SoftCompositor::Target Target() const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    SoftCompositor soft_;
    std::vector<Rect> paintedAreas_;
    // The list painted last, and which of its commands were painted roughly; only their
    // keys and places are read again, as the pictures they name may be gone by then.
    std::unique_ptr<DrawList> last_;
    std::vector<bool> rough_;
};

// A software renderer drawing on a new RGBA surface of this size; false (and logged) when
// SDL cannot make one.
bool OpenOffscreenSurface(int width, int height, SDL_Surface** surface, SDL_Renderer** renderer);
// The soft canvas on a new surface of this size; none (and logged) when SDL cannot make one.
std::unique_ptr<SdlRenderTarget> OpenSoftCanvas(int width = 1080, int height = 1920);
// The pixels a renderer has drawn, opaque.
Bitmap ReadRendererPixels(SDL_Renderer* renderer);
