#pragma once
#include <string>

// Where the desktop game finds its installed files and writes its log, as a Linux
// desktop expects (the folders of the freedesktop base directory rules).
namespace DesktopPaths {
// <folder of the running binary>/../share/dressup/assets (as installed); empty when
// the binary's own path cannot be read.
std::string InstalledAssets();
// $XDG_STATE_HOME/dressup, else $HOME/.local/state/dressup; empty when neither is
// an absolute path. Not created here.
std::string StateFolder();
}  // namespace DesktopPaths
