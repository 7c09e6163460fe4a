#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "effects/ModelIdle.h"
#include "platform/core/Motion.h"
#include "platform/core/Time.h"
#include "platform/ui/Shine.h"
#include "support/EngineFixture.h"

namespace {
constexpr float kSolesY = -806;
constexpr Vec3 kRestPosition{0, 155, 0};
constexpr Vec3 kRestScale{0.89f, 0.89f, 1};

// A model as the stage builds her: a character holding a scaled body with brows,
// lids and a skirt, and a marker where her soles are.
class ModelIdleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* character = GameObject::Create("Character");
        body = GameObject::Create("Model", character);
        body->transform.localPosition = kRestPosition;
        body->transform.localScale = kRestScale;
        brows = GameObject::Create("Brows", body);
        lids = GameObject::Create("Lids", body);
        lids->SetActive(false);
        skirt = GameObject::Create("Skirt", body);
        soles = GameObject::Create("Soles", body);
        soles->transform.localPosition = {0, kSolesY, 0};
        idle = character->AddComponent<ModelIdle>();
        idle->body = body;
        idle->solesY = kSolesY;
        idle->brows = brows;
        idle->lids = lids;
        idle->sway.emplace_back(skirt);
    }

    // The spans of game time (first and last frame, in frames) during which the lids are closed.
    std::vector<std::pair<int, int>> BlinksOver(int frames) {
        std::vector<std::pair<int, int>> blinks;
        for (int f = 1; f <= frames; ++f) {
            Frames(1);
            if (!lids->activeSelf()) continue;
            if (blinks.empty() || blinks.back().second != f - 1) blinks.emplace_back(f, f);
            else blinks.back().second = f;
        }
        return blinks;
    }
    void ExpectAtRest() {
        EXPECT_EQ(body->transform.localPosition, kRestPosition);
        EXPECT_EQ(body->transform.localScale, kRestScale);
        EXPECT_EQ(body->transform.localEulerAngles.z, 0);
        EXPECT_EQ(brows->transform.localPosition, Vec3());
        EXPECT_EQ(skirt->transform.localEulerAngles.z, 0);
        EXPECT_FALSE(lids->activeSelf());
    }

    GameObject* body = nullptr;
    GameObject* brows = nullptr;
    GameObject* lids = nullptr;
    GameObject* skirt = nullptr;
    GameObject* soles = nullptr;
    ModelIdle* idle = nullptr;
};
}  // namespace

// Every 3.6 s of game time the lids close for 0.15 s (from 3.45 s: frames 207 to 215), and a
// paused game holds her eyes open.
TEST_F(ModelIdleTest, SheBlinksOnHerPeriodInGameTime) {
    auto blinks = BlinksOver(60 * 11);
    const std::vector<std::pair<int, int>> expected = {{207, 215}, {423, 431}, {639, 647}};
    EXPECT_EQ(blinks, expected);

    Time::SetTimeScale(0);
    EXPECT_TRUE(BlinksOver(60 * 8).empty());
    Time::SetTimeScale(1);
}

TEST_F(ModelIdleTest, SheBreathesAndHerSkirtSwaysWithHerSolesStill) {
    Vec3 soleAt = soles->transform.position();
    float tallest = 0, shortest = 10, swingLeft = 0, swingRight = 0;
    for (int f = 0; f < 60 * 5; ++f) {
        Frames(1);
        tallest = std::max(tallest, body->transform.localScale.y);
        shortest = std::min(shortest, body->transform.localScale.y);
        swingLeft = std::max(swingLeft, skirt->transform.localEulerAngles.z);
        swingRight = std::min(swingRight, skirt->transform.localEulerAngles.z);
        ASSERT_NEAR(soles->transform.position().x, soleAt.x, 0.01f) << f;
        ASSERT_NEAR(soles->transform.position().y, soleAt.y, 0.01f) << f;
    }
    EXPECT_GT(tallest - shortest, 0.89f * 0.0075f);  // under 1 % taller and back: a breath
    EXPECT_LT(tallest - shortest, 0.89f * 0.0085f);
    EXPECT_GT(swingLeft, 0.5f);
    EXPECT_LT(swingRight, -0.5f);
}

// An item worn turns her for 0.8 s (narrower, brows up), then she stands as before.
TEST_F(ModelIdleTest, AnItemWornTurnsHerForAMoment) {
    Seconds(1);
    idle->CallOperation("Worn", {});
    Seconds(0.4);
    EXPECT_EQ(idle->pose(), ModelIdle::Pose::Wearing);
    EXPECT_LT(body->transform.localScale.x, kRestScale.x * 0.94f);
    EXPECT_NEAR(brows->transform.localPosition.y, ModelIdle::kBrowLift, 0.05f);
    Seconds(0.45);
    EXPECT_EQ(idle->pose(), ModelIdle::Pose::Rest);
    EXPECT_GT(body->transform.localScale.x, kRestScale.x * 0.99f);
    EXPECT_EQ(brows->transform.localPosition, Vec3());
}

// The winner leans into her pose in half a second and holds it, her soles where they stood;
// an item worn then does not break it.
TEST_F(ModelIdleTest, TheWinnerTakesHerPoseAndHoldsIt) {
    Seconds(2);
    Vec3 soleAt = soles->transform.position();
    idle->CallOperation("Win", {});
    Seconds(0.5);
    idle->Worn();
    for (int f = 0; f < 60 * 6; ++f) {
        Frames(1);
        ASSERT_EQ(idle->pose(), ModelIdle::Pose::Winner);
        ASSERT_FLOAT_EQ(body->transform.localEulerAngles.z, 2.5f) << f;
        ASSERT_FLOAT_EQ(brows->transform.localPosition.y, ModelIdle::kBrowLift) << f;
        ASSERT_NEAR(soles->transform.position().x, soleAt.x, 0.01f) << f;
        ASSERT_NEAR(soles->transform.position().y, soleAt.y, 0.01f) << f;
    }
}

// A layer just worn shines: it holds still while its glint sweeps, then eases back into the sway.
TEST_F(ModelIdleTest, ALayerHoldsStillWhileItShines) {
    auto* shine = skirt->AddComponent<Shine>();
    shine->SetEnabled(false);
    Seconds(1);
    ASSERT_NE(skirt->transform.localEulerAngles.z, 0);
    shine->SetEnabled(true);  // as the item is worn
    for (int f = 0; f < 60; ++f) {
        Frames(1);
        ASSERT_EQ(skirt->transform.localEulerAngles.z, 0) << f;
    }
    shine->SetEnabled(false);
    Frames(6);
    float easing = std::abs(skirt->transform.localEulerAngles.z);
    EXPECT_GT(easing, 0);
    Seconds(0.5);
    // Back to the whole sway: as far out as the other half of the swing.
    float swaying = 0;
    for (int f = 0; f < 60 * 4; ++f) Frames(1), swaying = std::max(swaying, skirt->transform.localEulerAngles.z);
    EXPECT_GT(swaying, 0.55f);
}

// Her pictures are taken at rest whatever the motion is doing: mid-blink, mid-turn, posed.
TEST_F(ModelIdleTest, RestIsExactWhateverTheMotion) {
    const struct {
        const char* when;
        double seconds;
        const char* operation;
    } cases[] = {{"mid-blink", 3.5, nullptr}, {"mid-turn", 1.0, "Worn"}, {"posed", 2.0, "Win"}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.when);
        Frames(1);
        if (t.operation) idle->CallOperation(t.operation, {});
        Seconds(t.seconds);
        ModelIdle::ShowRestOf(*idle->gameObject());
        ExpectAtRest();
    }
}

// The one switch (reduced motion): she stands exactly at rest and never blinks.
TEST_F(ModelIdleTest, WithMotionOffSheStandsAtRest) {
    Seconds(1);
    Motion::SetReduced(true);
    idle->Worn();
    for (int f = 0; f < 60 * 8; ++f) {
        Frames(1);
        ExpectAtRest();
        if (HasFailure()) return;
    }
}
