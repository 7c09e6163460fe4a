#include "platform/backends/desktop/LateAudioDevice.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
// What the loading and the opening did, kept by the test: the devices outlive nothing they report to.
struct Seen {
    int loaded = 0, opened = 0, closed = 0, played = 0, stopped = 0, paused = 0;
    std::thread::id loadedOn, openedOn;
};

struct CountingDevice : AudioDevice {
    explicit CountingDevice(Seen& seen) : seen(seen) {}
    ~CountingDevice() override { ++seen.closed; }
    int Play(const AudioClipPtr&, bool, float) override { return ++seen.played; }
    void Stop(int) override { ++seen.stopped; }
    bool Playing(int channel) const override { return channel > 0 && channel <= seen.played; }
    void SetVolume(int, float) override {}
    void SetPaused(bool) override { ++seen.paused; }
    Seen& seen;
};

LateAudioDevice Counting(Seen& seen, bool opens = true) {
    return LateAudioDevice(
        [&seen] {
            ++seen.loaded;
            seen.loadedOn = std::this_thread::get_id();
        },
        [&seen, opens]() -> std::unique_ptr<AudioDevice> {
            ++seen.opened;
            seen.openedOn = std::this_thread::get_id();
            if (!opens) return nullptr;
            return std::make_unique<CountingDevice>(seen);
        });
}
}  // namespace

// Until a sound plays, nothing the game asks of the device opens it: the start pays nothing.
// The first sound opens it on the game's own thread (SDL's sound starts there).
TEST(LateAudioDevice, OpensForTheFirstSoundOnTheGamesThreadAndNotBefore) {
    Seen seen;
    {
        LateAudioDevice device = Counting(seen);
        device.Stop(1);
        device.SetVolume(1, 0.5f);
        device.SetPaused(true);
        EXPECT_FALSE(device.Playing(1));
        EXPECT_EQ(seen.opened, 0);

        int channel = device.Play(std::make_shared<AudioClip>(), false, 1);
        EXPECT_EQ(seen.opened, 1);
        EXPECT_EQ(seen.openedOn, std::this_thread::get_id());
        EXPECT_TRUE(device.Playing(channel));
        device.Stop(channel);
        device.SetPaused(true);
        device.LoadAhead();  // already open: nothing more to load
        EXPECT_EQ(seen.stopped, 1);
        EXPECT_EQ(seen.paused, 1);
    }
    EXPECT_EQ(seen.loaded, 0);
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.closed, 1);
}

// Asked to load ahead, it loads once, on a thread of its own; the first sound then opens the
// device after the loading, on the game's thread.
TEST(LateAudioDevice, LoadsAheadOnItsOwnThreadOnceAndOpensAfterIt) {
    Seen seen;
    {
        LateAudioDevice device = Counting(seen);
        device.LoadAhead();
        device.LoadAhead();
        EXPECT_GE(device.Play(std::make_shared<AudioClip>(), true, 1), 0);
        EXPECT_EQ(seen.loaded, 1) << "opened before the loading was over";
        EXPECT_NE(seen.loadedOn, std::this_thread::get_id());
        EXPECT_EQ(seen.openedOn, std::this_thread::get_id());
    }
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.closed, 1);

    // Loaded ahead and never used: the loading is waited for, nothing is opened.
    Seen unused;
    {
        LateAudioDevice device = Counting(unused);
        device.LoadAhead();
    }
    EXPECT_EQ(unused.loaded, 1);
    EXPECT_EQ(unused.opened, 0);
}

// No sound device on the machine: every sound is played as nothing, and the opening is not
// tried again for each of them (a looping piece asks every frame).
TEST(LateAudioDevice, WithoutASoundDeviceEverySoundIsNothingAndOpeningIsTriedOnce) {
    Seen seen;
    LateAudioDevice device = Counting(seen, false);
    for (int frame = 0; frame < 3; ++frame) EXPECT_LT(device.Play(std::make_shared<AudioClip>(), true, 1), 0);
    EXPECT_FALSE(device.Playing(0));
    device.LoadAhead();
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.loaded, 0);
}
