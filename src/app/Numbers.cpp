/*
 * Turns typed text into numbers in two steps: IsDecimal checks the spelling, and only then does a
 * C library conversion read the value, so strtod and the others never meet an exponent, a
 * hexadecimal prefix or leading spaces. Count takes its value from Int and adds its own bound.
 */
#include "app/Numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace Numbers {
bool IsDecimal(const std::string& s, bool allowSign, bool allowPoint) {
    size_t i = allowSign && !s.empty() && s[0] == '-' ? 1 : 0;
    size_t digits = 0, point = std::string::npos;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') ++digits;
        else if (s[i] == '.' && allowPoint && point == std::string::npos && digits > 0) point = i;
        else return false;
    }
    // Without a point, `point` stays npos, which can't equal the last index once a digit was seen.
    // "5." has its point at index 1, the last, and is refused.
    return digits > 0 && point != s.size() - 1;
}

std::optional<double> Decimal(const std::string& s, double limit, bool allowSign) {
    if (!IsDecimal(s, allowSign, true)) return std::nullopt;
    double v = std::strtod(s.c_str(), nullptr);
    if (!(std::fabs(v) <= limit)) return std::nullopt;
    return v;
}

std::optional<int> Int(const std::string& s) {
    if (!IsDecimal(s, true, false)) return std::nullopt;
    // The conversion sets errno on overflow but doesn't clear it on success, so an older ERANGE
    // would refuse a good number.
    errno = 0;
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<int> Count(const std::string& s, int limit) {
    if (!IsDecimal(s, false, false)) return std::nullopt;
    std::optional<int> v = Int(s);
    if (!v || *v > limit) return std::nullopt;
    return v;
}

std::optional<uint64_t> Unsigned64(const std::string& s) {
    if (!IsDecimal(s, false, false)) return std::nullopt;
    errno = 0;
    unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
    static_assert(sizeof v == sizeof(uint64_t));
    if (errno == ERANGE) return std::nullopt;
    return static_cast<uint64_t>(v);
}
}  // namespace Numbers
