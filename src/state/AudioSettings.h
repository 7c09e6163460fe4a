#pragma once

// Sound effects and music follow the save record's switches (isSound, isMusic) and the
// player's volumes, kept in the preferences.
// Every scene's start step calls this after the load-once rule, so a switch set
// in one scene holds in all of them and from the very first frame of a start.
void ApplyAudioSettings();

// Turns one switch on or off for good: the save record, the log line
// ("SoundOn", "MusicOff", ...), what plays, and the save file.
enum class AudioSwitch { Sound, Music };
void SetAudioSwitch(AudioSwitch which, bool on);

// The player's volume for one of them in hundredths (full when never set), and setting it for
// good: the preferences and what plays, at once.
int AudioVolume(AudioSwitch which);
void SetAudioVolume(AudioSwitch which, int percent);
