// Text into pixels, on SDL_ttf.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <sstream>
#include <string>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Raster.h"
#include "platform/sdl/SurfaceBitmap.h"

namespace {
// The game's own font, from its assets (never a system folder, which a phone or a browser lacks).
constexpr const char* kFontRegular = "fonts/NotoSans-Regular.ttf";
constexpr const char* kFontBold = "fonts/NotoSans-Bold.ttf";
constexpr size_t kMaxFontBytes = 8 << 20;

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
// Kept apart so that a failed start is logged once and not tried again until Shutdown resets both.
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
// Starts the font library if need be, and leaves the size 32 font in the cache.
bool FontAvailable() { return Font(32, false) != nullptr; }

void Shutdown() {
    // Fonts must be closed before the library quits. With the flags reset, a later Font call
    // starts everything afresh.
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
    auto b = BitmapFromSurface(s);
    return b ? std::move(*b) : Bitmap{};
}

// Measures the text as one line, without wrapping; the size is zero when there is no font.
Vec2 MeasureText(const std::string& utf8, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    int w = 0, h = 0;
    if (font) TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}
}  // namespace Raster
