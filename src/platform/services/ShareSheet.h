#pragma once
#include <functional>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/io/Texts.h"

// A picture to share: a PNG, and where the gallery would keep it.
struct SharedPicture {
    std::span<const std::uint8_t> png;
    std::string album;
    std::string fileName;
};

// The phone's share sheet: a subject and a text; nothing comes back.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const std::string& subject, const std::string& text) = 0;
    // With a picture where the system's sheet takes one; by default only the text goes.
    virtual void Share(const std::string& subject, const std::string& text, const SharedPicture& picture);
};

// Desktop: the text goes on the clipboard and a notice says so. The window
// backend installs the clipboard setter and the UI the notice; until then both log.
// A picture is saved to the gallery and its folder opened, so it can be sent on from there.
class DesktopShareSheet : public IShareSheet {
public:
    using Hook = std::function<void(const std::string&)>;
    static constexpr std::string_view kNotice = Texts::Key("share.copied");

    static void SetClipboardSetter(Hook setter);  // empty: back to logging
    static void SetNoticeHook(Hook notice);       // empty: back to logging

    void Share(const std::string& subject, const std::string& text) override;
    void Share(const std::string& subject, const std::string& text, const SharedPicture& picture) override;
};

// Records shares (tests, automation).
class ScriptedShareSheet : public IShareSheet {
public:
    void Share(const std::string& subject, const std::string& text) override;
    void Share(const std::string& subject, const std::string& text, const SharedPicture& picture) override;

    int shareCount() const { return shareCount_; }
    const std::string& lastSubject() const { return lastSubject_; }
    const std::string& lastText() const { return lastText_; }
    // The last share's picture (empty when it had none).
    const std::vector<std::uint8_t>& lastPng() const { return lastPng_; }

private:
    int shareCount_ = 0;
    std::string lastSubject_;
    std::string lastText_;
    std::vector<std::uint8_t> lastPng_;
};

namespace ShareSheet {
// The active share sheet; the desktop one until something else is set.
IShareSheet& Instance();
// nullptr restores the default.
void SetInstance(std::unique_ptr<IShareSheet> sheet);
}  // namespace ShareSheet
