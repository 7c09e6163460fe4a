/*
 * Stops game time while the panel is enabled and puts the earlier time scale back when it is
 * disabled. Resume only deactivates the object and relies on OnDisable to restore time. The
 * switches flip the saved setting through SetAudioSwitch, then set the pictures again from the
 * save record.
 */
#include "effects/PausePanel.h"

#include "platform/Log.h"
#include "platform/SceneHelpers.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "state/AudioSettings.h"
#include "state/SaveData.h"

PausePanel::PausePanel() {
    Op("Resume", &PausePanel::Resume);
    Op("SwitchSound", &PausePanel::SwitchSound);
    Op("SwitchMusic", &PausePanel::SwitchMusic);
    Op("Leave", &PausePanel::Leave);
}

void PausePanel::OnEnable() {
    // The screen may already be paused by one of its own panels: resuming gives that back.
    timeScaleBefore_ = Time::timeScale();
    Time::SetTimeScale(0);
    ShowSwitches();
}

void PausePanel::OnDisable() { Time::SetTimeScale(timeScaleBefore_); }

void PausePanel::Resume() { gameObject()->SetActive(false); }

void PausePanel::SwitchSound() {
    // The new state is the opposite of the saved one, whatever the pictures show.
    SetAudioSwitch(AudioSwitch::Sound, !SaveData::Instance().isSound);
    ShowSwitches();
}

void PausePanel::SwitchMusic() {
    SetAudioSwitch(AudioSwitch::Music, !SaveData::Instance().isMusic);
    ShowSwitches();
}

void PausePanel::Leave() {
    // With no scene name the panel stays open and the game stays paused.
    if (LeaveScene.empty()) {
        Log::Warning("pause panel: no scene to leave to");
        return;
    }
    SceneManager::LoadScene(LeaveScene);
}

void PausePanel::ShowSwitches() {
    const SaveData& save = SaveData::Instance();
    Show(SoundOn, save.isSound);
    Show(SoundOff, !save.isSound);
    Show(MusicOn, save.isMusic);
    Show(MusicOff, !save.isMusic);
}
