/*
 * Advances the game and real clocks kept in the engine's context, once per Advance, and hands out
 * their values. Both clocks grow by the same clamped step, the game clock's multiplied by the time
 * scale.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/EngineContext.h"

namespace {
TimeState& S() { return Engine::Instance().context().time; }

// A long stall (a breakpoint, a dragged window) must not become one huge step.
constexpr double kMaxStep = 1.0 / 3.0;
}  // namespace

namespace Time {
float deltaTime() { return S().delta; }
float unscaledDeltaTime() { return S().unscaledDelta; }
float time() { return static_cast<float>(S().gameTime); }
double timeAsDouble() { return S().gameTime; }
float unscaledTime() { return static_cast<float>(S().realTime); }
double unscaledTimeAsDouble() { return S().realTime; }
int frameCount() { return S().frames; }
float timeScale() { return S().scale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void SetTimeScale(float s) { S().scale = std::max(0.0f, s); }
double RealSecondsFor(double gameSeconds) {
    if (gameSeconds <= 0) return 0;
    float scale = S().scale;
    return scale > 0 ? std::min(kNever, gameSeconds / scale) : kNever;
}

// A stall of 2 s at scale 0.5 adds 1/3 s of real time and 1/6 s of game time; a negative input
// adds nothing.
void Advance(double realSeconds) {
    TimeState& t = S();
    double step = std::clamp(realSeconds, 0.0, kMaxStep);
    t.unscaledDelta = static_cast<float>(step);
    t.delta = static_cast<float>(step * t.scale);
    t.realTime += step;
    t.gameTime += step * t.scale;
    ++t.frames;
}
}  // namespace Time
