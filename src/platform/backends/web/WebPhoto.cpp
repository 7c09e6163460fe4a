#include "platform/backends/web/WebPhoto.h"

#include <emscripten.h>

#include "platform/core/Log.h"
#include "platform/io/Texts.h"

namespace {
constexpr std::string_view kDownloadNotice = Texts::Key("photo.savedToDownloads");
constexpr std::string_view kSheetNotice = Texts::Key("photo.chooseWhere");

// JavaScript inside, which clang-format would break.
// clang-format off
EM_JS(void, KeepPhoto, (const uint8_t* data, int size, const char* name), {
    Module.dressupLastPhoto = new File([HEAPU8.slice(data, data + size)], UTF8ToString(name), {type: 'image/png'});
});

// A phone (a finger for a pointer) whose share sheet takes pictures is offered the sheet, where the
// picture can go to the phone's gallery: 1. Elsewhere, a download: 0.
EM_JS(int, OfferPhoto, (const uint8_t* data, int size, const char* name), {
    const blob = new Blob([HEAPU8.slice(data, data + size)], {type: 'image/png'});
    const file = new File([blob], UTF8ToString(name), {type: 'image/png'});
    Module.dressupLastPhoto = file;
    const phone = typeof matchMedia === 'function' && matchMedia('(pointer: coarse)').matches;
    const sheet = phone && navigator.share && navigator.canShare && navigator.canShare({files: [file]});
    if (sheet) {
        navigator.share({files: [file]}).catch((e) => console.log('the photo was not shared: ' + e));
        return 1;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    return 0;
});

// 1: the share sheet opened; 0: the browser has none.
EM_JS(int, OpenShareSheet, (const char* subject, const char* text), {
    const title = UTF8ToString(subject), body = UTF8ToString(text);
    const photo = Module.dressupLastPhoto;
    // The game's own address goes with it, so a friend can open the game.
    const url = location.origin + location.pathname;
    if (navigator.share) {
        const withPhoto = {title: title, text: body, url: url, files: [photo]};
        const data = photo && navigator.canShare && navigator.canShare(withPhoto) ? withPhoto : {title: title, text: body, url: url};
        navigator.share(data).catch(() => {});
        return 1;
    }
    return 0;
});

EM_JS(void, CopyText, (const char* text), {
    if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(() => {});
});
// clang-format on
}  // namespace

GallerySaveResult WebGallery::SavePng(std::span<const std::uint8_t> png, const std::string& album,
                                      const std::string& fileName) {
    if (png.empty() || fileName.empty()) return {false, {}, "nothing to save", {}};
    bool sheet = OfferPhoto(png.data(), static_cast<int>(png.size()), fileName.c_str()) != 0;
    Log::Info("offered the photo " + fileName + " (" + album + ")" +
              (sheet ? " to the share sheet" : " as a download"));
    return {true, album + "/" + fileName, {}, Texts::Get(sheet ? kSheetNotice : kDownloadNotice)};
}

void WebShareSheet::Share(const std::string& subject, const std::string& text) {
    if (OpenShareSheet(subject.c_str(), text.c_str())) return;
    // As on the desktop: the text is on the clipboard and a notice says so.
    DesktopShareSheet().Share(subject, text);
}

void WebShareSheet::Share(const std::string& subject, const std::string& text, const SharedPicture& picture) {
    if (!picture.png.empty() && !picture.fileName.empty())
        KeepPhoto(picture.png.data(), static_cast<int>(picture.png.size()), picture.fileName.c_str());
    Share(subject, text);
}

void SetWebClipboardText(const std::string& text) { CopyText(text.c_str()); }
