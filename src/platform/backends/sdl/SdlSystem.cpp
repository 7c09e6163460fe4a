/*
 * Thin wrappers over SDL and the environment that keep no state between calls.
 */
#include "platform/backends/sdl/SdlSystem.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace SdlSystem {
std::string PrefPath() {
    char* p = SDL_GetPrefPath("dressup-studio", "dressup");
    if (!p) return "";
    std::string path = p;
    // SDL allocated the path, so it is freed here once copied.
    SDL_free(p);
    return path;
}

bool OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error(std::string("cannot open link: ") + SDL_GetError());
    return false;
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set but empty counts as no display.
    return (x && *x) || (wayland && *wayland);
}
}  // namespace SdlSystem
