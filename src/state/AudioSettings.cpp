/*
 * Passes the saved switches and volumes on to the audio service. Each setter stores its value
 * first and then calls ApplyAudioSettings, which reads all four back, so that order must stay.
 */
#include "state/AudioSettings.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/io/Prefs.h"
#include "platform/services/Audio.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/PrefKeys.h"
#include "state/SaveData.h"

namespace {
const char* VolumeKey(AudioSwitch which) {
    return which == AudioSwitch::Sound ? PrefKeys::kSoundVolume : PrefKeys::kMusicVolume;
}
}  // namespace

void ApplyAudioSettings() {
    const SaveData& save = SaveData::Instance();
    Audio::SetSoundEnabled(save.isSound);
    Audio::SetMusicEnabled(save.isMusic);
    // The float divisor matters: 55 gives 0.55, where whole-number division would give 0.
    Audio::SetSoundVolume(AudioVolume(AudioSwitch::Sound) / 100.0f);
    Audio::SetMusicVolume(AudioVolume(AudioSwitch::Music) / 100.0f);
}

// Clamped on reading too: a stored 250 counts as 100.
int AudioVolume(AudioSwitch which) { return std::clamp(PlayerPrefs::GetInt(VolumeKey(which), 100), 0, 100); }

void SetAudioVolume(AudioSwitch which, int percent) {
    PlayerPrefs::SetInt(VolumeKey(which), std::clamp(percent, 0, 100));
    ApplyAudioSettings();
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
    // Switches live in the save record, so they need this; volumes do not.
    GameSlicing_SaveLoad::SaveProgress();
}
