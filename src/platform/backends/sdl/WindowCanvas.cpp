#include "platform/backends/sdl/WindowCanvas.h"

#include <SDL.h>

#include <cctype>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/backends/sdl/GlChoice.h"
#include "platform/backends/sdl/SdlAtlasCanvas.h"
#include "platform/backends/sdl/SdlRenderTarget.h"
#include "platform/backends/sdl/SurfaceWindowCanvas.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/draw/Canvas.h"
#include "platform/io/Application.h"

namespace {
constexpr int kWidth = static_cast<int>(kCanvasWidth), kHeight = static_cast<int>(kCanvasHeight);

// Whether a renderer draws without a graphics card: SDL's software renderer, or its GL
// renderer on a software rasteriser (Mesa's llvmpipe, softpipe or swrast), which is
// slower than our own canvas. `why` says what was found.
bool DrawsInSoftware(SDL_Renderer* r, std::string* why) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0) {
        *why = "unknown renderer";
        return true;
    }
    std::string name = info.name ? info.name : "unknown";
    if (info.flags & SDL_RENDERER_SOFTWARE) {
        *why = "SDL's renderer is " + name + ", in software";
        return true;
    }
    *why = "SDL's renderer is " + name;
#ifndef __EMSCRIPTEN__
    if (name.rfind("opengl", 0) == 0) {
        // The renderer's context is current once it is made.
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned kGlRenderer = 0x1F01;
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* gl = getString ? getString(kGlRenderer) : nullptr;
        std::string glName = gl ? reinterpret_cast<const char*>(gl) : "unknown";
        *why += " on " + glName;
        std::string lower = glName;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* soft : {"llvmpipe", "softpipe", "swrast"})
            if (lower.find(soft) != std::string::npos) {
                *why += ", a software rasteriser";
                return true;
            }
    }
#endif
    return false;
}

#ifdef __EMSCRIPTEN__
// Set before SDL makes the WebGL context: the canvas keeps its pixels between frames, so a frame
// redraws only what changed (the browser's software GL pays for every pixel filled).
// clang-format off
EM_JS(void, KeepDrawingBuffer, (), {
    if (typeof EGL == 'undefined' || !EGL.contextAttributes) return;
    EGL.contextAttributes.preserveDrawingBuffer = true;
});
// clang-format on
bool KnownSoftware(bool, std::string*) { return false; }  // the browser's GL is asked
void RememberSoftware(bool) {}
#else
std::string ChoiceFile() {
    const std::string& folder = Application::persistentDataPath();
    return folder.empty() ? std::string() : folder + "/window-path";
}

// A graphics renderer would be software without being made: no graphics card's device,
// or an earlier probe on these devices found a software GL (the decision is kept).
bool KnownSoftware(bool trustSoftwareGl, std::string* why) {
    if (trustSoftwareGl) return false;
    std::string key = GlChoice::DeviceKey();
    if (key.empty()) {
        *why = "no graphics card's device";
        return true;
    }
    std::string file = ChoiceFile();
    if (!file.empty() && GlChoice::Cached(file, key).value_or(false)) {
        *why = "an earlier start found the GL here draws in software";
        return true;
    }
    return false;
}

void RememberSoftware(bool software) {
    std::string key = GlChoice::DeviceKey(), file = ChoiceFile();
    if (!key.empty() && !file.empty()) GlChoice::Store(file, key, software);
}
#endif
}  // namespace

std::optional<WindowCanvas> ChooseWindowCanvas(SDL_Window* w, bool trustSoftwareGl, std::string* error) {
    WindowCanvas chosen;
    std::string why = "no graphics renderer";
    SDL_Renderer* r = nullptr;
    bool software = KnownSoftware(trustSoftwareGl, &why);
    if (!software) {
#ifdef __EMSCRIPTEN__
        KeepDrawingBuffer();
#endif
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        software = !r || DrawsInSoftware(r, &why);
        if (!trustSoftwareGl) RememberSoftware(software);
    }
    if (software && !trustSoftwareGl) {
        // No graphics card: the game's own canvas, shown through the window's surface.
        SDL_Surface* surface;
        SDL_Renderer* offscreen;
        if (r) SDL_DestroyRenderer(r);
        r = nullptr;
        if (SDL_GetWindowSurface(w) && OpenOffscreenSurface(kWidth, kHeight, &surface, &offscreen)) {
            auto canvas = std::make_unique<SurfaceWindowCanvas>(w, surface, offscreen);
            chosen.surface = canvas.get();
            chosen.canvas = std::move(canvas);
            chosen.pathName = "the game's canvas on the window's surface";
        } else {
            Log::Warning(std::string("the window has no surface to draw on: ") + SDL_GetError());
            r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
            chosen.pathName = "SDL's software renderer";
        }
    } else {
        if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
        chosen.pathName = software ? "SDL's renderer without a graphics card" : "SDL's renderer with the graphics card";
    }
    if (!chosen.canvas) {
        if (!r) {
            if (error) *error = SDL_GetError();
            return std::nullopt;
        }
        // The logical size letterboxes the canvas and maps mouse positions onto it.
        SDL_RenderSetLogicalSize(r, kWidth, kHeight);
        chosen.canvas = std::make_unique<SdlAtlasCanvas>(r);
        chosen.renderer = r;
    }
    Log::Info("window: " + chosen.pathName + " (" + why + ")");
    return chosen;
}
