/*
 * Plays a slider's new volume at once but holds the percent in a pending field, which Update or
 * OnDisable has Keep write down. Dragging thus changes the audio on each move without storing each
 * value.
 */
#include "effects/VolumeSliders.h"

#include "platform/services/Audio.h"
#include "platform/ui/Slider.h"
#include "state/AudioSettings.h"

VolumeSliders::VolumeSliders() {
    Op("SetSoundVolume", &VolumeSliders::SetSoundVolume);
    Op("SetMusicVolume", &VolumeSliders::SetMusicVolume);
}

void VolumeSliders::OnEnable() {
    if (Slider* s = sound.get()) s->Show(AudioVolume(AudioSwitch::Sound) / 100.0f);
    if (Slider* m = music.get()) m->Show(AudioVolume(AudioSwitch::Music) / 100.0f);
}

void VolumeSliders::SetSoundVolume(int percent) {
    soundPercent_ = percent;
    Audio::SetSoundVolume(percent / 100.0f);
}

void VolumeSliders::SetMusicVolume(int percent) {
    musicPercent_ = percent;
    Audio::SetMusicVolume(percent / 100.0f);
}

void VolumeSliders::Update() {
    bool held = (sound && sound->held()) || (music && music->held());
    if (!held) Keep();
}

void VolumeSliders::Keep() {
    // 0 is a real volume, so -1 has to mean that nothing is waiting; going back to -1 below stops
    // later frames from writing again.
    if (soundPercent_ >= 0) SetAudioVolume(AudioSwitch::Sound, soundPercent_);
    if (musicPercent_ >= 0) SetAudioVolume(AudioSwitch::Music, musicPercent_);
    soundPercent_ = musicPercent_ = -1;
}
