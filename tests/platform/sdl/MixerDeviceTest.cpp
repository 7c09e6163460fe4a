#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include "platform/backends/sdl/SdlAudio.h"
#include "platform/services/SoundBank.h"
#include "support/EngineFixture.h"

// The real mixer on SDL's dummy sound driver (the test environment's), with the shipped sounds.
class MixerDeviceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        device_ = OpenMixerDevice();
        ASSERT_NE(device_, nullptr) << "no mixer on the dummy driver";
    }
    void TearDown() override {
        device_.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<AudioDevice> device_;
};

// A music piece streams as it plays: the frame that starts it decodes none of it
// (a whole piece was tens of milliseconds and megabytes of samples on the main thread).
TEST_F(MixerDeviceTest, AMusicPieceStreamsInsteadOfDecodingWholeOnAChannel) {
    int home = device_->Play(SoundBank::Get("music_home"), true, 0.5f);
    ASSERT_GE(home, 0);
    EXPECT_TRUE(device_->Playing(home));
    EXPECT_NE(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Mix_Playing(-1), 0) << "the piece was decoded whole onto a channel";

    // Effects still play on channels beside it.
    int tap = device_->Play(SoundBank::Get("tap"), false, 1);
    ASSERT_GE(tap, 0);
    EXPECT_TRUE(device_->Playing(tap));
    EXPECT_TRUE(device_->Playing(home));
}

// One piece at a time: the next replaces it, and the source that played the old one can
// neither stop nor turn down the new one.
TEST_F(MixerDeviceTest, TheNextPieceReplacesTheLastWhoseIdThenTouchesNothing) {
    int home = device_->Play(SoundBank::Get("music_home"), true, 1);
    int styling = device_->Play(SoundBank::Get("music_styling"), true, 1);
    ASSERT_GE(home, 0);
    ASSERT_GE(styling, 0);
    EXPECT_NE(home, styling);
    EXPECT_FALSE(device_->Playing(home));
    device_->Stop(home);
    device_->SetVolume(home, 0);
    EXPECT_TRUE(device_->Playing(styling));
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    device_->SetPaused(true);
    EXPECT_NE(Mix_PausedMusic(), 0);
    device_->SetPaused(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    device_->Stop(styling);
    EXPECT_FALSE(device_->Playing(styling));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// A sound whose file is still coming is played as nothing, and nothing made from it is kept:
// once filled in place, the same clip plays its real sound.
TEST_F(MixerDeviceTest, ASoundFilledInPlacePlaysItsRealSound) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tap";
    EXPECT_LT(device_->Play(clip, false, 1), 0);
    *clip = *SoundBank::Get("tap");
    int channel = device_->Play(clip, false, 1);
    ASSERT_GE(channel, 0);
    ASSERT_NE(Mix_GetChunk(channel), nullptr);
    EXPECT_GT(Mix_GetChunk(channel)->alen, 0u) << "the empty stand-in played instead";
}
