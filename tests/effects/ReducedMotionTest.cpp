#include "effects/ReducedMotionSwitch.h"

#include "platform/core/Motion.h"
#include "platform/draw/DrawList.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Particles.h"
#include "platform/ui/Shine.h"
#include "state/PrefKeys.h"
#include "support/EngineFixture.h"

namespace {
class ReducedMotionTest : public EngineFixture {
protected:
    void TearDown() override {
        Motion::SetSystemPrefersReduced(false);  // the device's wish, not the run's
        EngineFixture::TearDown();
    }
    // What the shine of a lit picture draws this frame.
    static size_t ShineDraws(Shine* shine, float* alpha = nullptr) {
        DrawList list;
        shine->Draw(list, Layout::BoxOf(shine->gameObject()), nullptr);
        if (alpha && !list.commands().empty()) *alpha = list.commands().front().color.a;
        return list.commands().size();
    }
};
}  // namespace

TEST_F(ReducedMotionTest, FollowsTheSystemUntilThePlayerSetsItThenKeepsTheChoice) {
    EXPECT_FALSE(ReducedMotionSwitch::Saved());  // the desktop has no wish of its own
    Motion::SetSystemPrefersReduced(true);       // as a browser with prefers-reduced-motion says
    EXPECT_TRUE(ReducedMotionSwitch::Saved());
    ReducedMotionSwitch::ApplySaved();
    EXPECT_TRUE(Motion::Reduced());

    GameObject* row = GameObject::Create("ReducedMotionRow", nullptr);
    auto* setting = row->AddComponent<ReducedMotionSwitch>();
    setting->SwitchReducedMotion();
    EXPECT_FALSE(Motion::Reduced());
    // Kept in the preferences: the next start has the player's choice over the system's.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kReducedMotion, -1), 0);
    Motion::SetReduced(true);
    ReducedMotionSwitch::ApplySaved();
    EXPECT_FALSE(Motion::Reduced());
    setting->SwitchReducedMotion();
    PlayerPrefs::Reload();
    EXPECT_TRUE(ReducedMotionSwitch::Saved());
}

TEST_F(ReducedMotionTest, ParticlesAndTheShineGiveWayToAShortFade) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full motion");
        Motion::SetReduced(reduced);
        GameObject* picture = GameObject::Create("Worn", nullptr);
        picture->transform.size = {400, 400};
        picture->AddComponent<Image>()->sprite = Sprite::Solid("worn", 400, 400, Color(1, 0, 0));
        auto* shine = picture->AddComponent<Shine>();
        shine->SetEnabled(false);
        auto* sparkles = GameObject::Create("Sparkles", nullptr)->AddComponent<ParticleSystem>();

        sparkles->Play();
        shine->SetEnabled(true);  // as a pick lights the worn item
        Frames(6);
        float alpha = 0;
        size_t draws = ShineDraws(shine, &alpha);
        if (!reduced) {
            EXPECT_GT(sparkles->aliveCount(), 0u);
            EXPECT_GT(draws, 1u);  // the band's strips
            continue;
        }
        EXPECT_EQ(sparkles->aliveCount(), 0u);
        EXPECT_GT(sparkles->glow(), 0.0f);
        EXPECT_LT(sparkles->glow(), 1.0f);
        EXPECT_EQ(draws, 1u);  // the lit picture as a whole, not a moving band
        EXPECT_LT(alpha, shine->color.a);
        Seconds(Motion::kFadeSeconds);
        EXPECT_EQ(sparkles->glow(), 0.0f);
        EXPECT_EQ(ShineDraws(shine), 0u);
        EXPECT_EQ(sparkles->aliveCount(), 0u);
    }
}
