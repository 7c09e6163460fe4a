/*
 * Runs coroutines by polling: each co_await leaves a wait or a child routine in the promise and
 * suspends, and Step resumes the innermost routine once its wait is over. Step returns true when
 * the whole routine has ended. The two queries at the end read that same innermost wait without
 * resuming anything.
 */
#include "platform/core/Routine.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {
// Waits are compared with a small tolerance: twelve steps of 1/60 s are a hair
// under 0.2 in floating point, and must still end a 0.2 s wait.
constexpr double kWaitTolerance = 1e-5;

// The pass decides first: EndOfFrame waits end only in the end-of-frame pass, the other kinds only
// outside it.
bool WaitOver(const RoutineWait& w, bool endOfFramePass) {
    using K = RoutineWait::Kind;
    switch (w.kind) {
        case K::None: return !endOfFramePass;
        case K::GameTime: return !endOfFramePass && Time::timeAsDouble() + kWaitTolerance >= w.until;
        case K::RealTime: return !endOfFramePass && Time::unscaledTimeAsDouble() + kWaitTolerance >= w.until;
        case K::EndOfFrame: return endOfFramePass;
        // Strictly later, so a second step within the same frame doesn't end the wait.
        case K::NextFrame: return !endOfFramePass && Time::frameCount() > w.frame;
        // An empty condition counts as met.
        case K::Until: return !endOfFramePass && (!w.condition || w.condition());
    }
    return false;
}
}  // namespace

// Rethrowing recovers the exception's type for the log. Nothing escapes, so the coroutine counts
// as finished and a parent waiting on it carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an error: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown error");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    // The deadline is fixed when the wait begins: 0.5 s awaited at 2.0 ends at 2.5.
    wait = {RoutineWait::Kind::GameTime, Time::timeAsDouble() + w.seconds, 0, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = {RoutineWait::Kind::RealTime, Time::unscaledTimeAsDouble() + w.seconds, 0, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = {RoutineWait::Kind::EndOfFrame, 0, 0, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {RoutineWait::Kind::NextFrame, 0, Time::frameCount(), {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = {RoutineWait::Kind::Until, 0, 0, std::move(w.condition)};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
    // Taking the handle out of nested leaves the child's frame to this promise; StepHandle
    // destroys it when it ends.
    child = std::exchange(nested.handle_, {});
    wait = {};
    return {};
}

bool Routine::Step(bool endOfFramePass) { return !handle_ || StepHandle(handle_, endOfFramePass); }

bool Routine::StepHandle(Handle h, bool endOfFramePass) {
    for (;;) {
        if (h.done()) return true;
        auto& p = h.promise();
        if (p.child) {
            // The recursion reaches the deepest child first; while that one waits, no ancestor is
            // resumed.
            if (!StepHandle(p.child, endOfFramePass)) return false;
            p.child.destroy();
            p.child = {};
            endOfFramePass = false;  // the parent goes on at once, like any code after the call
            p.wait = {};
        } else if (!WaitOver(p.wait, endOfFramePass)) {
            return false;
        }
        p.wait = {};
        h.resume();
        if (h.done()) return true;
        // An ordinary wait ends the step without being tested, so even a wait of zero seconds
        // lasts until a later step.
        if (!h.promise().child) return false;
        // A nested routine starts at once; loop to run it to its first wait.
        endOfFramePass = false;
    }
}

double Routine::SecondsUntilDue() const {
    if (!handle_ || handle_.done()) return Time::kNever;
    Handle h = handle_;
    while (h.promise().child) h = h.promise().child;
    const RoutineWait& w = h.promise().wait;
    switch (w.kind) {
        // Game time left is converted to real seconds, the unit of the result.
        case RoutineWait::Kind::GameTime: return Time::RealSecondsFor(w.until - Time::timeAsDouble());
        // An overdue wait gives 0: due at 5.0, it returns 0.3 at 4.7 and 0 at 5.2.
        case RoutineWait::Kind::RealTime: return std::max(0.0, w.until - Time::unscaledTimeAsDouble());
        default: return 0;  // the next frame, the end of it, or a condition to look at every frame
    }
}

bool Routine::WaitsForEndOfFrame() const {
    if (!handle_ || handle_.done()) return false;
    Handle h = handle_;
    while (h.promise().child) h = h.promise().child;
    return h.promise().wait.kind == RoutineWait::Kind::EndOfFrame;
}
