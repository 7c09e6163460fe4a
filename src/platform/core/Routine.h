#pragma once
#include "platform/core/Coroutine.h"
#include <functional>
#include <utility>

// Stepwise routines: C++20 coroutines resumed by the engine once a frame.
//
//   Routine Foo::Blink() {
//       co_await WaitForSeconds(0.2f);   // game time, stops at time scale 0
//       co_await Other();                // runs Other to its end first
//   }
//
// Write routines as member functions: a lambda coroutine that captures `this`
// outlives its captures.

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitForEndOfFrame {};
struct NextFrame {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};

struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, EndOfFrame, NextFrame, Until };
    Kind kind = Kind::None;
    double until = 0;  // clock value at which a timed wait ends
    int frame = 0;     // frame in which a NextFrame wait was set
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Handle child;

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        // A routine stopped while it waits for a nested one takes the nested one with it.
        ~promise_type() {
            if (child) child.destroy();
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(Routine&& nested);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    // Resumes the routine (or the nested routine it waits for) if its wait is over.
    // Returns true once it has run to its end.
    bool Step(bool endOfFramePass);
    // Whether the innermost running part waits for the end of the frame.
    bool WaitsForEndOfFrame() const;
    // Real seconds until its wait may be over (0: it must be stepped next frame).
    double SecondsUntilDue() const;

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    static bool StepHandle(Handle h, bool endOfFramePass);
    Handle handle_;
};
