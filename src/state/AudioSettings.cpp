#include "state/AudioSettings.h"

#include "platform/Audio.h"
#include "state/SaveData.h"

void ApplyAudioSettings() {
    const SaveData& save = SaveData::Instance();
    Audio::SetSoundEnabled(save.isSound);
    Audio::SetMusicEnabled(save.isMusic);
}
