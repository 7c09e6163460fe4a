/*
 * Holds the active gallery and the steps shared by its implementations. SavePixels encodes and
 * passes the bytes to the virtual SavePng, so an implementation handles PNG data only. The desktop
 * gallery is created on first use.
 */
#include "platform/services/Gallery.h"

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/services/DesktopGallery.h"

namespace {
// The service the program installed at start, in the engine's context.
const EngineLocal<std::unique_ptr<IGallery>> installed;
}  // namespace

GallerySaveResult IGallery::SavePixels(const Pixels& pixels, const std::string& album, const std::string& fileName) {
    PngEncodeResult png = PngCodec::Encode(pixels);
    if (!png.ok) {
        Log::Error("gallery: " + png.error);
        return {false, {}, png.error, {}};
    }
    return SavePng(png.bytes, album, fileName);
}

GallerySaveResult ScriptedGallery::SavePng(std::span<const std::uint8_t> png, const std::string& album,
                                           const std::string& fileName) {
    // Recorded before the failure check, so a save made to fail still counts and updates the last
    // values.
    ++saveCount_;
    lastAlbum_ = album;
    lastFileName_ = fileName;
    lastPng_.assign(png.begin(), png.end());
    if (!failure_.empty()) return {false, {}, failure_, {}};
    return {true, album + "/" + fileName, {}, {}};
}

namespace Gallery {
IGallery& Instance() {
    // The slot owns the gallery, so a reference from Instance dangles once SetInstance replaces
    // it.
    std::unique_ptr<IGallery>& current = *installed;
    if (!current) current = std::make_unique<DesktopGallery>();
    return *current;
}

void SetInstance(std::unique_ptr<IGallery> gallery) {
    *installed = gallery ? std::move(gallery) : std::make_unique<DesktopGallery>();
}
}  // namespace Gallery
