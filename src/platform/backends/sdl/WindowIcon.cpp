/*
 * Draws the window's icon from an SVG away from the main thread where it can. The constructor
 * reads the text and queues the job, and PutOnWhenMade is polled until it returns true; it drops
 * the job then, so it must not be called again.
 */
#include "platform/backends/sdl/WindowIcon.h"

#include <SDL.h>

#include <atomic>
#include <optional>

#include "platform/core/WorkerPool.h"
#include "platform/draw/Raster.h"
#include "platform/io/Assets.h"

namespace {
constexpr int kIconPixels = 64;
}  // namespace

struct WindowIcon::Job : WorkerPool::Task {
    std::optional<std::string> svg;  // read here: a worker touches only its own data
    std::optional<Bitmap> logo;
    std::atomic<bool> made{false};

    void Work() override {
        if (svg) logo = Raster::Svg(*svg, kIconPixels, kIconPixels);
        // Set last, so whoever sees it true also sees the finished logo.
        made = true;
    }
};

WindowIcon::WindowIcon() : job_(std::make_shared<Job>()) {
    job_->svg = Assets::ReadText("art/frontend/logo.svg");
    if (!WorkerPool::Run(job_)) job_->Finish();
}

WindowIcon::~WindowIcon() = default;

bool WindowIcon::PutOnWhenMade(SDL_Window* window) {
    if (!job_->made) return false;
    if (job_->logo) {
        Bitmap& logo = *job_->logo;
        if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(logo.rgba.data(), logo.width, logo.height, 32,
                                                                   logo.width * 4, SDL_PIXELFORMAT_RGBA32)) {
            SDL_SetWindowIcon(window, icon);
            // The surface borrows the logo's pixels, so it goes before the job does.
            SDL_FreeSurface(icon);
        }
    }
    job_.reset();
    return true;
}
