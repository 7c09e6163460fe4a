#pragma once
#include <cstdint>
#include <cstring>

// Folding values into one 64-bit key: for telling frames and draws apart, not for security.
namespace Hash {
inline uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2))) * 0x100000001b3ull;
}
inline uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
}  // namespace Hash
