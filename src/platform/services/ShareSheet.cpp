#include "platform/services/ShareSheet.h"

#include "platform/Log.h"

// The service the program installed at start, and the desktop's hooks for it.
namespace {
std::unique_ptr<IShareSheet> current;

void LogClipboard(const std::string& text) {
    Log::Info("share: no clipboard; text of " + std::to_string(text.size()) + " bytes");
}
void LogNotice(const std::string& notice) { Log::Info("share: notice: " + notice); }

DesktopShareSheet::Hook clipboardSetter = LogClipboard;
DesktopShareSheet::Hook noticeHook = LogNotice;
}  // namespace

void DesktopShareSheet::SetClipboardSetter(Hook setter) {
    clipboardSetter = setter ? std::move(setter) : Hook(LogClipboard);
}

void DesktopShareSheet::SetNoticeHook(Hook notice) { noticeHook = notice ? std::move(notice) : Hook(LogNotice); }

void DesktopShareSheet::Share(const std::string& subject, const std::string& text) {
    // A desktop has no share sheet; the clipboard lets the player paste it anywhere.
    Log::Info("share: \"" + subject + "\" copied to the clipboard");
    clipboardSetter(text.empty() ? subject : text);
    noticeHook(kNotice);
}

void ScriptedShareSheet::Share(const std::string& subject, const std::string& text) {
    ++shareCount_;
    lastSubject_ = subject;
    lastText_ = text;
}

namespace ShareSheet {
IShareSheet& Instance() {
    if (!current) current = std::make_unique<DesktopShareSheet>();
    return *current;
}

void SetInstance(std::unique_ptr<IShareSheet> sheet) {
    current = sheet ? std::move(sheet) : std::make_unique<DesktopShareSheet>();
}
}  // namespace ShareSheet
