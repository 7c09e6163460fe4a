/*
 * Keeps four two-sided switches in step with the save record. A knob stands at plus or minus its
 * own travel, and the side shows the state. Enabling the object places the knobs directly from the
 * record, while a press flips the stored value, slides the knob, applies the audio settings and
 * saves. The travel is measured from the scene's layout, so both paths go through TravelOf before
 * they move one of the four knobs.
 */
#include "frontend/SettingsHandler.h"

#include <cmath>
#include <utility>

#include "state/AudioSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Tweens.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/LoadOnce.h"
#include "state/SaveData.h"

namespace {
int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

SettingsHandler::SettingsHandler() {
    Op("onSwitchClicked", &SettingsHandler::onSwitchClicked);
    Op("onSwitchSound", &SettingsHandler::onSwitchSound);
    Op("onSwitchMusic", &SettingsHandler::onSwitchMusic);
    Op("ShowSavedState", &SettingsHandler::ShowSavedState);
}

void SettingsHandler::OnEnable() { ShowSavedState(); }

// Returns the address of the knob's own field so that the measured distance is kept for later
// calls, or null for an object that is none of the four. A knob laid out at x = -42 gives 42. A
// measured distance is not negative, which lets the starting -1 stand for not yet read.
float* SettingsHandler::TravelOf(GameObject* knob) {
    if (!knob) return nullptr;
    float* travel = knob == SoundBtn.get()       ? &soundTravel
                    : knob == MusicBtn.get()     ? &musicTravel
                    : knob == VibrationBtn.get() ? &vibrationTravel
                    : knob == ControlsBtn.get()  ? &controlsTravel
                                                 : nullptr;
    // Read where the scene put the knob, before any slide has moved it.
    if (travel && *travel < 0) *travel = std::fabs(knob->transform.localPosition.x);
    return travel;
}

void SettingsHandler::PlaceKnob(GameObject* knob, bool on) {
    float* travel = TravelOf(knob);
    if (!travel) return;
    // A slide still running would go on moving the knob after it has been placed, so it is stopped
    // first.
    Tweens::CancelAll(knob);
    knob->transform.localPosition.x = on ? *travel : -*travel;
}

void SettingsHandler::ShowSavedState() {
    // The switches may open before the scene's controller has started.
    LoadOnce::Apply();
    const SaveData& save = SaveData::Instance();
    PlaceKnob(SoundBtn.get(), save.isSound);
    PlaceKnob(MusicBtn.get(), save.isMusic);
    PlaceKnob(VibrationBtn.get(), save.isVibration);
    PlaceKnob(ControlsBtn.get(), save.isRightControls);
    ShowControlPictures(save.isRightControls);
}

// The two pictures of a pair are always opposite: the right hand shows rightControlOn and
// leftControlOff, the left hand the other two.
void SettingsHandler::ShowControlPictures(bool right) {
    for (auto [picture, shown] : {std::pair{&leftControlOn, !right}, std::pair{&leftControlOff, right},
                                  std::pair{&rightControlOn, right}, std::pair{&rightControlOff, !right}})
        if (GameObject* o = picture->get()) o->SetActive(shown);
}

void SettingsHandler::onSwitchClicked(GameObject* buttonName) {
    if (!buttonName) {
        Log::Warning("settings switch pressed without its knob");
        return;
    }
    SaveData& save = SaveData::Instance();
    bool* stored = buttonName == SoundBtn.get()       ? &save.isSound
                   : buttonName == MusicBtn.get()     ? &save.isMusic
                   : buttonName == VibrationBtn.get() ? &save.isVibration
                   : buttonName == ControlsBtn.get()  ? &save.isRightControls
                                                      : nullptr;
    float* travel = TravelOf(buttonName);
    if (!stored || !travel) {
        // Not one of the three switches: it only slides across.
        float x = buttonName->transform.localPosition.x;
        Tweens::CancelAll(buttonName);
        Tweens::MoveLocalX(buttonName, -x, kSlideSeconds);
        switchState = Sign(-x);
        return;
    }
    // The stored state flips, not the side the knob has reached: a second tap
    // during a slide turns it back, and the knob always ends at its full travel.
    bool on = !*stored;
    // With a travel of 42, a switch stored as off aims at x = 42 and switchState becomes 1; the
    // next press aims at -42 and gives -1.
    float target = on ? *travel : -*travel;
    Tweens::CancelAll(buttonName);
    Tweens::MoveLocalX(buttonName, target, kSlideSeconds);
    switchState = Sign(target);
    *stored = on;

    if (buttonName == SoundBtn.get()) Log::Info(on ? "SoundOn" : "SoundOff");
    else if (buttonName == MusicBtn.get()) Log::Info(on ? "MusicOn" : "MusicOff");
    else if (buttonName == VibrationBtn.get()) Log::Info(on ? "VibrationOn" : "VibrationOff");
    else Log::Info(on ? "RightControls" : "LeftControls");
    if (buttonName == ControlsBtn.get()) ShowControlPictures(on);
    // Neither this call nor the save takes the new state as an argument, so both come after the
    // flip has reached the record.
    ApplyAudioSettings();
    GameSlicing_SaveLoad::SaveProgress();
}
