#pragma once
#include "platform/core/Behaviour.h"

// The pause panel's sound and music switches: each shows its on or off picture as the save
// record says (isSound, isMusic, the same the settings panel shows) and SwitchSound or
// SwitchMusic turns it over for good.
//
// Use: on the panel, with the on and off pictures of each switch set; bind the switches'
// buttons to SwitchSound and SwitchMusic. The pictures are shown anew whenever it opens.
class SoundSwitches : public Behaviour {
public:
    SoundSwitches();

    Ref<GameObject> SoundOn, SoundOff, MusicOn, MusicOff;

    void OnEnable() override { ShowSwitches(); }
    void SwitchSound();
    void SwitchMusic();

private:
    void ShowSwitches();
};
