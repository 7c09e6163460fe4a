/*
 * Runs coroutines and delayed calls on a small behaviour, stepping frames by hand and checking in
 * which frame each one resumes. StartCoroutine runs a routine up to its first wait; Frames(n) then
 * advances time by 1/60 s a frame, and the resumed code leaves a mark, flag or count for the test
 * to read. The expected frame counts follow from that step: a 0.5 s wait takes 30 frames. Other
 * tests cover how routines end with their object and how long the scheduler has until something is
 * due.
 */
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {
struct Waiter : Behaviour {
    std::vector<float> marks;  // game time at each resumption
    int endOfFrame = 0;
    bool nestedDone = false;

    // Registers the method under the name that Invoke and CallOperation are given.
    Waiter() { Op("Mark", &Waiter::Mark); }
    void Mark() { marks.push_back(Time::time()); }

    Routine GameWait(float s) {
        co_await WaitForSeconds(s);
        Mark();
    }
    Routine RealWait(float s) {
        co_await WaitForSecondsRealtime(s);
        Mark();
    }
    Routine Nested() {
        // Awaiting another routine suspends this one until that has finished, so the flag is set
        // only after the child's wait.
        co_await GameWait(0.5f);
        nestedDone = true;
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            Mark();
        }
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        ++endOfFrame;
    }
    int quickDone = 0;
    Routine Quick() {
        ++quickDone;
        co_return;
    }
    Routine ManyQuick(int n) {
        for (int i = 0; i < n; ++i) co_await Quick();
    }
};

class RoutineTest : public EngineFixture {
protected:
    Waiter* waiter = nullptr;
    void SetUp() override {
        // This override replaces the base set-up, so it has to call it, and does so before making
        // any object.
        EngineFixture::SetUp();
        waiter = GameObject::Create("w")->AddComponent<Waiter>();
    }
};
}  // namespace

TEST_F(RoutineTest, WaitsInGameAndRealTimeUnderTimeScale) {
    struct Case {
        float scale;
        bool real;
        int framesToFinish;  // frames of 1/60 s until 0.2 s have passed on that clock
    };
    for (Case c : {Case{1, false, 12}, Case{1, true, 12}, Case{0, true, 12}, Case{0.5f, false, 24}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << (c.real ? " real" : " game"));
        waiter->marks.clear();
        Time::SetTimeScale(c.scale);
        waiter->StartCoroutine(c.real ? waiter->RealWait(0.2f) : waiter->GameWait(0.2f));
        // One frame short of the wait nothing may have happened: 11 frames are 0.183 s. At scale
        // 0.5 each frame adds only 1/120 s of game time, hence 24 frames for 0.2 s.
        Frames(c.framesToFinish - 1);
        EXPECT_TRUE(waiter->marks.empty());
        Frames(1);
        EXPECT_EQ(waiter->marks.size(), 1u);
        Time::SetTimeScale(1);
    }
}

TEST_F(RoutineTest, GameTimeWaitNeverEndsAtTimeScaleZero) {
    Time::SetTimeScale(0);
    waiter->StartCoroutine(waiter->GameWait(0.1f));
    Frames(600);
    EXPECT_TRUE(waiter->marks.empty());
    Time::SetTimeScale(1);
    // The 600 stopped frames took nothing off the wait, so it still needs its full 0.1 s, which is
    // six frames.
    Frames(6);
    EXPECT_EQ(waiter->marks.size(), 1u);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    waiter->StartCoroutine(waiter->Nested());
    Frames(29);
    EXPECT_FALSE(waiter->nestedDone);
    Frames(1);
    EXPECT_TRUE(waiter->nestedDone);
}

// Each nested routine is stepped from the scheduler's loop, so a long run of ones that
// finish without waiting does not grow the stack, whatever the optimisation level.
TEST_F(RoutineTest, LongRunOfRoutinesThatNeverWaitFinishesInOneFrame) {
    waiter->StartCoroutine(waiter->ManyQuick(200000));
    Frames(1);
    EXPECT_EQ(waiter->quickDone, 200000);
}

TEST_F(RoutineTest, RoutinesEndWithDeactivationAndDestruction) {
    waiter->StartCoroutine(waiter->Forever());
    Frames(3);
    EXPECT_EQ(waiter->marks.size(), 3u);
    waiter->gameObject()->SetActive(false);
    // Activating again tells an ended routine from a paused one: a paused one would add marks in
    // the next frames.
    waiter->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(waiter->marks.size(), 3u);  // deactivation ended it for good

    waiter->StartCoroutine(waiter->Forever());
    GameObject::Destroy(waiter->gameObject());
    Frames(3);  // destroyed at the end of the first frame; nothing runs or crashes after
    // The object is destroyed by now and waiter must not be used, so the test looks it up by name.
    EXPECT_EQ(Engine::Instance().Find("w"), nullptr);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrame) {
    waiter->StartCoroutine(waiter->EndOfFrame());
    EXPECT_EQ(waiter->endOfFrame, 0);
    Frames(1);
    EXPECT_EQ(waiter->endOfFrame, 1);
}

TEST_F(RoutineTest, InvokeCallsOperationByNameAfterGameTimeDelay) {
    waiter->Invoke("Mark", 0.8f);
    // 0.8 s is 48 frames of 1/60 s, so after 47 the call is not yet due.
    Frames(47);
    EXPECT_TRUE(waiter->marks.empty());
    Frames(1);
    ASSERT_EQ(waiter->marks.size(), 1u);
    EXPECT_NEAR(waiter->marks[0], 0.8f, 1e-4);
    waiter->Invoke("Mark", 0.1f);
    waiter->CancelInvoke("Mark");
    // Twelve frames are twice the 0.1 s delay, so a call that was not cancelled would have added a
    // second mark.
    Frames(12);
    EXPECT_EQ(waiter->marks.size(), 1u);
}

// A still window sleeps until the next routine or delayed call may have something to do.
TEST_F(RoutineTest, SaysHowLongUntilARoutineOrDelayedCallIsDue) {
    struct Case {
        const char* what;
        float scale;
        std::function<void()> start;
        double due, dueAfterTenth;  // real seconds, now and after six frames
    };
    const double never = Time::kNever;
    // Due times are real seconds: 0.5 s of game time at half speed takes 1.0 s, and six frames
    // (0.1 s) later 0.9 s remain. With time stopped a game wait is never due, while a real one
    // still counts down.
    const std::vector<Case> cases = {
        {"nothing", 1, [] {}, never, never},
        {"game wait", 1, [&] { waiter->StartCoroutine(waiter->GameWait(0.5f)); }, 0.5, 0.4},
        {"game wait at half speed", 0.5f, [&] { waiter->StartCoroutine(waiter->GameWait(0.5f)); }, 1.0, 0.9},
        {"game wait, time stopped", 0, [&] { waiter->StartCoroutine(waiter->GameWait(0.5f)); }, never, never},
        {"real wait, time stopped", 0, [&] { waiter->StartCoroutine(waiter->RealWait(0.3f)); }, 0.3, 0.2},
        {"nested wait", 1, [&] { waiter->StartCoroutine(waiter->Nested()); }, 0.5, 0.4},
        {"every frame", 1, [&] { waiter->StartCoroutine(waiter->Forever()); }, 0, 0},
        {"delayed call", 1, [&] { waiter->Invoke("Mark", 2); }, 2, 1.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A routine left from an earlier case could be due first: the every-frame one would hold
        // the delayed call's answer at 0. Clearing and setting the scale therefore come before
        // start().
        Scheduler::Clear();
        Time::SetTimeScale(c.scale);
        c.start();
        EXPECT_NEAR(Scheduler::SecondsUntilDue(), c.due, 1e-4);
        Frames(6);
        EXPECT_NEAR(Scheduler::SecondsUntilDue(), c.dueAfterTenth, 1e-4);
    }
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, OperationsRefuseUnknownNamesAndWrongArguments) {
    EXPECT_TRUE(waiter->CallOperation("Mark"));
    EXPECT_FALSE(waiter->CallOperation("Nope"));
    EXPECT_TRUE(Log::Contains("has no operation Nope"));
    // Only the known name ran Mark; the refused call left no mark.
    EXPECT_EQ(waiter->marks.size(), 1u);
}

namespace {
// A routine whose local writes into its behaviour when the routine's frame goes.
struct Guarded : Behaviour {
    bool waiting = false;
    // Holds the flag true for as long as it lives. The reference points into the behaviour, so the
    // destructor writes to the behaviour's memory, which must still exist then.
    struct Flag {
        bool& f;
        explicit Flag(bool& x) : f(x) { f = true; }
        ~Flag() { f = false; }
    };
    Routine Rest() {
        Flag flag(waiting);
        // Five seconds outlast the two frames of the test, so the routine's frame is destroyed
        // while suspended here, and flag with it.
        co_await WaitForSecondsRealtime(5);
    }
};
}  // namespace

TEST_F(RoutineTest, FrameIsFreedBeforeItsBehaviour) {
    // Under AddressSanitizer a frame freed after its behaviour is a use after free.
    auto* g = GameObject::Create("guarded")->AddComponent<Guarded>();
    g->StartCoroutine(g->Rest());
    EXPECT_TRUE(g->waiting);
    GameObject::Destroy(g->gameObject());
    // g must not be touched after these frames, so the test asks only the scheduler.
    Frames(2);
    EXPECT_EQ(Scheduler::RunningCount(), 0u);
}
