#pragma once

// Sound effects and music follow the save record's switches (isSound, isMusic).
// Every scene's start step calls this after the load-once rule, so a switch set
// in one scene holds in all of them and from the very first frame of a start.
void ApplyAudioSettings();
