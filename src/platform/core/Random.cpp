#include "platform/core/Random.h"

#include <random>

namespace {
std::mt19937_64& Engine() {
    // The process's: seeded once by the program (or per test), not by each engine.
    static std::mt19937_64 engine(0x5eed);
    return engine;
}
}  // namespace

namespace Random {
void InitState(uint64_t seed) { Engine().seed(seed); }

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unbiased draw without relying on the library's distribution, which differs between library versions.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = Engine()();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float value() { return static_cast<float>((Engine()() >> 40) / static_cast<double>(1ull << 24)); }

float Range(float minInclusive, float maxInclusive) { return minInclusive + (maxInclusive - minInclusive) * value(); }
}  // namespace Random
