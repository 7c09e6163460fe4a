#include "frontend/SettingsHandler.h"

#include <cmath>

#include "state/AudioSettings.h"
#include "platform/Log.h"
#include "platform/Tweens.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/LoadOnce.h"
#include "state/SaveData.h"

namespace {
int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

void PlaceKnob(GameObject* knob, bool on) {
    if (!knob) return;
    Tweens::CancelAll(knob);
    float x = std::fabs(knob->transform.localPosition.x);
    knob->transform.localPosition.x = on ? x : -x;
}
}  // namespace

SettingsHandler::SettingsHandler() {
    Op("onSwitchClicked", &SettingsHandler::onSwitchClicked);
    Op("onSwitchSound", &SettingsHandler::onSwitchSound);
    Op("onSwitchMusic", &SettingsHandler::onSwitchMusic);
    Op("ShowSavedState", &SettingsHandler::ShowSavedState);
}

void SettingsHandler::OnEnable() { ShowSavedState(); }

void SettingsHandler::ShowSavedState() {
    // The switches may open before the scene's controller has started.
    LoadOnce::Apply();
    const SaveData& save = SaveData::Instance();
    PlaceKnob(SoundBtn.get(), save.isSound);
    PlaceKnob(MusicBtn.get(), save.isMusic);
    PlaceKnob(VibrationBtn.get(), save.isVibration);
}

void SettingsHandler::onSwitchClicked(GameObject* buttonName) {
    if (!buttonName) {
        Log::Warning("settings switch pressed without its knob");
        return;
    }
    float x = buttonName->transform.localPosition.x;
    // A press during a slide turns the knob around from where it stands.
    Tweens::CancelAll(buttonName);
    Tweens::MoveLocalX(buttonName, -x, kSlideSeconds);
    switchState = Sign(-x);
    bool on = switchState == 1;

    SaveData& save = SaveData::Instance();
    if (buttonName == SoundBtn.get()) {
        Log::Info(on ? "SoundOn" : "SoundOff");
        save.isSound = on;
    } else if (buttonName == MusicBtn.get()) {
        Log::Info(on ? "MusicOn" : "MusicOff");
        save.isMusic = on;
    } else if (buttonName == VibrationBtn.get()) {
        Log::Info(on ? "VibrationOn" : "VibrationOff");
        save.isVibration = on;
    } else {
        return;
    }
    ApplyAudioSettings();
    GameSlicing_SaveLoad::SaveProgress();
}
