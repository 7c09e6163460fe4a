#pragma once
#include <string>

#include "platform/services/Adverts.h"

class DesktopAdverts;

// What the desktop shows over every scene: the advert panel with its countdown
// and close button, and short notices. It survives scene loads and is rebuilt
// on demand if it was ever destroyed.
class Overlay : public IAdvertPanel {
public:
    explicit Overlay(DesktopAdverts* adverts) : adverts_(adverts) {}
    void Show(int secondsLeft, bool rewarded) override;
    void Hide() override;
    // A notice that fades out by itself after a few seconds.
    static void Notice(const std::string& text);

private:
    DesktopAdverts* adverts_;
};
