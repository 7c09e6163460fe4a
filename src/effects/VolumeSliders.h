#pragma once
#include "platform/core/Behaviour.h"

class Slider;

// The sound and music volume sliders. A move is heard at once; it is written to the
// preferences (not the save file) once the finger lifts, or when the panel closes.
// Whenever the object becomes active the sliders show the kept volumes.
//
// Use: bind each slider to SetSoundVolume or SetMusicVolume and set `sound` and `music`.
class VolumeSliders : public Behaviour {
public:
    VolumeSliders();

    Ref<Slider> sound, music;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Keep(); }

    void SetSoundVolume(int percent);
    void SetMusicVolume(int percent);

private:
    void Keep();
    int soundPercent_ = -1, musicPercent_ = -1;  // set but not yet written down; -1 when none
};
