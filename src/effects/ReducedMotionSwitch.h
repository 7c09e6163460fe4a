#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Text;

// The Reduced motion setting, kept in the preferences (not the save file). Until the player
// sets it, it follows the system's wish (the browser's prefers-reduced-motion; off on the
// desktop). SwitchReducedMotion turns it over and writes its state into `label`.
class ReducedMotionSwitch : public Behaviour {
public:
    ReducedMotionSwitch();

    Ref<Text> label;

    void OnEnable() override;
    void SwitchReducedMotion();

    // The kept choice, or the system's wish when there is none; applied at start-up.
    static bool Saved();
    static void ApplySaved();
    static std::string NameOf(bool reduced);
};
