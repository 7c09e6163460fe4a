/*
 * Flips the sound or music flag through SetAudioSwitch, then sets all four pictures from the save
 * record. The switch has to come first, because ShowSwitches reads the record again instead of
 * being told the new value.
 */
#include "effects/SoundSwitches.h"

#include "platform/ui/SceneHelpers.h"
#include "state/AudioSettings.h"
#include "state/SaveData.h"

SoundSwitches::SoundSwitches() {
    Op("SwitchSound", &SoundSwitches::SwitchSound);
    Op("SwitchMusic", &SoundSwitches::SwitchMusic);
}

void SoundSwitches::SwitchSound() {
    SetAudioSwitch(AudioSwitch::Sound, !SaveData::Instance().isSound);
    ShowSwitches();
}

void SoundSwitches::SwitchMusic() {
    SetAudioSwitch(AudioSwitch::Music, !SaveData::Instance().isMusic);
    ShowSwitches();
}

void SoundSwitches::ShowSwitches() {
    const SaveData& save = SaveData::Instance();
    Show(SoundOn, save.isSound);
    Show(SoundOff, !save.isSound);
    Show(MusicOn, save.isMusic);
    Show(MusicOff, !save.isMusic);
}
