#include "platform/core/Input.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {
using K = Input::PointerEvent::Kind;

// Records what would be heard.
struct HeardDevice : AudioDevice {
    std::vector<std::string> heard;
    int Play(const AudioClipPtr& clip, bool, float) override {
        heard.push_back(clip->name);
        return -1;
    }
    void Stop(int) override {}
    bool Playing(int) const override { return false; }
    void SetVolume(int, float) override {}
    void SetPaused(bool) override {}
};

class ButtonFeedbackTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Audio::SetDevice(&device);
    }
    static GameObject* Box(const std::string& name, Vec2 size, Vec3 at) {
        GameObject* o = GameObject::Create(name, nullptr);
        o->transform.size = size;
        o->transform.localPosition = at;
        o->AddComponent<Image>();
        return o;
    }
    void Tap(Vec2 p) {
        Input::Queue({K::Down, p});
        Input::Queue({K::Up, p});
        Frames(1);
    }
    HeardDevice device;
};
}  // namespace

TEST_F(ButtonFeedbackTest, APressNearASmallButtonStillReachesIt) {
    int small = 0, other = 0;
    Box("Panel", {900, 900}, {0, 0, 0});  // what a close button sits on
    Box("Close", {60, 60}, {0, 0, 0})->AddComponent<Button>()->AddListener([&] { ++small; });
    Tap({540 + 60, 960});  // off the art, inside the 140 px target
    EXPECT_EQ(small, 1);
    Tap({540 + 90, 960});  // outside the target: the panel takes it
    EXPECT_EQ(small, 1);

    // Two small neighbours: the nearer one takes a press between them.
    Box("Other", {60, 60}, {100, 0, 0})->AddComponent<Button>()->AddListener([&] { ++other; });
    Tap({540 + 65, 960});
    EXPECT_EQ(other, 1);
    EXPECT_EQ(small, 1);

    // A panel drawn over the button hides its grown target as it hides its art.
    Box("Modal", {1080, 1920}, {0, 0, 0});
    Tap({540 + 60, 960});
    EXPECT_EQ(small, 1);
}

TEST_F(ButtonFeedbackTest, EveryPressIsHeardOnceUnderTheSoundSwitch) {
    GameObject* plain = Box("Plain", {300, 300}, {0, -500, 0});
    plain->AddComponent<Button>();
    GameObject* own = Box("Own", {300, 300}, {0, 500, 0});
    auto* chime = own->AddComponent<AudioSource>();
    chime->clip = SoundBank::Get("purchase");
    own->AddComponent<Button>()->AddListener([chime] { chime->Play(); });

    struct Case {
        Vec2 at;
        bool soundOn;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {{540, 1460}, true, {"click"}},    // a button without a sound taps
        {{540, 460}, true, {"purchase"}},  // one with its own plays only that
        {{540, 1460}, false, {}},          // the sound switch silences the tap
        {{540, 460}, false, {}},
    };
    for (const Case& c : cases) {
        device.heard.clear();
        Audio::SetSoundEnabled(c.soundOn);
        int before = Audio::EffectsStarted();
        Tap(c.at);
        EXPECT_EQ(device.heard, c.heard) << c.at.y << " sound " << c.soundOn;
        EXPECT_EQ(Audio::EffectsStarted(), before + 1);
    }
}

TEST_F(ButtonFeedbackTest, OnlyTheRewardedVideoPromisesAReward) {
    Overlay overlay(nullptr);
    auto countdown = [] {
        for (auto& r : Engine::Instance().roots())
            if (r->name == "AdvertOverlay") return r->FindChild("Countdown")->GetComponent<Text>()->text;
        return std::string("no overlay");
    };
    overlay.Show(5, false);
    EXPECT_EQ(countdown(), "Closes in 5 s");
    overlay.Show(5, true);
    EXPECT_EQ(countdown(), "Reward in 5 s");
}
