/*
 * Checks music that outlives a scene change, a tutorial that steps through messages, two kinds of
 * rotation, and scrolled content that returns to its place. The music test loads two small scenes,
 * each with a music object of its own, so the second load makes a duplicate. Where a loop runs
 * several cases on one engine, it destroys each case's object and runs a frame before the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/BgSoundController.h"
#include "effects/GameTutorial.h"
#include "effects/ObjectRotator.h"
#include "effects/RotateFlareHolder.h"
#include "effects/ScrollerManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/Audio.h"
#include "support/EngineFixture.h"

namespace {
void BuildMusicScene(const char* marker) {
    GameObject::Create(marker);
    GameObject::Create("Music")->AddComponent<BgSoundController>();
}
// Runs at static initialisation, before the tests; the result is kept so that the test can stop at
// once if a registration was refused.
const bool registered = SceneManager::Register("EffectsMusicFirst", [] { BuildMusicScene("first-scene"); }) &&
                        SceneManager::Register("EffectsMusicSecond", [] { BuildMusicScene("second-scene"); });
}  // namespace

using EffectsMusicTest = EngineFixture;

TEST_F(EffectsMusicTest, FirstHolderPlaysOnAndLaterCopiesRemoveThemselves) {
    ASSERT_TRUE(registered);
    ASSERT_TRUE(SceneManager::LoadNow("EffectsMusicFirst"));
    Frames(1);
    BgSoundController* holder = BgSoundController::Instance();
    ASSERT_NE(holder, nullptr);
    auto* music = holder->GetComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isMusic);
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->isPlaying());

    SceneManager::LoadScene("EffectsMusicSecond");
    Frames(1);  // the switch happens at the end of this frame
    ASSERT_NE(Engine::Instance().Find("second-scene"), nullptr);
    // The copy is hidden at once and waits for the end of the frame to go.
    GameObject* copy = nullptr;
    // Two roots named Music exist in this frame, the surviving holder and the new scene's copy;
    // comparing addresses tells them apart.
    for (auto& root : Engine::Instance().roots())
        if (root->name == "Music" && root.get() != holder->gameObject()) copy = root.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(copy->destroyed());
    // The Ref empties when its object goes, so it can still be asked after the next frame, when
    // the raw pointer may no longer be used.
    Ref<GameObject> copyRef(copy);
    Frames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(Engine::Instance().FindAll("Music").size(), 1u);
    EXPECT_EQ(BgSoundController::Instance(), holder);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->playCount(), 1);  // never restarted
}

namespace {
class EffectsTutorialTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* root = GameObject::Create("Tutorial");
        panel = GameObject::Create("MsgPanel", root);
        panel->SetActive(false);
        tutorial = root->AddComponent<GameTutorial>();
        tutorial->MsgPanel = panel;
        for (int i = 0; i < 3; ++i) {
            messages.push_back(GameObject::Create("Message" + std::to_string(i), root));
            messages.back()->SetActive(false);
            tutorial->Instruction.emplace_back(messages.back());
        }
        // The tutorial opens in this frame: afterwards message 0 and the panel are on show and x
        // is 1.
        Frames(1);
    }
    // Which messages are on show, as a string like "010".
    std::string Shown() const {
        std::string s;
        for (auto* m : messages) s += m->activeSelf() ? '1' : '0';
        return s;
    }
    GameObject* panel = nullptr;
    GameTutorial* tutorial = nullptr;
    std::vector<GameObject*> messages;
};
}  // namespace

TEST_F(EffectsTutorialTest, EachStepHidesItsMessageAndShowsTheNextThreeSecondsLater) {
    EXPECT_EQ(Shown(), "100");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(tutorial->x, 1);

    // Steps count from 1 and messages from 0, so step 1 answers message 0.
    tutorial->ShowInstruction(2);  // not the step it waits for
    EXPECT_EQ(Shown(), "100");
    EXPECT_EQ(tutorial->x, 1);

    // Stopped first, so that the check below shows the step itself setting the time scale back to
    // 1.
    Time::SetTimeScale(0);
    ASSERT_TRUE(tutorial->CallOperation("ShowInstruction", 1));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Shown(), "000");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(tutorial->nextMsg);
    // The number now matches the awaited step, but nextMsg is false until the message shows, so
    // the call is dropped and x stays at 2.
    tutorial->ShowInstruction(2);  // no message on show yet
    EXPECT_EQ(tutorial->x, 2);
    // 2.9 s and then 0.2 s put the two checks on either side of the 3 s delay.
    Seconds(2.9);
    EXPECT_EQ(Shown(), "000");
    Seconds(0.2);
    EXPECT_EQ(Shown(), "010");
    EXPECT_TRUE(panel->activeSelf());

    tutorial->ShowInstruction(2);
    Seconds(3.1);
    EXPECT_EQ(Shown(), "001");
    tutorial->ShowInstruction(3);  // the last step: nothing follows
    EXPECT_EQ(Shown(), "000");
    // Waits out one more delay to show that nothing brings a message or the panel back.
    Seconds(3.1);
    EXPECT_EQ(Shown(), "000");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(tutorial->nextMsg);
}

using EffectsRotationTest = EngineFixture;

TEST_F(EffectsRotationTest, RotatorTurnsOneAxisAndKeepsTheOthers) {
    struct Case {
        ObjectRotator::Axis axis;
        float speed;
        double seconds;
        Vec3 expected;
    };
    // The turned axis counts from 0, not from its starting angle: X ends at 90 after 1 s at 90
    // degrees a second, not at 10 + 90 = 100. Five seconds give 450, which is kept as 90. An axis
    // value outside the enum turns X.
    const Case cases[] = {
        {ObjectRotator::Axis::X, 90, 1, {90, 20, 30}},
        {ObjectRotator::Axis::Y, 90, 1, {10, 90, 30}},
        {ObjectRotator::Axis::Z, 90, 1, {10, 20, 90}},
        {ObjectRotator::Axis::Y, 90, 5, {10, 90, 30}},    // kept within one turn
        {ObjectRotator::Axis::Z, -90, 1, {10, 20, -90}},  // the remainder keeps the sign
        {static_cast<ObjectRotator::Axis>(7), 90, 1, {90, 20, 30}},
    };
    for (const Case& c : cases) {
        GameObject* obj = GameObject::Create("rotator");
        obj->transform.localEulerAngles = {10, 20, 30};
        auto* rotator = obj->AddComponent<ObjectRotator>();
        rotator->RotateAxis = c.axis;
        rotator->RotarSpeed = c.speed;
        Seconds(c.seconds);
        const Vec3 a = obj->transform.localEulerAngles;
        EXPECT_NEAR(a.x, c.expected.x, 0.01f);
        EXPECT_NEAR(a.y, c.expected.y, 0.01f);
        EXPECT_NEAR(a.z, c.expected.z, 0.01f);
        GameObject::Destroy(obj);
        Frames(1);
    }
}

TEST_F(EffectsRotationTest, FlareTurnsAboutItsOwnAxesInTheNegativeSense) {
    GameObject* flare = GameObject::Create("flare");
    flare->AddComponent<RotateFlareHolder>();
    Frames(1);
    // The angles read back as 0 to 360, so one frame at 30 degrees a second in the negative sense
    // shows as 359.5, not -0.5.
    const Vec3 a = flare->transform.localEulerAngles;
    // After one small step each axis has turned back by its rate times the frame.
    EXPECT_NEAR(a.x, 360 - 30.0f / 60, 0.01f);
    EXPECT_NEAR(a.y, 360 - 60.0f / 60, 0.01f);
    EXPECT_NEAR(a.z, 360 - 12.0f / 60, 0.01f);
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(flare->transform.localEulerAngles, a);
}

using EffectsScrollerTest = EngineFixture;

TEST_F(EffectsScrollerTest, ShownAgainReturnsToTheFirstPositionUnlessThatIsTheOrigin) {
    struct Case {
        Vec3 parentAt, localAt;
        bool movesBack;
    };
    // The origin is meant in world space: 10 + 100 = 110 is returned to, while 10 - 10 = 0 is not,
    // though its local x is -10.
    const Case cases[] = {{{10, 0, 0}, {100, 50, 0}, true}, {{10, 0, 0}, {-10, 0, 0}, false}};
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("holder");
        parent->transform.localPosition = c.parentAt;
        GameObject* content = GameObject::Create("content", parent);
        content->transform.localPosition = c.localAt;
        content->AddComponent<ScrollerManager>();
        const Vec3 first = content->transform.position();
        Frames(1);

        content->transform.SetPosition({400, -300, 0});  // the player scrolled
        // Hiding and showing triggers the return, which is done by the time SetActive comes back:
        // no frame runs before the check.
        content->SetActive(false);
        content->SetActive(true);
        EXPECT_EQ(content->transform.position(), c.movesBack ? first : Vec3(400, -300, 0));
        GameObject::Destroy(parent);
        Frames(1);
    }
}
