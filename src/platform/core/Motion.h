#pragma once

// Whether the player asked for less motion. When reduced, camera moves, particles and the
// shine give way to short fades. The first value is the system's own wish (the browser's
// prefers-reduced-motion; none on the desktop) until the player sets it.
namespace Motion {
// How long a fade that stands in for a motion lasts, in real seconds.
inline constexpr float kFadeSeconds = 0.3f;

bool Reduced();
void SetReduced(bool reduced);
bool SystemPrefersReduced();
void SetSystemPrefersReduced(bool reduced);
}  // namespace Motion
