#pragma once
#include "platform/Behaviour.h"

// The sound, music and vibration switches. Pressing one slides its knob to the
// other side and logs the new state; the state is stored in the save record and
// sound and music follow it at once. A knob right of its track's centre is on.
//
// Use: put the knobs as children of their tracks at +x (on) or -x (off), set
// SoundBtn/MusicBtn/VibrationBtn, and bind each track's button to
// onSwitchClicked with its knob as the argument. Whenever the handler's object
// becomes active the knobs are moved to the sides the save record says.
class SettingsHandler : public Behaviour {
public:
    static constexpr float kSlideSeconds = 0.2f;

    SettingsHandler();

    Ref<GameObject> SoundBtn;
    Ref<GameObject> MusicBtn;
    Ref<GameObject> VibrationBtn;

    void OnEnable() override;
    void onSwitchClicked(GameObject* buttonName);
    void onSwitchSound() {}
    void onSwitchMusic() {}
    // Puts every knob on the side its save record field says (after a reset, say).
    void ShowSavedState();

    int SwitchState() const { return switchState; }

private:
    int switchState = 1;
};
