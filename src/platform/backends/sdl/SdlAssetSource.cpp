#include "platform/backends/sdl/SdlAssetSource.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace {
// On a file system, only a regular file is opened; elsewhere (a package) RWops decide.
bool MayOpen(const std::string& path, std::string* why) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found || ec) return true;
    if (status.type() == std::filesystem::file_type::regular) return true;
    *why = "not a regular file";
    return false;
}
}  // namespace

std::optional<std::string> SdlAssetSource::Read(const std::string& path, size_t maxBytes, std::string* error) {
    std::string why;
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (!MayOpen(path, &why)) return fail(why);
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        std::error_code ec;
        return fail(std::filesystem::exists(path, ec) ? std::string(SDL_GetError()) : "missing");
    }
    Sint64 size = SDL_RWsize(rw);
    std::string text;
    if (size > static_cast<Sint64>(maxBytes)) {
        SDL_RWclose(rw);
        return fail("larger than " + std::to_string(maxBytes) + " bytes");
    }
    // A size the source cannot tell is read to its end, still no further than maxBytes.
    char buffer[64 * 1024];
    for (;;) {
        size_t n = SDL_RWread(rw, buffer, 1, sizeof buffer);
        if (n == 0) break;
        if (text.size() + n > maxBytes) {
            SDL_RWclose(rw);
            return fail("larger than " + std::to_string(maxBytes) + " bytes");
        }
        text.append(buffer, n);
    }
    SDL_RWclose(rw);
    return text;
}

bool SdlAssetSource::Exists(const std::string& path) {
    std::string why;
    if (!MayOpen(path, &why)) return true;  // there, though not readable: Read says why
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}
