#pragma once
#include <functional>
#include <memory>
#include <string>

// The phone's share sheet: a subject and a text; nothing comes back.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const std::string& subject, const std::string& text) = 0;
};

// Desktop: the text goes on the clipboard and a notice says so. The window
// backend installs the clipboard setter and the UI the notice; until then both log.
class DesktopShareSheet : public IShareSheet {
public:
    using Hook = std::function<void(const std::string&)>;
    static inline const char* const kNotice = "Copied to the clipboard";

    static void SetClipboardSetter(Hook setter);  // empty: back to logging
    static void SetNoticeHook(Hook notice);       // empty: back to logging

    void Share(const std::string& subject, const std::string& text) override;
};

// Records shares (tests, automation).
class ScriptedShareSheet : public IShareSheet {
public:
    void Share(const std::string& subject, const std::string& text) override;

    int shareCount() const { return shareCount_; }
    const std::string& lastSubject() const { return lastSubject_; }
    const std::string& lastText() const { return lastText_; }

private:
    int shareCount_ = 0;
    std::string lastSubject_;
    std::string lastText_;
};

namespace ShareSheet {
// The active share sheet; the desktop one until something else is set.
IShareSheet& Instance();
// nullptr restores the default.
void SetInstance(std::unique_ptr<IShareSheet> sheet);
}  // namespace ShareSheet
