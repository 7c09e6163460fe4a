#pragma once
#include <string>

// Process-wide SDL facts that need no window.
namespace SdlSystem {
// The private data folder for this game, or empty if SDL cannot tell.
std::string PrefPath();
bool HasDisplay();
}  // namespace SdlSystem
