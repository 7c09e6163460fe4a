#pragma once
#include <functional>
#include <memory>
#include <thread>

#include "platform/services/Audio.h"

// A sound device whose library is loaded on a thread of its own once asked to (after the
// first frame is up), and which opens when the first sound plays, on the game's thread as
// SDL wants: neither the start nor a frame waits for the libraries. A sound played before
// the library is in waits for it; nothing plays before the device opens, so nothing else does.
class LateAudioDevice : public AudioDevice {
public:
    using Loader = std::function<void()>;
    using Opener = std::function<std::unique_ptr<AudioDevice>()>;
    LateAudioDevice(Loader load, Opener open);
    ~LateAudioDevice() override;
    LateAudioDevice(const LateAudioDevice&) = delete;
    LateAudioDevice& operator=(const LateAudioDevice&) = delete;

    // Begins loading on its thread (once; later calls do nothing).
    void LoadAhead();

    int Play(const AudioClipPtr& clip, bool loop, float volume) override;
    void Stop(int channel) override;
    bool Playing(int channel) const override;
    void SetVolume(int channel, float volume) override;
    void SetPaused(bool paused) override;

private:
    // The device, opened now if it is not yet (after the loading under way); null when none opens.
    AudioDevice* Opened();

    Loader load_;
    Opener open_;
    std::thread loading_;
    bool loadBegun_ = false, openTried_ = false;
    std::unique_ptr<AudioDevice> device_;
};
