#pragma once
#include <cstdint>

// The game's one random source, seeded once so automation runs repeat exactly.
namespace Random {
void InitState(uint64_t seed);
// Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Uniform float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
float value();
}  // namespace Random
