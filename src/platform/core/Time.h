#pragma once

// The two clocks, read once a frame: game time (scaled, stops at time scale 0)
// and real time. The engine's frame advances them; everyone else only reads.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float time();
double timeAsDouble();
float unscaledTime();
double unscaledTimeAsDouble();
int frameCount();
float timeScale();
void SetTimeScale(float scale);
// Real seconds until `gameSeconds` more of game time have passed at this time scale
// (kNever while time stands still; 0 for what is already past).
inline constexpr double kNever = 1e9;
double RealSecondsFor(double gameSeconds);

// Called by the engine at the start of a frame with the real seconds since the last one.
void Advance(double realSeconds);
}  // namespace Time
