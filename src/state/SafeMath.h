#pragma once
#include <cstdint>
#include <limits>

// Coin and star arithmetic: a balance pinned at the limit is better than one
// that wraps to a negative number.
inline constexpr int SaturatingClamp(int64_t value) {
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    return static_cast<int>(value < kMin ? kMin : value > kMax ? kMax : value);
}
inline constexpr int SaturatingAdd(int a, int b) { return SaturatingClamp(int64_t{a} + b); }
inline constexpr int SaturatingSubtract(int a, int b) { return SaturatingClamp(int64_t{a} - b); }
inline constexpr int SaturatingMultiply(int a, int b) { return SaturatingClamp(int64_t{a} * b); }
