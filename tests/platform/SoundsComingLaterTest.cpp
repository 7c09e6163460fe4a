#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/io/Assets.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"
#include "support/EngineFixture.h"

// The browser fetches the sound folder behind the first screen: a sound asked for before its
// file is there must become the real file when it comes, never a made-up one for good.
class SoundsComingLaterTest : public EngineFixture {
protected:
    // A device that plays only what has something to hear, as the mixer does.
    struct HeardDevice : AudioDevice {
        std::vector<std::string> heard;  // the bytes of each sound started
        int Play(const AudioClipPtr& clip, bool, float) override {
            if (clip->samples.empty() && clip->encoded.empty()) return -1;
            heard.push_back(clip->encoded);
            return static_cast<int>(heard.size());
        }
        void Stop(int) override {}
        bool Playing(int channel) const override { return channel > 0; }
        void SetVolume(int, float) override {}
        void SetPaused(bool) override {}
    };

    void SetUp() override {
        EngineFixture::SetUp();
        shipped_ = Assets::Root();
        ASSERT_TRUE(site_);
        std::filesystem::create_directory(site_ / "sound");
        Assets::SetRoot(site_.str());
        Assets::ExpectLater("sound");
        Audio::SetDevice(&device_);
    }
    void TearDown() override {
        Assets::Arrived("sound");
        Assets::SetRoot(shipped_);
        EngineFixture::TearDown();
    }
    // The shipped file, now in the folder that was waiting for it.
    std::string Arrive(const std::string& file) {
        std::filesystem::copy_file(shipped_ + "/sound/" + file, site_ / "sound" / file);
        std::ifstream in(site_ / "sound" / file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::string shipped_;
    TempFolder site_{"dressup-later"};
    HeardDevice device_;
};

TEST_F(SoundsComingLaterTest, AHeldLoopAndAnEffectPlayTheRealFilesOnceTheyArrive) {
    AudioClipPtr piece = SoundBank::Get("music");
    AudioClipPtr tap = SoundBank::Get("click");
    EXPECT_TRUE(piece->samples.empty() && piece->encoded.empty()) << "a made-up tune stands in for the coming piece";
    EXPECT_TRUE(tap->samples.empty() && tap->encoded.empty());

    GameObject* holder = GameObject::Create("Music");
    auto* music = holder->AddComponent<AudioSource>();
    music->clip = piece;
    music->loop = true;
    music->isMusic = true;
    music->Play();
    Frames(2);
    EXPECT_TRUE(device_.heard.empty());

    std::string home = Arrive("music_home.ogg"), click = Arrive("tap.ogg");
    Assets::Arrived("sound");
    SoundBank::Complete();
    EXPECT_EQ(SoundBank::Get("music"), piece) << "the clip the source holds is the one filled in";
    Frames(1);
    ASSERT_EQ(device_.heard.size(), 1u) << "the looping piece starts once it has come";
    EXPECT_EQ(device_.heard[0], home);
    Audio::PlayEffect(tap);
    ASSERT_EQ(device_.heard.size(), 2u);
    EXPECT_EQ(device_.heard[1], click);
}

TEST_F(SoundsComingLaterTest, AFolderThatNeverCameLeavesMadeUpSoundsNotSilence) {
    AudioClipPtr coin = SoundBank::Get("coin");
    Assets::Arrived("sound");  // the fetch failed: the files are not there
    SoundBank::Complete();
    EXPECT_FALSE(coin->samples.empty()) << "the coin stays silent for good";
    EXPECT_FALSE(coin->awaiting);
}
