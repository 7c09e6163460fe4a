#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

// A JSON value as a 32-bit signed integer, or nothing: fractions, text, true and
// false, and integers outside 32 bits are refused, never rounded or wrapped.
inline std::optional<int> JsonInt32(const nlohmann::json& v) {
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    if (v.is_number_unsigned()) {
        uint64_t n = v.get<uint64_t>();
        if (n > static_cast<uint64_t>(kMax)) return std::nullopt;
        return static_cast<int>(n);
    }
    if (v.is_number_integer()) {
        int64_t n = v.get<int64_t>();
        if (n < kMin || n > kMax) return std::nullopt;
        return static_cast<int>(n);
    }
    return std::nullopt;
}
