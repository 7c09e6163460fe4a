#include "platform/core/Behaviour.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/core/Tweens.h"
#include "platform/io/Assets.h"
#include "platform/services/SoundBank.h"
#include "support/EngineFixture.h"

namespace {
struct Busy : Behaviour {
    Routine Forever() {
        for (;;) co_await NextFrame();
    }
    // A last fade started on the way out, as a scene's outro might.
    void OnDestroy() override {
        Tweens::Value(this, 0, 1, 5, [](float) {});
    }
};
}  // namespace

using EngineContextTest = EngineFixture;

// A reset engine is a fresh one: nothing started, set or pressed in the old one reaches it.
TEST_F(EngineContextTest, AResetEngineSharesNothingWithTheOldOne) {
    auto* busy = GameObject::Create("busy")->AddComponent<Busy>();
    RoutineId routine = busy->StartCoroutine(busy->Forever());
    busy->Invoke("Missing", 30);
    Tweens::MoveLocal(busy->gameObject(), {1, 2, 3}, 10);
    Time::SetTimeScale(0.5f);
    Input::SetMultiTouchEnabled(false);
    Input::Queue({Input::PointerEvent::Kind::Down, {10, 10}});
    Frames(3);
    ASSERT_TRUE(Scheduler::IsRunning(routine));
    ASSERT_TRUE(Input::GetMouseButton(0));
    ASSERT_EQ(Tweens::Count(), 1u);

    Engine::Reset();

    EXPECT_FALSE(Scheduler::IsRunning(routine));
    EXPECT_EQ(Scheduler::RunningCount(), 0u);
    EXPECT_EQ(Scheduler::SecondsUntilDue(), Time::kNever);
    EXPECT_EQ(Tweens::Count(), 0u) << "a tween from the old engine's teardown outlived it";
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeAsDouble(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::multiTouchEnabled());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    EXPECT_TRUE(Engine::Instance().roots().empty());

    // And the fresh one runs as the first did.
    Frames(2);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_NEAR(Time::timeAsDouble(), 2 * kStep, 1e-9);
}

// Pictures and sounds loaded by one engine are not handed to the next: a fresh
// engine starts with empty caches, even while something still holds the old ones.
TEST_F(EngineContextTest, AFreshEngineStartsWithEmptyAssetCaches) {
    SpritePtr sprite = Assets::LoadSprite("art/levels/sunhat.svg");
    AudioClipPtr tick = SoundBank::Get("tick");
    ASSERT_EQ(Assets::CachedSpriteCount(), 1u);
    ASSERT_EQ(Assets::LoadSprite("art/levels/sunhat.svg").get(), sprite.get());
    ASSERT_EQ(SoundBank::Get("tick").get(), tick.get());

    Engine::Reset();

    EXPECT_EQ(Assets::CachedSpriteCount(), 0u);
    EXPECT_NE(Assets::LoadSprite("art/levels/sunhat.svg").get(), sprite.get());
    EXPECT_NE(SoundBank::Get("tick").get(), tick.get());
}
