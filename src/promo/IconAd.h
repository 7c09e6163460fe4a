#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Button;
class Image;

// One icon button promoting a game of the catalogue. It looks at the catalogue
// each time it is enabled; a picture that arrives while it shows waits for the
// next time.
class IconAd : public Behaviour {
public:
    Ref<GameObject> adIcon;  // marker shown together with the icon
    Ref<Image> iconImage;
    Ref<Button> iconBtn;  // bound to OpenLink
    int iconIndex = 0;
    std::string appLink;  // taken from the entry when the icon was shown

    IconAd();

    void OnEnable() override;
    void OpenLink();

    bool showing() const { return showing_; }

private:
    void Show(bool show);
    bool showing_ = false;
};
