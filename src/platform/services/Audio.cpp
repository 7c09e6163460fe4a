#include "platform/services/Audio.h"

#include <algorithm>

#include "platform/core/EngineLocal.h"
#include "platform/core/Time.h"

// The sound card's: the one device, the player's switches and volumes and the listener it
// mirrors, in the engine's context.
namespace {
// Sounds started without a source of their own, so that a volume change reaches them too.
struct Loose {
    int channel;
    float volume;  // before the player's
    bool music;
};
struct Sound {
    AudioDevice* device = nullptr;
    bool soundOn = true, musicOn = true;
    bool listenerPaused = false;
    float listenerVolume = 1;
    int effectsStarted = 0;
    float soundVolume = 1, musicVolume = 1;
    std::vector<Loose> loose;
};
const EngineLocal<Sound> sound;

float Unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A channel the mixer hands out again belongs to its new sound only.
void Forget(int channel) {
    std::erase_if(sound->loose,
                  [channel](const Loose& l) { return l.channel == channel || !sound->device->Playing(l.channel); });
}

void Track(int channel, float volume, bool music) {
    if (channel < 0) return;
    Forget(channel);
    sound->loose.push_back({channel, volume, music});
}

void Retune(bool music) {
    if (!sound->device) return;
    for (const Loose& l : sound->loose)
        if (l.music == music && sound->device->Playing(l.channel))
            sound->device->SetVolume(l.channel, l.volume * (music ? sound->musicVolume : sound->soundVolume));
}
}  // namespace

namespace Audio {
void SetDevice(AudioDevice* d) { sound->device = d; }
AudioDevice* Device() { return sound->device; }
void SetSoundEnabled(bool e) { sound->soundOn = e; }
void SetMusicEnabled(bool e) { sound->musicOn = e; }
bool SoundEnabled() { return sound->soundOn; }
bool MusicEnabled() { return sound->musicOn; }
void SetSoundVolume(float v) {
    sound->soundVolume = Unit(v);
    Retune(false);
}
void SetMusicVolume(float v) {
    sound->musicVolume = Unit(v);
    Retune(true);
}
float SoundVolume() { return sound->soundVolume; }
float MusicVolume() { return sound->musicVolume; }
int EffectsStarted() { return sound->effectsStarted; }
void PlayEffect(const AudioClipPtr& clip) {
    if (!clip) return;
    ++sound->effectsStarted;
    if (sound->device && sound->soundOn && !sound->listenerPaused)
        Track(sound->device->Play(clip, false, sound->listenerVolume * sound->soundVolume), sound->listenerVolume,
              false);
}
}  // namespace Audio

namespace AudioListener {
void SetPause(bool paused) {
    sound->listenerPaused = paused;
    if (sound->device) sound->device->SetPaused(paused);
}
bool pause() { return sound->listenerPaused; }
void SetVolume(float v) { sound->listenerVolume = v < 0 ? 0 : (v > 1 ? 1 : v); }
float volume() { return sound->listenerVolume; }
}  // namespace AudioListener

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    ++playCount_;
    if (!isMusic) ++sound->effectsStarted;
    logicallyPlaying_ = true;
    startedAt_ = Time::unscaledTime();
    bool allowed = isMusic ? Audio::MusicEnabled() : Audio::SoundEnabled();
    heard_ = HeardVolume();
    if (sound->device && allowed && !mute) channel_ = sound->device->Play(clip, loop, heard_);
    if (channel_ >= 0) Forget(channel_);
}

float AudioSource::HeardVolume() const {
    return volume * sound->listenerVolume * (isMusic ? Audio::MusicVolume() : Audio::SoundVolume());
}

void AudioSource::PlayOneShot(const AudioClipPtr& other) {
    if (!other) return;
    ++playCount_;
    if (!isMusic) ++sound->effectsStarted;
    bool allowed = isMusic ? Audio::MusicEnabled() : Audio::SoundEnabled();
    if (sound->device && allowed && !mute)
        Track(sound->device->Play(other, false, HeardVolume()), volume * sound->listenerVolume, isMusic);
}

void AudioSource::Stop() {
    if (sound->device && channel_ >= 0) sound->device->Stop(channel_);
    channel_ = -1;
    logicallyPlaying_ = false;
}

bool AudioSource::isPlaying() const {
    if (!logicallyPlaying_) return false;
    if (sound->device && channel_ >= 0) return sound->device->Playing(channel_);
    // Without a sound->device a sound still "plays" for its length, so game logic reads the same.
    return loop || (clip && Time::unscaledTime() - startedAt_ < clip->length());
}

void AudioSource::Update() {
    // Music follows its switch while playing: silenced at once, resumed when switched back on.
    if (!logicallyPlaying_ || !sound->device) return;
    bool allowed = (isMusic ? Audio::MusicEnabled() : Audio::SoundEnabled()) && !mute;
    if (!allowed && channel_ >= 0) {
        sound->device->Stop(channel_);
        channel_ = -1;
        if (!loop) logicallyPlaying_ = false;
    } else if (allowed && channel_ < 0 && loop) {
        heard_ = HeardVolume();
        channel_ = sound->device->Play(clip, loop, heard_);
        if (channel_ >= 0) Forget(channel_);
    } else if (channel_ >= 0 && HeardVolume() != heard_) {
        // The player moved a volume slider: what plays follows at once.
        heard_ = HeardVolume();
        sound->device->SetVolume(channel_, heard_);
    }
}
