#include "platform/backends/desktop/LateAudioDevice.h"

#include <utility>

LateAudioDevice::LateAudioDevice(Loader load, Opener open) : load_(std::move(load)), open_(std::move(open)) {}

LateAudioDevice::~LateAudioDevice() {
    // A loading under way finishes before the device (and what it uses) goes.
    if (loading_.joinable()) loading_.join();
}

void LateAudioDevice::LoadAhead() {
    if (loadBegun_ || openTried_) return;
    loadBegun_ = true;
    loading_ = std::thread(load_);
}

AudioDevice* LateAudioDevice::Opened() {
    if (openTried_) return device_.get();
    openTried_ = true;
    if (loading_.joinable()) loading_.join();
    device_ = open_();
    return device_.get();
}

int LateAudioDevice::Play(const AudioClipPtr& clip, bool loop, float volume) {
    AudioDevice* device = Opened();
    return device ? device->Play(clip, loop, volume) : -1;
}

// A channel comes only from Play, which opened the device: before that there is nothing to touch.
void LateAudioDevice::Stop(int channel) {
    if (device_) device_->Stop(channel);
}

bool LateAudioDevice::Playing(int channel) const { return device_ && device_->Playing(channel); }

void LateAudioDevice::SetVolume(int channel, float volume) {
    if (device_) device_->SetVolume(channel, volume);
}

void LateAudioDevice::SetPaused(bool paused) {
    if (device_) device_->SetPaused(paused);
}
