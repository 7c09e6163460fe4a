/*
 * Plays effects and music through one optional device. The switches and the listener's pause and
 * volume are shared state, read when a sound starts. Each source also keeps its own record of
 * playing, apart from its device channel, so it can go on "playing" unheard; Update brings the
 * channel back in line with the switches.
 */
#include "platform/Audio.h"

#include "platform/EngineLocal.h"
#include "platform/Time.h"

// The sound card's: the one device, the player's switches and the listener it mirrors,
// in the engine's context.
namespace {
struct Sound {
    AudioDevice* device = nullptr;
    bool soundOn = true, musicOn = true;
    bool listenerPaused = false;
    float listenerVolume = 1;
    // Counts effects asked for, heard or not: it goes up before the device and switches are looked
    // at.
    int effectsStarted = 0;
};
const EngineLocal<Sound> sound;
}  // namespace

namespace Audio {
void SetDevice(AudioDevice* d) { sound->device = d; }
AudioDevice* Device() { return sound->device; }
void SetSoundEnabled(bool e) { sound->soundOn = e; }
void SetMusicEnabled(bool e) { sound->musicOn = e; }
bool SoundEnabled() { return sound->soundOn; }
bool MusicEnabled() { return sound->musicOn; }
int EffectsStarted() { return sound->effectsStarted; }
void PlayEffect(const AudioClipPtr& clip) {
    if (!clip) return;
    ++sound->effectsStarted;
    // An effect asked for during a pause is dropped, not kept for later.
    if (sound->device && sound->soundOn && !sound->listenerPaused)
        sound->device->Play(clip, false, sound->listenerVolume);
}
}  // namespace Audio

namespace AudioListener {
void SetPause(bool paused) {
    sound->listenerPaused = paused;
    if (sound->device) sound->device->SetPaused(paused);
}
bool pause() { return sound->listenerPaused; }
// Held within 0 to 1, so 1.5 becomes 1. Sounds already started are not told of the change.
void SetVolume(float v) { sound->listenerVolume = v < 0 ? 0 : (v > 1 ? 1 : v); }
float volume() { return sound->listenerVolume; }
}  // namespace AudioListener

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // Stopping first means a restart does not leave the old channel sounding with nothing to stop
    // it by.
    Stop();
    if (!clip) return;
    ++playCount_;
    if (!isMusic) ++sound->effectsStarted;
    // Set even when the switch is off, so that Update can start a silenced loop later.
    logicallyPlaying_ = true;
    // Without a channel, a 2-second clip started at 10 counts as playing until 12.
    startedAt_ = Time::unscaledTime();
    bool allowed = isMusic ? Audio::MusicEnabled() : Audio::SoundEnabled();
    if (sound->device && allowed && !mute) channel_ = sound->device->Play(clip, loop, volume * sound->listenerVolume);
}

void AudioSource::PlayOneShot(const AudioClipPtr& other) {
    if (!other) return;
    ++playCount_;
    if (!isMusic) ++sound->effectsStarted;
    bool allowed = isMusic ? Audio::MusicEnabled() : Audio::SoundEnabled();
    // The channel is not kept, so Stop and isPlaying take no account of this sound.
    if (sound->device && allowed && !mute) sound->device->Play(other, false, volume * sound->listenerVolume);
}

void AudioSource::Stop() {
    if (sound->device && channel_ >= 0) sound->device->Stop(channel_);
    channel_ = -1;
    logicallyPlaying_ = false;
}

bool AudioSource::isPlaying() const {
    if (!logicallyPlaying_) return false;
    if (sound->device && channel_ >= 0) return sound->device->Playing(channel_);
    // Without a device a sound still "plays" for its length, so game logic reads the same.
    return loop || (clip && Time::unscaledTime() - startedAt_ < clip->length());
}

void AudioSource::Update() {
    // Music follows its switch while playing: silenced at once, resumed when switched back on.
    if (!logicallyPlaying_ || !sound->device) return;
    bool allowed = (isMusic ? Audio::MusicEnabled() : Audio::SoundEnabled()) && !mute;
    if (!allowed && channel_ >= 0) {
        sound->device->Stop(channel_);
        channel_ = -1;
        // A silenced one-off is over, while a loop stays logically playing so the branch below can
        // start it again.
        if (!loop) logicallyPlaying_ = false;
    } else if (allowed && channel_ < 0 && loop) {
        channel_ = sound->device->Play(clip, loop, volume * sound->listenerVolume);
    }
}
