#pragma once
#include "platform/io/AssetSource.h"

// The game's files through SDL's RWops, which also read from an app package where the
// platform keeps its assets there. A path that names something on the file system must be
// a regular file: a pipe or a device is refused before it is opened, so no read ever waits.
class SdlAssetSource : public AssetSource {
public:
    std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string* error) override;
    bool Exists(const std::string& path) override;
};
