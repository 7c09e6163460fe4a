/*
 * Passes the record's two switches to the audio system, and changes a switch by writing the record
 * first, then applying and saving from it.
 */
#include "state/AudioSettings.h"

#include "platform/Audio.h"
#include "platform/Log.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SaveData.h"

void ApplyAudioSettings() {
    const SaveData& save = SaveData::Instance();
    Audio::SetSoundEnabled(save.isSound);
    Audio::SetMusicEnabled(save.isMusic);
}

void SetAudioSwitch(AudioSwitch which, bool on) {
    SaveData& save = SaveData::Instance();
    if (which == AudioSwitch::Sound) {
        Log::Info(on ? "SoundOn" : "SoundOff");
        save.isSound = on;
    } else {
        Log::Info(on ? "MusicOn" : "MusicOff");
        save.isMusic = on;
    }
    ApplyAudioSettings();
    // The result is not used: the switch holds for this run even when the file cannot be written.
    GameSlicing_SaveLoad::SaveProgress();
}
