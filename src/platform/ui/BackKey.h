#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class Button;

// What the back key (or gesture) does in a scene: it presses the first of
// `buttons` that the player could press now (a dialog's close, a pause button),
// and otherwise opens `panel`. A scene without one ignores back, and so does a
// scene while it loads the next one.
class BackKey : public Behaviour {
public:
    std::vector<Ref<Button>> buttons;
    Ref<GameObject> panel;
    // The panel is a pause panel: it also opens when the player comes back after a while away.
    bool pausesOnReturn = false;

    void Update() override;
};
