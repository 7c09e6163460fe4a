/*
 * Asks SDL for the data folder and the environment for an X11 or Wayland display.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

#include <cstdlib>

namespace SdlSystem {
std::string PrefPath() {
    char* p = SDL_GetPrefPath("dressup-studio", "dressup");
    if (!p) return "";
    std::string path = p;
    SDL_free(p);
    return path;
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset.
    return (x && *x) || (wayland && *wayland);
}
}  // namespace SdlSystem
