#pragma once
#include <string>

// Process-wide SDL facts that need no window.
namespace SdlSystem {
// The private data folder for this game, or empty if SDL cannot tell.
std::string PrefPath();
bool HasDisplay();
// Opens a link (already checked by Application::OpenURL) with the platform's own handler,
// through SDL_OpenURL: the opener of a platform that has no better one. The desktop keeps
// its own, which reaps its children; SDL's leaves a grandchild to the first process.
bool OpenUrl(const std::string& url);
}  // namespace SdlSystem
