/*
 * Resets time and audio, then loads the save before ApplyAudioSettings, whose volume must come
 * last.
 */
#include "state/SceneStart.h"

#include "state/AudioSettings.h"
#include "platform/core/Time.h"
#include "platform/services/Audio.h"
#include "state/LoadOnce.h"

void StartScreen() {
    Time::SetTimeScale(1);
    AudioListener::SetPause(false);
    AudioListener::SetVolume(1);
    LoadOnce::Apply();
    ApplyAudioSettings();
}
