/*
 * Keeps in a small file whether GL draws in software, so that the answer can be used again while
 * the devices and settings stay the same. DeviceKey builds the text that stands for them, Store
 * writes the verdict on the first line with the key after it, and Cached returns the verdict only
 * when the whole key matches.
 */
#include "platform/backends/sdl/GlChoice.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

namespace GlChoice {
std::string DeviceKey() {
    // A graphics card shows as a DRM node (Mesa's drivers, and most others) or NVIDIA's own.
    std::vector<std::string> devices;
    // With an error code, a directory that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) devices.push_back(e.path().string());
    for (const auto& e : std::filesystem::directory_iterator("/dev", ec))
        if (e.path().filename().string().rfind("nvidia", 0) == 0) devices.push_back(e.path().string());
    if (devices.empty()) return {};
    // Directory order is not specified; unsorted, the same devices could give different keys.
    std::sort(devices.begin(), devices.end());
    std::string key;
    for (auto& d : devices) key += d + " ";
    // The same devices drive differently under these: a changed one asks again.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER",
                             "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME", "DRI_PRIME"}) {
        const char* value = std::getenv(name);
        key += std::string(name) + "=" + (value ? value : "") + " ";
    }
    return key;
}

std::optional<bool> Cached(const std::string& file, const std::string& key) {
    std::string error;
    auto text = AtomicFile::Read(file, 4096, &error);
    if (!text) {
        if (error != "missing") Log::Info("the window's drawing path is asked again: " + file + " " + error);
        return std::nullopt;
    }
    size_t newline = text->find('\n');
    if (newline == std::string::npos || text->substr(newline + 1) != key) return std::nullopt;
    std::string verdict = text->substr(0, newline);
    if (verdict == "software") return true;
    if (verdict == "card") return false;
    // Any other word counts as no verdict, just like a missing file.
    return std::nullopt;
}

void Store(const std::string& file, const std::string& key, bool software) {
    auto result = AtomicFile::Write(file, std::string(software ? "software" : "card") + "\n" + key, {false, false});
    if (!result.ok) Log::Info("the window's drawing path is not kept: " + result.error);
}
}  // namespace GlChoice
