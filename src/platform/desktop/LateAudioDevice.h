#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/Audio.h"

// A sound device opened on a thread of its own once asked to (after the first frame is up),
// so that neither the start nor a frame waits for the sound system and its libraries. A sound
// played before then waits for the opening; nothing plays before it, so nothing else does.
class LateAudioDevice : public AudioDevice {
public:
    using Opener = std::function<std::unique_ptr<AudioDevice>()>;
    explicit LateAudioDevice(Opener open);
    ~LateAudioDevice() override;
    LateAudioDevice(const LateAudioDevice&) = delete;
    LateAudioDevice& operator=(const LateAudioDevice&) = delete;

    // Begins the opening on its thread (once; later calls do nothing).
    void OpenAhead();

    int Play(const AudioClipPtr& clip, bool loop, float volume) override;
    void Stop(int channel) override;
    bool Playing(int channel) const override;
    void SetVolume(int channel, float volume) override;
    void SetPaused(bool paused) override;

private:
    // The device, opened now if it is not yet (waiting for an opening under way); null when none opens.
    AudioDevice* Opened();
    // The device if it has opened, without waiting.
    AudioDevice* IfOpened() const { return opened_.load(std::memory_order_acquire) ? device_.get() : nullptr; }

    Opener open_;
    std::once_flag once_;
    std::unique_ptr<AudioDevice> device_;
    std::atomic<bool> opened_{false};
    std::thread ahead_;
};
