/*
 * Derives two folder paths, one from the running binary's location and one from the environment,
 * and answers an empty string where the source is unusable.
 */
#include "app/DesktopPaths.h"

#include <cstdlib>
#include <filesystem>

#ifndef DRESSUP_INSTALLED_ASSETS
#define DRESSUP_INSTALLED_ASSETS "../share/dressup/assets"
#endif

namespace {
// The base directory rules ignore a relative path in these variables.
std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}
}  // namespace

namespace DesktopPaths {
std::string InstalledAssets() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return "";
    // The default turns /usr/bin/dressup into /usr/share/dressup/assets; an absolute
    // DRESSUP_INSTALLED_ASSETS would replace the binary's folder altogether.
    return (exe.parent_path() / DRESSUP_INSTALLED_ASSETS).lexically_normal().string();
}

std::string StateFolder() {
    if (auto state = AbsoluteEnv("XDG_STATE_HOME"); !state.empty()) return state + "/dressup";
    if (auto home = AbsoluteEnv("HOME"); !home.empty()) return home + "/.local/state/dressup";
    return "";
}
}  // namespace DesktopPaths
