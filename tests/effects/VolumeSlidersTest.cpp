#include "effects/VolumeSliders.h"

#include <map>

#include "platform/core/Input.h"
#include "platform/io/Prefs.h"
#include "platform/services/Audio.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/AudioSettings.h"
#include "state/PrefKeys.h"
#include "support/EngineFixture.h"

namespace {
using K = Input::PointerEvent::Kind;

// Channels that play until stopped, and the volume each is at now.
struct MixerDevice : AudioDevice {
    std::map<int, float> volumes;
    int next = 0;
    int Play(const AudioClipPtr&, bool, float volume) override {
        volumes[next] = volume;
        return next++;
    }
    void Stop(int channel) override { volumes.erase(channel); }
    bool Playing(int channel) const override { return volumes.count(channel) > 0; }
    void SetVolume(int channel, float volume) override { volumes[channel] = volume; }
    void SetPaused(bool) override {}
};

class VolumeSlidersTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Audio::SetDevice(&device);
        ApplyAudioSettings();
    }
    void TearDown() override {
        Audio::SetDevice(nullptr);
        Audio::SetSoundVolume(1);
        Audio::SetMusicVolume(1);
        EngineFixture::TearDown();
    }
    // A settings panel's two sliders, 600 px wide, centred across the canvas.
    VolumeSliders* Panel() {
        GameObject* panel = GameObject::Create("Panel", nullptr);
        panel->SetActive(false);
        auto* sliders = panel->AddComponent<VolumeSliders>();
        sliders->sound = SliderAt(panel, "SoundVolume", 200, sliders, "SetSoundVolume");
        sliders->music = SliderAt(panel, "MusicVolume", -200, sliders, "SetMusicVolume");
        panel->SetActive(true);
        return sliders;
    }
    static Slider* SliderAt(GameObject* panel, const std::string& name, float y, VolumeSliders* to, const char* op) {
        GameObject* o = GameObject::Create(name, panel);
        o->transform.size = {600, Slider::kMinHeight};
        o->transform.localPosition = {0, y, 0};
        o->AddComponent<Image>()->color.a = 0;
        GameObject* thumb = GameObject::Create("Thumb", o);
        thumb->transform.size = {Slider::kThumb, Slider::kThumb};
        auto* slider = o->AddComponent<Slider>();
        slider->thumb = thumb;
        slider->Bind(to, op);
        return slider;
    }
    AudioSource* Playing(const char* name, bool music) {
        auto* source = GameObject::Create(name, nullptr)->AddComponent<AudioSource>();
        source->clip = std::make_shared<AudioClip>();
        source->clip->name = name;
        source->loop = true;
        source->isMusic = music;
        source->volume = 0.5f;
        source->Play();
        return source;
    }
    MixerDevice device;
};
}  // namespace

TEST_F(VolumeSlidersTest, AFingerSetsTheVolumeWhatPlaysFollowsAtOnceAndItIsKeptForTheNextStart) {
    Playing("theme", true);
    AudioSource* loop = Playing("coins", false);
    Audio::PlayEffect(std::make_shared<AudioClip>());  // a tap's sound, still ringing
    const int tap = device.next - 1;
    VolumeSliders* panel = Panel();
    Frames(1);
    EXPECT_FLOAT_EQ(panel->music->value(), 1);  // never set: full

    // The music slider is 600 px wide around x 540, at y 960 + 200 on the screen.
    Input::Queue({K::Down, {540 + 150, 1160}});  // three quarters along
    Frames(1);
    EXPECT_FLOAT_EQ(device.volumes[0], 0.5f * 0.75f);
    Input::Queue({K::Move, {540 - 300 + 60, 1160}});  // carried to a tenth
    Frames(1);
    EXPECT_FLOAT_EQ(device.volumes[0], 0.5f * 0.1f);
    EXPECT_FLOAT_EQ(panel->music->thumb->transform.localPosition.x, -240);
    EXPECT_FLOAT_EQ(device.volumes[1], 0.5f);  // the sound keeps its own
    // Written down once the finger lifts, not at every step of the drag.
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kMusicVolume));
    Input::Queue({K::Up, {540 - 300 + 60, 1160}});
    Frames(1);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kMusicVolume), 10);

    // The sound slider, as the driver sets it: the loop and the ringing tap follow.
    panel->sound->SetPercent(40);
    Frames(1);
    EXPECT_FLOAT_EQ(device.volumes[1], 0.5f * 0.4f);
    EXPECT_FLOAT_EQ(device.volumes[tap], 0.4f);
    loop->PlayOneShot(std::make_shared<AudioClip>());  // and a sound started now
    EXPECT_FLOAT_EQ(device.volumes[device.next - 1], 0.5f * 0.4f);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kSoundVolume), 40);
    // Not the save record's business: the switches there keep their meaning.
    EXPECT_TRUE(Audio::SoundEnabled());
    EXPECT_TRUE(Audio::MusicEnabled());

    // A restart: the volumes come from the preferences, and the panel shows them.
    Engine::Reset();
    Audio::SetSoundVolume(1);
    Audio::SetMusicVolume(1);
    PlayerPrefs::Reload();
    ApplyAudioSettings();
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(Audio::SoundVolume(), 0.4f);
    VolumeSliders* again = Panel();
    EXPECT_FLOAT_EQ(again->music->value(), 0.1f);
    EXPECT_FLOAT_EQ(again->sound->value(), 0.4f);
    EXPECT_FLOAT_EQ(again->sound->thumb->transform.localPosition.x, -60);
}

TEST_F(VolumeSlidersTest, AKeptVolumeOutOfRangeReadsAsTheNearestEnd) {
    PlayerPrefs::SetInt(PrefKeys::kSoundVolume, 250);
    PlayerPrefs::SetInt(PrefKeys::kMusicVolume, -3);
    EXPECT_EQ(AudioVolume(AudioSwitch::Sound), 100);
    EXPECT_EQ(AudioVolume(AudioSwitch::Music), 0);
}
