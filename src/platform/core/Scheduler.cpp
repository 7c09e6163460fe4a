/*
 * Keeps two lists in the engine's context, running routines and delayed calls by name, and moves
 * both on in Step. Routines go through either pass, delayed calls only through the regular one.
 * Stop, StopAll and CancelInvoke just mark entries, and Step erases the marked ones after its
 * loops. Release erases at once, because the owner's memory is about to go.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {
SchedulerState& S() { return Engine::Instance().context().scheduler; }

// An entry in the middle of a step is kept even when stopped: its coroutine is still executing,
// and destroying its frame then would be undefined behaviour.
void Reap() {
    std::erase_if(S().running, [](const std::unique_ptr<RunningRoutine>& r) { return r->stopped && !r->stepping; });
}

// Steps one routine; its frame is destroyed only here, never while it runs.
void StepOne(RunningRoutine& r, bool endOfFramePass) {
    if (r.stopped) return;
    if (!r.owner) {
        r.stopped = true;
        return;
    }
    // A routine waiting for the end of the frame sits out the regular pass, and the others sit out
    // the end-of-frame pass.
    if (endOfFramePass != r.routine.WaitsForEndOfFrame()) return;
    r.stepping = true;
    bool finished = r.routine.Step(endOfFramePass);
    r.stepping = false;
    if (finished) r.stopped = true;
}
}  // namespace

namespace Scheduler {
RoutineId Start(Behaviour* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    SchedulerState& s = S();
    auto entry =
        std::make_unique<RunningRoutine>(RunningRoutine{s.nextId++, Ref<Behaviour>(owner), owner, std::move(routine)});
    // The entry lives on the heap, so this pointer holds even if the first step starts more
    // routines and the list grows.
    RunningRoutine* r = entry.get();
    s.running.push_back(std::move(entry));
    // The first step runs at once, as the caller expects code before the first wait to have run.
    r->stepping = true;
    bool finished = r->routine.Step(false);
    r->stepping = false;
    if (finished) r->stopped = true;
    return r->id;
}

void Stop(RoutineId id) {
    for (auto& r : S().running)
        if (r->id == id) r->stopped = true;
}

void StopAll(const Behaviour* owner) {
    for (auto& r : S().running)
        if (r->ownerKey == owner) r->stopped = true;
}

void Release(const Behaviour* owner) {
    // Frames go while their owner's memory is still whole: a routine's locals may refer to it.
    auto& running = S().running;
    std::erase_if(running,
                  [owner](const std::unique_ptr<RunningRoutine>& r) { return r->ownerKey == owner && !r->stepping; });
    // What is left of this owner's is in the middle of a step, so it can only be marked; Reap
    // frees it later.
    for (auto& r : running)
        if (r->ownerKey == owner) r->stopped = true;
}

bool IsRunning(RoutineId id) {
    for (auto& r : S().running)
        if (r->id == id) return !r->stopped;
    return false;
}

size_t RunningCount() {
    size_t n = 0;
    for (auto& r : S().running) n += r->stopped ? 0 : 1;
    return n;
}

// The delay counts in game time from now; a repeatRate of 0 or less makes it a single call.
void Invoke(Behaviour* owner, const std::string& operation, float delay, float repeatRate) {
    S().pending.push_back({Ref<Behaviour>(owner), owner, operation, Time::timeAsDouble() + delay, repeatRate});
}

void CancelInvoke(const Behaviour* owner, const std::string& operation) {
    for (auto& p : S().pending)
        if (p.ownerKey == owner && (operation.empty() || p.operation == operation)) p.cancelled = true;
}

bool IsInvoking(const Behaviour* owner, const std::string& operation) {
    for (auto& p : S().pending)
        if (!p.cancelled && p.ownerKey == owner && (operation.empty() || p.operation == operation)) return true;
    return false;
}

void Step(bool endOfFramePass) {
    auto& running = S().running;
    auto& pending = S().pending;
    // Routines started during this pass had their first step already; a snapshot skips them.
    size_t count = running.size();
    for (size_t i = 0; i < count && i < running.size(); ++i) StepOne(*running[i], endOfFramePass);
    if (!endOfFramePass) {
        // Calls queued by an operation during this loop wait for a later pass, even with no delay.
        size_t calls = pending.size();
        for (size_t i = 0; i < calls && i < pending.size(); ++i) {
            PendingCall& p = pending[i];
            // The tolerance lets a call due at 2.0 run when the clock reads 1.999995 instead of
            // slipping a frame.
            if (p.cancelled || Time::timeAsDouble() + 1e-5 < p.due) continue;
            Behaviour* owner = p.owner.get();
            std::string operation = p.operation;
            // Counts from the due time, not from now, so lateness does not add up: due at 2.0 with
            // rate 0.5 and run at 2.1, the next is 2.5. Set before the call, so an operation can
            // cancel its own repeats.
            if (p.repeatRate > 0) p.due += p.repeatRate;
            else p.cancelled = true;
            if (!owner) {
                p.cancelled = true;
                continue;
            }
            owner->CallOperation(operation);  // may add to `pending`; p is not touched after this
        }
        std::erase_if(pending, [](const PendingCall& p) { return p.cancelled || !p.owner; });
    }
    Reap();
}

// The earliest need wins, and kNever means nothing is waiting. A call due at 12 with the clock at
// 10 and time scale 0.5 gives 4 real seconds.
double SecondsUntilDue() {
    double due = Time::kNever;
    auto& running = S().running;
    auto& pending = S().pending;
    for (auto& r : running)
        if (!r->stopped) due = std::min(due, r->routine.SecondsUntilDue());
    for (auto& p : pending)
        if (!p.cancelled) due = std::min(due, Time::RealSecondsFor(p.due - Time::timeAsDouble()));
    return due;
}

void Clear() {
    for (auto& r : S().running) r->stopped = true;
    Reap();
    S().running.clear();
    S().pending.clear();
}
}  // namespace Scheduler
