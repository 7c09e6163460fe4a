#pragma once
#include "platform/core/Behaviour.h"

// The sound, music, vibration and controls switches. Pressing one flips its
// state in the save record, slides its knob to that side's full travel and logs
// the new state; sound and music follow it at once. A knob right of its track's
// centre is on; for the controls, on is the right hand, and of the four control
// pictures the two of the chosen hand's side show.
//
// Use: put the knobs as children of their tracks at +x (on) or -x (off), set
// SoundBtn/MusicBtn/VibrationBtn/ControlsBtn (and the control pictures), and
// bind each track's button to onSwitchClicked with its knob as the argument.
// Whenever the handler's object becomes active the knobs are moved to the sides
// the save record says.
class SettingsHandler : public Behaviour {
public:
    static constexpr float kSlideSeconds = 0.2f;

    SettingsHandler();

    Ref<GameObject> SoundBtn;
    Ref<GameObject> MusicBtn;
    Ref<GameObject> VibrationBtn;
    Ref<GameObject> ControlsBtn;
    Ref<GameObject> leftControlOn, leftControlOff, rightControlOn, rightControlOff;

    void OnEnable() override;
    void onSwitchClicked(GameObject* buttonName);
    void onSwitchSound() {}
    void onSwitchMusic() {}
    // Puts every knob on the side its save record field says (after a reset, say).
    void ShowSavedState();

    int SwitchState() const { return switchState; }

private:
    // How far each knob stands from its track's centre, read once from the
    // scene; -1 until then.
    float* TravelOf(GameObject* knob);
    void PlaceKnob(GameObject* knob, bool on);
    void ShowControlPictures(bool right);

    int switchState = 1;
    float soundTravel = -1, musicTravel = -1, vibrationTravel = -1, controlsTravel = -1;
};
