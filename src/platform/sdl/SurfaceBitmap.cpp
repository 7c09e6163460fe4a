/*
 * Turns an SDL surface into a tightly packed RGBA bitmap, converting the pixel format first if
 * needed and taking ownership of the surface passed in.
 */
#include "platform/sdl/SurfaceBitmap.h"

#include <cstring>

std::optional<Bitmap> BitmapFromSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    // Rasterised pictures usually come in the right format already: copied once, not twice.
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // Freed before the result is checked, so a failed conversion consumes the source too.
        SDL_FreeSurface(surface);
        if (!rgba) return std::nullopt;
    }
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    Bitmap b{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    // Copied row by row because pitch may exceed w * 4: three pixels need 12 bytes, yet rows may
    // lie 16 apart.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&b.rgba[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return b;
}
