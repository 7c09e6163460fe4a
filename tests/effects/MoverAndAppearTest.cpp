/*
 * Checks, at 60 frames a second, how Mover carries position, scale and turn to a target and how
 * PanelAppear pops a panel in. Mover follows game time, so a time scale of 0 holds a move where it
 * is, while the pop follows real time and ends even in a paused game. The appear fixture gives the
 * panel its own look before adding the component, since that look is where the pop has to end.
 */
#include <gtest/gtest.h>

#include "effects/Mover.h"
#include "effects/PanelAppear.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

using EffectsMoverTest = EngineFixture;

TEST_F(EffectsMoverTest, MovesLinearlyAndStandsExactlyOnTargetAtItsDuration) {
    GameObject* card = GameObject::Create("card");
    card->transform.localPosition = {-300, 100, 0};
    auto* mover = card->AddComponent<Mover>();
    mover->MoveTo({300, 100, 0}, 0.5f);
    mover->ScaleTo({2, 2, 1}, 0.5f);
    mover->RotateTo(90, 0.5f);
    EXPECT_TRUE(mover->moving());
    Frames(15);
    EXPECT_NEAR(card->transform.localPosition.x, 0, 0.01f);  // linear: half way at half time
    EXPECT_NEAR(card->transform.localScale.x, 1.5f, 1e-4f);
    EXPECT_NEAR(card->transform.localEulerAngles.z, 45, 0.01f);
    // The end is compared exactly: 30 steps of 1/60 s must leave no rounding error in the final
    // place.
    Frames(15);
    EXPECT_EQ(card->transform.localPosition, Vec3(300, 100, 0));
    EXPECT_EQ(card->transform.localScale, Vec3(2, 2, 1));
    EXPECT_EQ(card->transform.localEulerAngles.z, 90);
    EXPECT_FALSE(mover->moving());
}

TEST_F(EffectsMoverTest, NewMoveReplacesTheRunningOneAndGameTimeDrivesIt) {
    GameObject* card = GameObject::Create("card");
    auto* mover = card->AddComponent<Mover>();
    mover->MoveTo({600, 0, 0}, 1.0f);
    Frames(30);
    // The new move starts from x 300, half way along the first, and the pause comes before its
    // first frame.
    mover->MoveTo({0, 200, 0}, 0.5f);
    Time::SetTimeScale(0);
    Frames(30);
    const Vec3 paused = card->transform.localPosition;
    EXPECT_NEAR(paused.x, 300, 0.01f);
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(card->transform.localPosition, Vec3(0, 200, 0));
    Frames(30);
    EXPECT_EQ(card->transform.localPosition, Vec3(0, 200, 0));  // the first move is gone for good

    // A duration of 0 puts the card on the target inside the call, with no frame between.
    mover->MoveTo({5, 5, 0}, 0);
    EXPECT_EQ(card->transform.localPosition, Vec3(5, 5, 0));
}

namespace {
class EffectsAppearTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Like a scene builder: the panel wakes with the scale it was given.
        Engine::Instance().BeginBuild();
        panel = GameObject::Create("Panel");
        panel->transform.localScale = {2, 2, 1};
        image = GameObject::Create("Frame", panel)->AddComponent<Image>();
        image->color.a = 0.8f;
        appear = panel->AddComponent<PanelAppear>();
        Engine::Instance().EndBuild();
    }
    GameObject* panel = nullptr;
    Image* image = nullptr;
    PanelAppear* appear = nullptr;
};
}  // namespace

TEST_F(EffectsAppearTest, GrowsAndFadesInOnRealTimeWhilePaused) {
    // The pop starts at 0.6 of the panel's own scale, 2 x 0.6 = 1.2, before a frame has run since
    // the build.
    EXPECT_EQ(panel->transform.localScale, Vec3(1.2f, 1.2f, 1));
    EXPECT_EQ(image->color.a, 0);
    Time::SetTimeScale(0);
    Frames(8);
    EXPECT_GT(panel->transform.localScale.x, 1.2f);
    EXPECT_LT(panel->transform.localScale.x, 2.0f);
    EXPECT_GT(image->color.a, 0);
    Frames(8);  // past 0.25 s of real time
    EXPECT_FALSE(appear->playing());
    EXPECT_EQ(panel->transform.localScale, Vec3(2, 2, 1));
    EXPECT_EQ(image->color.a, 0.8f);
}

TEST_F(EffectsAppearTest, HiddenMidwayOrShownAgainKeepsThePanelsOwnLook) {
    // Several rounds, because a half-grown scale taken for the panel's own at one showing would
    // carry over into the next.
    for (int round = 0; round < 3; ++round) {
        Frames(5);
        panel->SetActive(false);  // hidden in mid-pop
        EXPECT_EQ(panel->transform.localScale, Vec3(2, 2, 1));
        EXPECT_EQ(image->color.a, 0.8f);
        panel->SetActive(true);
        EXPECT_TRUE(appear->playing());
        EXPECT_EQ(panel->transform.localScale, Vec3(1.2f, 1.2f, 1));
    }
    Seconds(0.5);
    EXPECT_EQ(panel->transform.localScale, Vec3(2, 2, 1));
    EXPECT_EQ(image->color.a, 0.8f);
}
