#include "platform/desktop/LateAudioDevice.h"

#include <utility>

LateAudioDevice::LateAudioDevice(Opener open) : open_(std::move(open)) {}

LateAudioDevice::~LateAudioDevice() {
    // An opening under way finishes before its device is closed.
    if (ahead_.joinable()) ahead_.join();
}

void LateAudioDevice::OpenAhead() {
    if (ahead_.joinable() || opened_.load(std::memory_order_acquire)) return;
    ahead_ = std::thread([this] { Opened(); });
}

AudioDevice* LateAudioDevice::Opened() {
    std::call_once(once_, [this] {
        device_ = open_();
        opened_.store(true, std::memory_order_release);
    });
    return device_.get();
}

int LateAudioDevice::Play(const AudioClipPtr& clip, bool loop, float volume) {
    AudioDevice* device = Opened();
    return device ? device->Play(clip, loop, volume) : -1;
}

// A channel comes only from Play, which opened the device: before that there is nothing to touch.
void LateAudioDevice::Stop(int channel) {
    if (AudioDevice* device = IfOpened()) device->Stop(channel);
}

bool LateAudioDevice::Playing(int channel) const {
    AudioDevice* device = IfOpened();
    return device && device->Playing(channel);
}

void LateAudioDevice::SetVolume(int channel, float volume) {
    if (AudioDevice* device = IfOpened()) device->SetVolume(channel, volume);
}

void LateAudioDevice::SetPaused(bool paused) {
    if (AudioDevice* device = IfOpened()) device->SetPaused(paused);
}
