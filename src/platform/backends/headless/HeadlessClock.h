#pragma once

// The headless backend: fixed 1/60 s frames as fast as the CPU allows, no
// display or sound card. Drawing happens only when a picture is asked for.
namespace HeadlessClock {
inline constexpr double kStep = 1.0 / 60.0;
void RunFrames(int count);
// Runs frames until the game asks to quit or `limit` frames have passed.
int RunUntilQuit(int limit);
}  // namespace HeadlessClock
