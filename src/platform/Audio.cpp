#include "platform/Audio.h"

#include <algorithm>

#include "platform/Time.h"

// The sound card's: the one device, the player's switches and the listener it mirrors.
namespace {
AudioDevice* device = nullptr;
bool soundOn = true, musicOn = true;
bool listenerPaused = false;
float listenerVolume = 1;
int effectsStarted = 0;
float soundVolume = 1, musicVolume = 1;

// Sounds started without a source of their own, so that a volume change reaches them too.
struct Loose {
    int channel;
    float volume;  // before the player's
    bool music;
};
std::vector<Loose> loose;

float Unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A channel the mixer hands out again belongs to its new sound only.
void Forget(int channel) {
    std::erase_if(loose, [channel](const Loose& l) { return l.channel == channel || !device->Playing(l.channel); });
}

void Track(int channel, float volume, bool music) {
    if (channel < 0) return;
    Forget(channel);
    loose.push_back({channel, volume, music});
}

void Retune(bool music) {
    if (!device) return;
    for (const Loose& l : loose)
        if (l.music == music && device->Playing(l.channel))
            device->SetVolume(l.channel, l.volume * (music ? musicVolume : soundVolume));
}
}  // namespace

namespace Audio {
void SetDevice(AudioDevice* d) { device = d; }
AudioDevice* Device() { return device; }
void SetSoundEnabled(bool e) { soundOn = e; }
void SetMusicEnabled(bool e) { musicOn = e; }
bool SoundEnabled() { return soundOn; }
bool MusicEnabled() { return musicOn; }
void SetSoundVolume(float v) {
    soundVolume = Unit(v);
    Retune(false);
}
void SetMusicVolume(float v) {
    musicVolume = Unit(v);
    Retune(true);
}
float SoundVolume() { return soundVolume; }
float MusicVolume() { return musicVolume; }
int EffectsStarted() { return effectsStarted; }
void PlayEffect(const AudioClipPtr& clip) {
    if (!clip) return;
    ++effectsStarted;
    if (device && soundOn && !listenerPaused)
        Track(device->Play(clip, false, listenerVolume * soundVolume), listenerVolume, false);
}
}  // namespace Audio

namespace AudioListener {
void SetPause(bool paused) {
    listenerPaused = paused;
    if (device) device->SetPaused(paused);
}
bool pause() { return listenerPaused; }
void SetVolume(float v) { listenerVolume = v < 0 ? 0 : (v > 1 ? 1 : v); }
float volume() { return listenerVolume; }
}  // namespace AudioListener

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    ++playCount_;
    if (!isMusic) ++effectsStarted;
    logicallyPlaying_ = true;
    startedAt_ = Time::unscaledTime();
    bool allowed = isMusic ? Audio::MusicEnabled() : Audio::SoundEnabled();
    heard_ = HeardVolume();
    if (device && allowed && !mute) channel_ = device->Play(clip, loop, heard_);
    if (channel_ >= 0) Forget(channel_);
}

float AudioSource::HeardVolume() const {
    return volume * listenerVolume * (isMusic ? Audio::MusicVolume() : Audio::SoundVolume());
}

void AudioSource::PlayOneShot(const AudioClipPtr& other) {
    if (!other) return;
    ++playCount_;
    if (!isMusic) ++effectsStarted;
    bool allowed = isMusic ? Audio::MusicEnabled() : Audio::SoundEnabled();
    if (device && allowed && !mute) Track(device->Play(other, false, HeardVolume()), volume * listenerVolume, isMusic);
}

void AudioSource::Stop() {
    if (device && channel_ >= 0) device->Stop(channel_);
    channel_ = -1;
    logicallyPlaying_ = false;
}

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
        if (!loop) logicallyPlaying_ = false;
    } else if (allowed && channel_ < 0 && loop) {
        heard_ = HeardVolume();
        channel_ = device->Play(clip, loop, heard_);
        if (channel_ >= 0) Forget(channel_);
    } else if (channel_ >= 0 && HeardVolume() != heard_) {
        // The player moved a volume slider: what plays follows at once.
        heard_ = HeardVolume();
        device->SetVolume(channel_, heard_);
    }
}
