#include "platform/Time.h"
#include "platform/Tweens.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

using TweenTest = EngineFixture;

TEST_F(TweenTest, ReachesExactTargetAtItsDurationAndCallsBackOnce) {
    GameObject* o = GameObject::Create("o");
    auto* image = o->AddComponent<Image>();
    image->fillAmount = 0;
    int moved = 0, filled = 0;
    Tweens::MoveLocal(o, {-400, -50, 500}, 0.5f, Ease::Default, [&] { ++moved; });
    Tweens::FillAmount(image, 1, 2, Ease::Linear, [&] { ++filled; });
    Frames(29);
    EXPECT_EQ(moved, 0);
    EXPECT_NE(o->transform.localPosition, (Vec3{-400, -50, 500}));
    Frames(1);
    EXPECT_EQ(o->transform.localPosition, (Vec3{-400, -50, 500}));
    EXPECT_EQ(moved, 1);
    EXPECT_NEAR(image->fillAmount, 0.25f, 1e-4);  // linear: a quarter of the way at 0.5 of 2 s
    Frames(90);
    EXPECT_EQ(image->fillAmount, 1.0f);
    EXPECT_EQ(filled, 1);
    Frames(60);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(filled, 1);
}

TEST_F(TweenTest, DefaultEaseIsAheadOfLinearMidway) {
    EXPECT_FLOAT_EQ(Tweens::Evaluate(Ease::Linear, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Tweens::Evaluate(Ease::Default, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Tweens::Evaluate(Ease::Default, 1.0f), 1.0f);
}

TEST_F(TweenTest, DiesQuietlyWithItsTarget) {
    GameObject* o = GameObject::Create("o");
    int called = 0;
    Tweens::MoveLocalX(o, 100, 1, Ease::Linear, [&] { ++called; });
    Frames(10);
    GameObject::Destroy(o);
    Frames(120);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, StopsAtTimeScaleZero) {
    GameObject* o = GameObject::Create("o");
    Tweens::MoveLocalX(o, 100, 1, Ease::Linear);
    Time::SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(o->transform.localPosition.x, 0);
    Time::SetTimeScale(1);
    Frames(60);
    EXPECT_EQ(o->transform.localPosition.x, 100);
}
