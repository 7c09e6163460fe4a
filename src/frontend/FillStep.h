#pragma once

// How far a loading bar moves in one frame. A duration of zero or less fills it
// at once instead of dividing by zero.
inline float FillStep(float frameSeconds, float duration) { return duration > 0 ? frameSeconds / duration : 1.0f; }
