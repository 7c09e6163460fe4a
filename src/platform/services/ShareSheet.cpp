#include "platform/services/ShareSheet.h"

#include <filesystem>

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/io/Texts.h"
#include "platform/services/Gallery.h"

// The service the program installed at start, and the desktop's hooks for it, in the engine's context.
namespace {

void LogClipboard(const std::string& text) {
    Log::Info("share: no clipboard; text of " + std::to_string(text.size()) + " bytes");
}
void LogNotice(const std::string& notice) { Log::Info("share: notice: " + notice); }

struct Installed {
    std::unique_ptr<IShareSheet> sheet;
    DesktopShareSheet::Hook clipboardSetter = LogClipboard;
    DesktopShareSheet::Hook noticeHook = LogNotice;
};
const EngineLocal<Installed> installed;
}  // namespace

void DesktopShareSheet::SetClipboardSetter(Hook setter) {
    installed->clipboardSetter = setter ? std::move(setter) : Hook(LogClipboard);
}

void DesktopShareSheet::SetNoticeHook(Hook notice) {
    installed->noticeHook = notice ? std::move(notice) : Hook(LogNotice);
}

void DesktopShareSheet::Share(const std::string& subject, const std::string& text) {
    // A desktop has no share sheet; the clipboard lets the player paste it anywhere.
    Log::Info("share: \"" + subject + "\" copied to the clipboard");
    // Copies: a hook may set another hook.
    Hook clipboard = installed->clipboardSetter, notice = installed->noticeHook;
    clipboard(text.empty() ? subject : text);
    notice(Texts::Get(kNotice));
}

void DesktopShareSheet::Share(const std::string& subject, const std::string& text, const SharedPicture& picture) {
    // No share sheet takes the picture here: it is kept in the gallery and its folder shown,
    // for the player to send on from there; the text goes on the clipboard as ever.
    GallerySaveResult saved = Gallery::Instance().SavePng(picture.png, picture.album, picture.fileName);
    if (saved.ok) Application::OpenFolder(std::filesystem::path(saved.path).parent_path().string());
    else Log::Warning("share: the picture was not saved: " + saved.error);
    Share(subject, text);
}

void IShareSheet::Share(const std::string& subject, const std::string& text, const SharedPicture&) {
    Share(subject, text);
}

void ScriptedShareSheet::Share(const std::string& subject, const std::string& text) {
    ++shareCount_;
    lastSubject_ = subject;
    lastText_ = text;
    lastPng_.clear();
}

void ScriptedShareSheet::Share(const std::string& subject, const std::string& text, const SharedPicture& picture) {
    Share(subject, text);
    lastPng_.assign(picture.png.begin(), picture.png.end());
}

namespace ShareSheet {
IShareSheet& Instance() {
    std::unique_ptr<IShareSheet>& current = installed->sheet;
    if (!current) current = std::make_unique<DesktopShareSheet>();
    return *current;
}

void SetInstance(std::unique_ptr<IShareSheet> sheet) {
    installed->sheet = sheet ? std::move(sheet) : std::make_unique<DesktopShareSheet>();
}
}  // namespace ShareSheet
