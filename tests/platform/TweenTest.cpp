/*
 * Starts tweens on objects, steps a known number of frames and checks values, callbacks and how
 * many tweens are left. The frame counts work out at 60 to a second of game time, so a 0.5 second
 * tween ends on its 30th frame. Much of the code is about ownership: a tween belongs to an object
 * and ends with it, and a new tween of the same property takes the place of the old one.
 */
#include <functional>

#include "platform/core/Time.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

using TweenTest = EngineFixture;

TEST_F(TweenTest, ReachesExactTargetAtItsDurationAndCallsBackOnce) {
    GameObject* o = GameObject::Create("o");
    auto* image = o->AddComponent<Image>();
    // Sets the start of the fill, so that a quarter of the way to 1 reads as 0.25.
    image->fillAmount = 0;
    int moved = 0, filled = 0;
    Tweens::MoveLocal(o, {-400, -50, 500}, 0.5f, Ease::Default, [&] { ++moved; });
    Tweens::FillAmount(image, 1, 2, Ease::Linear, [&] { ++filled; });
    // One frame short of the move's 30: it must be neither at its target nor have called back.
    Frames(29);
    EXPECT_EQ(moved, 0);
    EXPECT_NE(o->transform.localPosition, (Vec3{-400, -50, 500}));
    Frames(1);
    EXPECT_EQ(o->transform.localPosition, (Vec3{-400, -50, 500}));
    EXPECT_EQ(moved, 1);
    EXPECT_NEAR(image->fillAmount, 0.25f, 1e-4);  // linear: a quarter of the way at 0.5 of 2 s
    // 30 + 90 = 120 frames, the full 2 seconds of the fill.
    Frames(90);
    EXPECT_EQ(image->fillAmount, 1.0f);
    EXPECT_EQ(filled, 1);
    // Another second with both tweens over, to catch a callback that runs twice.
    Frames(60);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(filled, 1);
}

TEST_F(TweenTest, DefaultEaseIsAheadOfLinearMidway) {
    EXPECT_FLOAT_EQ(Tweens::Evaluate(Ease::Linear, 0.5f), 0.5f);
    // 0.75 is 1 - 0.5 * 0.5, the value a quadratic ease-out has half-way.
    EXPECT_FLOAT_EQ(Tweens::Evaluate(Ease::Default, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Tweens::Evaluate(Ease::Default, 1.0f), 1.0f);
}

TEST_F(TweenTest, DiesQuietlyWithItsTarget) {
    GameObject* o = GameObject::Create("o");
    int called = 0;
    Tweens::MoveLocalX(o, 100, 1, Ease::Linear, [&] { ++called; });
    Frames(10);
    // Destroyed after 10 of the tween's 60 frames; a tween that lived on would write to an object
    // that is gone.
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
    // Exactly the tween's one second: the 120 frames at scale zero must count for nothing, neither
    // used up nor caught up on.
    Frames(60);
    EXPECT_EQ(o->transform.localPosition.x, 100);
}

// What a second tween, started half-way through a one-second linear move of
// `o`'s position to (100, 200, 0), does to that move. Position is one property:
// MoveLocalX moves part of it, so it replaces a whole move, and the other way round.
struct ReplaceCase {
    const char* second;
    // Starts the second tween on whichever target the case is about, and must pass `done` on to
    // it, as the test expects that callback to run once.
    std::function<void(GameObject* o, GameObject* other, Image* bar, Tweens::Callback done)> start;
    Vec3 position;        // where `o` ends
    bool firstCompletes;  // the first move's callback runs
};

TEST_F(TweenTest, ANewMoveOfTheSamePropertyOfTheSameObjectReplacesTheEarlierOne) {
    const ReplaceCase cases[] = {
        {"MoveLocal of the same object",
         [](GameObject* o, GameObject*, Image*, Tweens::Callback done) {
             Tweens::MoveLocal(o, {-10, -20, 0}, 0.25f, Ease::Linear, done);
         },
         {-10, -20, 0},
         false},
        {"MoveLocalX of the same object",
         [](GameObject* o, GameObject*, Image*, Tweens::Callback done) {
             // The first move has brought `o` to (50, 100, 0) by now. This one takes x from 50 to
             // -10, and y keeps its 100.
             Tweens::MoveLocalX(o, -10, 0.25f, Ease::Linear, done);
         },
         {-10, 100, 0},
         false},  // y stays where the replaced move left it
        {"MoveLocal of another object",
         [](GameObject*, GameObject* other, Image*, Tweens::Callback done) {
             Tweens::MoveLocal(other, {-10, -20, 0}, 0.25f, Ease::Linear, done);
         },
         {100, 200, 0},
         true},
        {"ScaleLocal of the same object",
         [](GameObject* o, GameObject*, Image*, Tweens::Callback done) {
             // Scale is a property of its own, so the move goes on to its end beside it.
             Tweens::ScaleLocal(o, {2, 2, 1}, 0.25f, Ease::Linear, done);
         },
         {100, 200, 0},
         true},
        {"FillAmount of another object",
         [](GameObject*, GameObject*, Image* bar, Tweens::Callback done) {
             Tweens::FillAmount(bar, 1, 0.25f, Ease::Linear, done);
         },
         {100, 200, 0},
         true},
        {"Value owned by the same object",  // an arbitrary value names no property
         [](GameObject* o, GameObject*, Image*, Tweens::Callback done) {
             Tweens::Value(
                 o, 0, 1, 0.25f, [](float) {}, Ease::Linear, done);
         },
         {100, 200, 0},
         true},
    };
    for (const auto& t : cases) {
        Engine::Reset();
        GameObject* o = GameObject::Create("o");
        GameObject* other = GameObject::Create("other");
        Image* bar = GameObject::Create("bar")->AddComponent<Image>();
        int first = 0, second = 0;
        Tweens::MoveLocal(o, {100, 200, 0}, 1, Ease::Linear, [&] { ++first; });
        // Half of the first move's 60 frames.
        Frames(30);
        t.start(o, other, bar, [&] { ++second; });
        // Enough for either outcome: the second tween needs 15 frames, and the first, if it is
        // still running, 30.
        Frames(60);
        EXPECT_EQ(o->transform.localPosition, t.position) << t.second;
        EXPECT_EQ(first, t.firstCompletes ? 1 : 0) << t.second;
        EXPECT_EQ(second, 1) << t.second;
        // A replaced tween has to leave the list as well, not just stop moving its object.
        EXPECT_EQ(Tweens::Count(), 0u) << t.second;
    }
}

TEST_F(TweenTest, AMoveStartedByTheCompletionOfTheSameObjectsMoveRuns) {
    GameObject* o = GameObject::Create("o");
    int landed = 0;
    // The inner move starts from inside the outer one's callback, on the same object and property.
    // It must neither be dropped along with the finished move nor be taken for one that is still
    // running.
    Tweens::MoveLocalX(o, 100, 0.5f, Ease::Linear,
                       [&] { Tweens::MoveLocalX(o, -100, 0.5f, Ease::Linear, [&] { ++landed; }); });
    // Two moves of 30 frames each, and one frame to spare for the handover.
    Frames(61);
    EXPECT_EQ(o->transform.localPosition.x, -100);
    EXPECT_EQ(landed, 1);
}

TEST_F(TweenTest, ASecondFillOfTheSameBarReplacesTheFirst) {
    auto* bar = GameObject::Create("bar")->AddComponent<Image>();
    bar->fillAmount = 0;
    int filled = 0;
    Tweens::FillAmount(bar, 1, 2, Ease::Linear, [&] { ++filled; });
    Frames(30);
    // Adding 10 rather than 1 tells the outcomes apart: 10 means only this callback ran, 1 only
    // the first, 11 both.
    Tweens::FillAmount(bar, 0, 0.5f, Ease::Linear, [&] { filled += 10; });
    // 180 frames in all, well past the 120 the first fill would have needed, so a survivor would
    // have pushed the bar back up to 1 and called back.
    Frames(150);
    EXPECT_EQ(bar->fillAmount, 0);
    EXPECT_EQ(filled, 10);
}
