// SVG into pixels in the browser build, on SDL_image's bundled nanosvg: no librsvg
// stack to build for the browser, and each picture is still drawn at the size it is
// shown, so close-ups stay sharp.
#include <SDL.h>
#include <SDL_image.h>

#include "platform/Raster.h"

namespace Raster {
std::optional<Bitmap> Svg(const std::string& svgText, int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "empty size";
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    // nanosvg keeps the aspect of the view box; the sprite asked for exactly this size.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Bitmap b{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    int rows = std::min(height, rgba->h), bytes = std::min(width, rgba->w) * 4;
    for (int y = 0; y < rows; ++y)
        SDL_memcpy(&b.rgba[static_cast<size_t>(y) * width * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                   static_cast<size_t>(bytes));
    SDL_FreeSurface(rgba);
    return b;
}
}  // namespace Raster
