#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

// A sound in memory: 16-bit stereo samples at the mixer's rate, or a shipped
// Ogg Vorbis file that the device decodes when it first plays it.
struct AudioClip {
    std::string name;
    std::vector<int16_t> samples;  // interleaved stereo
    int sampleRate = 44100;
    std::string encoded;       // the file's bytes when not decoded here
    float encodedSeconds = 0;  // its length, read from the file
    bool awaiting = false;     // its file is still coming: silent until filled in place
    float length() const { return samples.empty() ? encodedSeconds : samples.size() / 2.0f / sampleRate; }
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

// What plays the sound; the SDL mixer in the window, nothing in tests.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Channel, or -1. A device that keeps anything made from the clip keeps the clip with it.
    virtual int Play(const AudioClipPtr& clip, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool Playing(int channel) const = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

namespace Audio {
void SetDevice(AudioDevice* device);
AudioDevice* Device();
// Sound effects and music can be muted separately (the settings switches).
void SetSoundEnabled(bool enabled);
void SetMusicEnabled(bool enabled);
bool SoundEnabled();
bool MusicEnabled();
// The player's volume for each, 0 to 1: applied at once to what plays and to what starts.
void SetSoundVolume(float volume);
void SetMusicVolume(float volume);
float SoundVolume();
float MusicVolume();
// Effects started so far, heard or muted: a button knows whether its click made one.
int EffectsStarted();
// An effect with no source of its own (a button's tap), under the sound switch.
void PlayEffect(const AudioClipPtr& clip);
}  // namespace Audio

namespace AudioListener {
void SetPause(bool paused);
bool pause();
void SetVolume(float volume);
float volume();
}  // namespace AudioListener

class AudioSource : public Behaviour {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    bool isMusic = false;  // follows the music switch instead of the sound switch
    float volume = 1;

    void Play();
    void Stop();
    // Plays as a whole even while this source plays something else.
    void PlayOneShot(const AudioClipPtr& other);
    bool isPlaying() const;
    // What the device is told: the source's volume times the listener's and the player's.
    float HeardVolume() const;
    int playCount() const { return playCount_; }

    void Start() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    int channel_ = -1;
    bool logicallyPlaying_ = false;
    float startedAt_ = 0;
    float heard_ = 0;  // the volume the device plays the channel at
    int playCount_ = 0;
};
