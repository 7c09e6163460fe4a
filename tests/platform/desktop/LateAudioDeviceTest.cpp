#include "platform/desktop/LateAudioDevice.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
// What the openings did, kept by the test: the devices outlive nothing they report to.
struct Openings {
    int opened = 0, closed = 0, played = 0, stopped = 0, paused = 0;
    std::thread::id on;
};

struct CountingDevice : AudioDevice {
    explicit CountingDevice(Openings& seen) : seen(seen) {}
    ~CountingDevice() override { ++seen.closed; }
    int Play(const AudioClipPtr&, bool, float) override { return ++seen.played; }
    void Stop(int) override { ++seen.stopped; }
    bool Playing(int channel) const override { return channel > 0 && channel <= seen.played; }
    void SetVolume(int, float) override {}
    void SetPaused(bool) override { ++seen.paused; }
    Openings& seen;
};

LateAudioDevice::Opener CountingOpener(Openings& seen, bool opens = true) {
    return [&seen, opens]() -> std::unique_ptr<AudioDevice> {
        ++seen.opened;
        seen.on = std::this_thread::get_id();
        if (!opens) return nullptr;
        return std::make_unique<CountingDevice>(seen);
    };
}
}  // namespace

// Until a sound plays, the device is not opened by anything the game asks of it: the start pays nothing.
TEST(LateAudioDevice, OpensForTheFirstSoundAndNotBefore) {
    Openings seen;
    {
        LateAudioDevice device(CountingOpener(seen));
        device.Stop(1);
        device.SetVolume(1, 0.5f);
        device.SetPaused(true);
        EXPECT_FALSE(device.Playing(1));
        EXPECT_EQ(seen.opened, 0);

        int channel = device.Play(std::make_shared<AudioClip>(), false, 1);
        EXPECT_EQ(seen.opened, 1);
        EXPECT_EQ(seen.on, std::this_thread::get_id());
        EXPECT_TRUE(device.Playing(channel));
        device.Stop(channel);
        device.SetPaused(true);
        device.OpenAhead();  // already open: nothing more
        EXPECT_EQ(seen.stopped, 1);
        EXPECT_EQ(seen.paused, 1);
    }
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.closed, 1);
}

// Asked to open ahead, it opens once, on a thread of its own, and closes what it opened even
// when nothing ever played.
TEST(LateAudioDevice, OpensAheadOnItsOwnThreadOnce) {
    Openings seen;
    {
        LateAudioDevice device(CountingOpener(seen));
        device.OpenAhead();
        device.OpenAhead();
    }
    EXPECT_EQ(seen.opened, 1);
    EXPECT_NE(seen.on, std::this_thread::get_id());
    EXPECT_EQ(seen.closed, 1);
}

// No sound device on the machine: every sound is played as nothing, and the opening is not
// tried again for each of them (a looping piece asks every frame).
TEST(LateAudioDevice, WithoutASoundDeviceEverySoundIsNothingAndOpeningIsTriedOnce) {
    Openings seen;
    LateAudioDevice device(CountingOpener(seen, false));
    for (int frame = 0; frame < 3; ++frame) EXPECT_LT(device.Play(std::make_shared<AudioClip>(), true, 1), 0);
    EXPECT_FALSE(device.Playing(0));
    device.OpenAhead();
    EXPECT_EQ(seen.opened, 1);
}
