/*
 * Starts sounds on one optional device and tracks them so that game logic works without it.
 * Sources and one-off effects share the switches, the listener volume and the count of effects
 * started. A source keeps two separate states: being logically in play, and holding a device
 * channel (-1 for none). Play sets both, Update brings the channel in line with the switches, and
 * Stop clears both.
 */
#include "platform/Audio.h"

#include "platform/Time.h"

// The sound card's: the one device, the player's switches and the listener it mirrors.
namespace {
AudioDevice* device = nullptr;
bool soundOn = true, musicOn = true;
bool listenerPaused = false;
float listenerVolume = 1;
int effectsStarted = 0;
}  // namespace

namespace Audio {
void SetDevice(AudioDevice* d) { device = d; }
AudioDevice* Device() { return device; }
void SetSoundEnabled(bool e) { soundOn = e; }
void SetMusicEnabled(bool e) { musicOn = e; }
bool SoundEnabled() { return soundOn; }
bool MusicEnabled() { return musicOn; }
int EffectsStarted() { return effectsStarted; }
void PlayEffect(const AudioClipPtr& clip) {
    if (!clip) return;
    // Counted before the checks, so the count rises even with sound off, the listener paused or no
    // device.
    ++effectsStarted;
    if (device && soundOn && !listenerPaused) device->Play(clip, false, listenerVolume);
}
}  // namespace Audio

namespace AudioListener {
void SetPause(bool paused) {
    listenerPaused = paused;
    if (device) device->SetPaused(paused);
}
bool pause() { return listenerPaused; }
// Clamped to 0..1, so 1.5 becomes 1. A sound takes this volume when it starts; those already
// playing are not touched here.
void SetVolume(float v) { listenerVolume = v < 0 ? 0 : (v > 1 ? 1 : v); }
float volume() { return listenerVolume; }
}  // namespace AudioListener

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // Leaves channel_ at -1, which stays so if the sound is not allowed now; Update then starts a
    // loop once it is.
    Stop();
    if (!clip) return;
    ++playCount_;
    if (!isMusic) ++effectsStarted;
    logicallyPlaying_ = true;
    startedAt_ = Time::unscaledTime();
    bool allowed = isMusic ? Audio::MusicEnabled() : Audio::SoundEnabled();
    if (device && allowed && !mute) channel_ = device->Play(clip, loop, volume * listenerVolume);
}

void AudioSource::PlayOneShot(const AudioClipPtr& other) {
    if (!other) return;
    ++playCount_;
    if (!isMusic) ++effectsStarted;
    bool allowed = isMusic ? Audio::MusicEnabled() : Audio::SoundEnabled();
    // The channel is not kept, so Stop, isPlaying and Update do not reach this sound.
    if (device && allowed && !mute) device->Play(other, false, volume * listenerVolume);
}

void AudioSource::Stop() {
    if (device && channel_ >= 0) device->Stop(channel_);
    channel_ = -1;
    logicallyPlaying_ = false;
}

// A sound with no channel is timed by the unscaled clock: a 2 second clip started at 10 counts as
// playing until 12.
bool AudioSource::isPlaying() const {
    if (!logicallyPlaying_) return false;
    if (device && channel_ >= 0) return device->Playing(channel_);
    // Without a device a sound still "plays" for its length, so game logic reads the same.
    return loop || (clip && Time::unscaledTime() - startedAt_ < clip->length());
}

void AudioSource::Update() {
    // Music follows its switch while playing: silenced at once, resumed when switched back on.
    if (!logicallyPlaying_ || !device) return;
    bool allowed = (isMusic ? Audio::MusicEnabled() : Audio::SoundEnabled()) && !mute;
    if (!allowed && channel_ >= 0) {
        device->Stop(channel_);
        channel_ = -1;
        // A sound that does not loop ends for good here, while a loop stays logically playing so
        // the branch below can start it again.
        if (!loop) logicallyPlaying_ = false;
    } else if (allowed && channel_ < 0 && loop) {
        channel_ = device->Play(clip, loop, volume * listenerVolume);
    }
}
