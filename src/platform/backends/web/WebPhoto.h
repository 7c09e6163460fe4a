#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"

// The photo in the browser. Saving offers the PNG to the share sheet on a phone that has one
// (so it can go to the phone's gallery), else as a download under the file name the desktop
// would write, and says which; sharing opens the browser's share sheet with the
// last saved photo where there is one (phones), else copies the text and says so.
class WebGallery : public IGallery {
public:
    GallerySaveResult SavePng(std::span<const std::uint8_t> png, const std::string& album,
                              const std::string& fileName) override;
};

class WebShareSheet : public IShareSheet {
public:
    void Share(const std::string& subject, const std::string& text) override;
    // The picture goes with the text where the browser can share files.
    void Share(const std::string& subject, const std::string& text, const SharedPicture& picture) override;
};

// The page's clipboard (the share sheet's fallback, as on the desktop).
void SetWebClipboardText(const std::string& text);
