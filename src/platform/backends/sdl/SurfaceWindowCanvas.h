#pragma once
#include <SDL.h>

#include "platform/backends/sdl/SdlRenderTarget.h"

// The window on a machine without a graphics card: frames are drawn on the game's own
// canvas in memory, and only what changed is copied into the window's own surface
// (scaled to fit, letterboxed) and shown, with no GL underneath.
class SurfaceWindowCanvas : public SdlRenderTarget {
public:
    // Takes the offscreen surface and its renderer.
    SurfaceWindowCanvas(SDL_Window* window, SDL_Surface* canvas, SDL_Renderer* offscreen);
    void Show() override;
    // The window was uncovered or resized: the next frame shows all of it.
    void ShowWhole() { whole_ = true; }
    // Where a point of the window (its own coordinates) falls on the canvas.
    void ToCanvas(int x, int y, float* cx, float* cy) const;

private:
    struct Fit {
        float scale, left, top;
    };
    Fit FitFor(int width, int height) const;
    void Show(SDL_Surface* screen, const Fit& fit, const Rect& area, SDL_Rect* shown);

    SDL_Window* window_;
    int shownWidth_ = 0, shownHeight_ = 0;
    bool whole_ = true;
    std::vector<SDL_Rect> rects_;
};
