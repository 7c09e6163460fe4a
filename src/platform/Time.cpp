/*
 * Keeps a scaled and an unscaled clock, moved on together by Advance, so their readings hold still
 * between two calls of it.
 */
#include "platform/Time.h"

#include <algorithm>

namespace {
double gameTime = 0, realTime = 0;
float delta = 0, unscaledDelta = 0, scale = 1;
int frames = 0;
// A long stall (a breakpoint, a dragged window) must not become one huge step.
constexpr double kMaxStep = 1.0 / 3.0;
}  // namespace

namespace Time {
float deltaTime() { return delta; }
float unscaledDeltaTime() { return unscaledDelta; }
// The sum is kept in double and narrowed only here, so small steps are not lost after hours of
// running.
float time() { return static_cast<float>(gameTime); }
double timeAsDouble() { return gameTime; }
float unscaledTime() { return static_cast<float>(realTime); }
double unscaledTimeAsDouble() { return realTime; }
int frameCount() { return frames; }
float timeScale() { return scale; }
void SetTimeScale(float s) { scale = std::max(0.0f, s); }
// At scale 0.5, 2 game seconds take 4 real ones. At scale 0 game time stands still, hence kNever,
// which also caps the result for tiny scales.
double RealSecondsFor(double gameSeconds) {
    if (gameSeconds <= 0) return 0;
    return scale > 0 ? std::min(kNever, gameSeconds / scale) : kNever;
}

void Advance(double realSeconds) {
    // A 5-second stall counts as a third of a second on both clocks, and a negative step as 0.
    double step = std::clamp(realSeconds, 0.0, kMaxStep);
    unscaledDelta = static_cast<float>(step);
    delta = static_cast<float>(step * scale);
    realTime += step;
    gameTime += step * scale;
    ++frames;
}

void Reset() {
    gameTime = realTime = 0;
    delta = unscaledDelta = 0;
    scale = 1;
    frames = 0;
}
}  // namespace Time
