// Raster files and text into pixels, on libpng and SDL_ttf.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <span>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/draw/Raster.h"
#include "platform/io/Assets.h"
#include "platform/io/PngCodec.h"

namespace {
// The game's own font, from its assets (never a system folder, which a phone or a browser lacks).
constexpr const char* kFontRegular = "fonts/NotoSans-Regular.ttf";
constexpr const char* kFontBold = "fonts/NotoSans-Bold.ttf";
constexpr size_t kMaxFontBytes = 8 << 20;

// The font library's ARGB8888 (text, every frame that fits one) into RGBA bytes in one pass,
// instead of a converted copy and then another: a few milliseconds a text on a slow phone.
Bitmap FromArgb(SDL_Surface* argb) {
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    Bitmap b{argb->w, argb->h, std::vector<uint8_t>(static_cast<size_t>(argb->w) * argb->h * 4)};
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(argb->pixels) +
                                                          static_cast<ptrdiff_t>(y) * argb->pitch);
        uint8_t* out = &b.rgba[static_cast<size_t>(y) * argb->w * 4];
        for (int x = 0; x < argb->w; ++x, out += 4) {
            Uint32 p = row[x];
            out[0] = static_cast<uint8_t>(p >> 16), out[1] = static_cast<uint8_t>(p >> 8);
            out[2] = static_cast<uint8_t>(p), out[3] = static_cast<uint8_t>(p >> 24);
        }
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return b;
}

std::optional<Bitmap> FromSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return FromArgb(surface);
    // Rasterised pictures usually come in the right format already: copied once, not twice.
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return std::nullopt;
    }
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    Bitmap b{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&b.rgba[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return b;
}

// The font library and its open fonts are the process's, closed by Raster::Shutdown,
// or at exit by whatever never called it (a test that only measured text).
struct OpenFonts : std::map<std::pair<int, bool>, TTF_Font*> {
    ~OpenFonts() {
        for (auto& [key, font] : *this)
            if (font) TTF_CloseFont(font);
    }
};
OpenFonts fonts;
// A font reads its file as it needs glyphs: the bytes of each weight stay as long as the process.
std::map<bool, std::string> fontFiles;
bool initTried = false, initOk = false;

TTF_Font* OpenFont(bool bold, int size) {
    auto file = fontFiles.find(bold);
    if (file == fontFiles.end()) {
        std::optional<std::string> bytes = Assets::ReadText(bold ? kFontBold : kFontRegular, kMaxFontBytes);
        file = fontFiles.emplace(bold, bytes.value_or(std::string())).first;
    }
    if (file->second.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(file->second.data(), static_cast<int>(file->second.size()));
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

TTF_Font* Font(int size, bool bold) {
    if (!initTried) {
        initTried = true;
        initOk = TTF_Init() == 0;
        if (!initOk) Log::Error(std::string("text disabled: ") + TTF_GetError());
    }
    if (!initOk) return nullptr;
    auto key = std::make_pair(size, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = OpenFont(bold, size);
    if (!f && bold) f = OpenFont(false, size);
    if (!f) Log::Error(std::string("cannot open the game's font (assets/") + kFontRegular + "): " + TTF_GetError());
    fonts[key] = f;
    return f;
}
}  // namespace

namespace Raster {
// Through libpng, as every PNG the game reads: the desktop then loads no SDL_image (and its
// JPEG, TIFF and WebP libraries) at start for pictures it never has.
std::optional<Bitmap> Decode(const std::string& bytes, std::string* error) {
    PngDecodeResult png = PngCodec::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!png.ok) {
        if (error) *error = png.error;
        return std::nullopt;
    }
    return std::move(png.pixels);
}

bool FontAvailable() { return Font(32, false) != nullptr; }

void Shutdown() {
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    fonts.clear();
    if (initOk) TTF_Quit();
    initTried = initOk = false;
}

Bitmap Text(const std::string& utf8, const TextStyle& style) {
    TTF_Font* font = Font(style.pixelSize, style.bold);
    if (!font || utf8.empty()) return {};
    SDL_Color c{static_cast<Uint8>(style.color.r * 255), static_cast<Uint8>(style.color.g * 255),
                static_cast<Uint8>(style.color.b * 255), 255};
    SDL_Surface* s = nullptr;
    if (style.wrapWidth > 0) {
        TTF_SetFontWrappedAlign(font, style.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : style.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_CENTER);
        s = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), c, static_cast<Uint32>(style.wrapWidth));
    } else {
        s = TTF_RenderUTF8_Blended(font, utf8.c_str(), c);
    }
    auto b = FromSurface(s);
    return b ? std::move(*b) : Bitmap{};
}

Vec2 MeasureText(const std::string& utf8, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    int w = 0, h = 0;
    if (font) TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}
}  // namespace Raster
