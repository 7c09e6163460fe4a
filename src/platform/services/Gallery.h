#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/io/PngCodec.h"

struct GallerySaveResult {
    bool ok = false;
    std::string path;   // the file written, when ok
    std::string error;  // one line, when not
    // Where the picture went, in the player's words, when the gallery knows better than the
    // caller (a browser's download, or its share sheet); empty: the caller's own words.
    std::string notice;
};

// Stores pictures in the user's gallery, in an album, under a file name.
// The caller's pixels are copied or encoded before a call returns.
class IGallery {
public:
    virtual ~IGallery() = default;
    virtual GallerySaveResult SavePng(std::span<const std::uint8_t> png, const std::string& album,
                                      const std::string& fileName) = 0;
    // Encodes to PNG, then SavePng.
    GallerySaveResult SavePixels(const Pixels& pixels, const std::string& album, const std::string& fileName);
};

// Records saves instead of writing files (tests, automation).
class ScriptedGallery : public IGallery {
public:
    GallerySaveResult SavePng(std::span<const std::uint8_t> png, const std::string& album,
                              const std::string& fileName) override;
    // Makes the following saves fail with this error (empty: succeed again).
    void SetFailure(std::string error) { failure_ = std::move(error); }

    int saveCount() const { return saveCount_; }
    const std::string& lastAlbum() const { return lastAlbum_; }
    const std::string& lastFileName() const { return lastFileName_; }
    const std::vector<std::uint8_t>& lastPng() const { return lastPng_; }

private:
    std::string failure_;
    int saveCount_ = 0;
    std::string lastAlbum_;
    std::string lastFileName_;
    std::vector<std::uint8_t> lastPng_;
};

namespace Gallery {
// The active gallery; the desktop one (Pictures folder) until something else is set.
IGallery& Instance();
// nullptr restores the default.
void SetInstance(std::unique_ptr<IGallery> gallery);
}  // namespace Gallery
