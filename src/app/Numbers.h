#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Numbers a person types, on the command line or in a script: plain decimals only
// (no exponent, hexadecimal, plus sign, infinity or not-a-number), and a number
// out of its range is refused, never clamped.
namespace Numbers {
// One bound for every wait, time limit and frame count: an hour of game time.
constexpr int kMaxSeconds = 3600;
constexpr int kMaxFrames = kMaxSeconds * 60;

// Digits, a minus sign first only if allowed, a point only if allowed and with digits on both sides.
bool IsDecimal(const std::string& s, bool allowSign, bool allowPoint);
// A decimal whose size is at most limit.
std::optional<double> Decimal(const std::string& s, double limit, bool allowSign);
// A 32-bit whole number, either sign.
std::optional<int> Int(const std::string& s);
// A whole number from 0 to limit.
std::optional<int> Count(const std::string& s, int limit);
// A whole number from 0 to 2^64 - 1.
std::optional<uint64_t> Unsigned64(const std::string& s);
}  // namespace Numbers
