#pragma once
#include <optional>
#include <string>

#include "platform/services/Gallery.h"

// Saves into <Pictures>/<album>/<file name>, never replacing a file: a taken
// name gets " (2)", " (3)", ... before its extension.
class DesktopGallery : public IGallery {
public:
    GallerySaveResult SavePng(std::span<const std::uint8_t> png, const std::string& album,
                              const std::string& fileName) override;

    // Main sets it from --pictures-dir; empty: ask the desktop.
    static void SetPicturesDirOverride(const std::string& folder);
    // The override, else `xdg-user-dir PICTURES` unless that names the home
    // folder, else $HOME/Pictures. Empty when none can be found.
    static std::string PicturesDir();

    // One path segment that stays inside its folder: separators and control
    // characters become '_'; empty, dot-only or over-long names are refused.
    static std::optional<std::string> SafeSegment(const std::string& name);
};
