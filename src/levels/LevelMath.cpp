/*
 * Does the arithmetic for a level's countdown text and its reward, without touching the scene.
 * TimerText turns minutes and seconds into text and may change the caller's counters; Calculate
 * combines remaining time, kills and objectives into one amount to pay and one to show.
 */
#include "levels/LevelMath.h"

#include <cmath>
#include <cstdio>

#include "levels/GameplayRecords.h"
#include "state/SafeMath.h"

namespace {
std::string TwoDigits(int value, const std::string& zero) {
    if (value == 60) return zero + zero;
    std::string digits = std::to_string(value);
    return value <= 9 ? zero + digits : digits;
}

int ToCoins(double value) {
    if (std::isnan(value)) return 0;
    // Converting a double outside the int64_t range is undefined, so the value is first held
    // within 9.0e18 either way, just under that type's limit of about 9.22e18.
    return SaturatingClamp(static_cast<int64_t>(std::fmax(-9.0e18, std::fmin(9.0e18, value))));
}
}  // namespace

namespace LevelMath {
TimerHalves TimerText(int& totalMinutes, int& totalSeconds, const std::string& zero, const std::string& colon) {
    // Borrows a minute through the references, so the caller's counters change: 2 and 0 become 1
    // and 60, still 120 seconds in all.
    if (totalSeconds == 0 && totalMinutes > 0) {
        --totalMinutes;
        totalSeconds = 60;
    }
    TimerHalves t{TwoDigits(totalMinutes, zero), TwoDigits(totalSeconds, zero), {}};
    t.text = t.minutes + colon + t.seconds;
    return t;
}

Reward Calculate(const Gameplay_Level_Props& level, int totalMinutes, int totalSeconds, int totalKills,
                 int objectivesAchieved) {
    float timeBonus = 0;
    if (level.isTimeBased && level.timeInSeconds >= 1) {
        // Time up leaves -1 s; a level never takes coins back through its time bonus.
        float remaining = static_cast<float>(SaturatingAdd(SaturatingMultiply(totalMinutes, 60), totalSeconds)) - 1;
        if (remaining < 0) remaining = 0;
        // With timeInSeconds 60, timeReward 50 and 31 seconds on the clock, remaining is 30, the
        // share is 0.5 and the bonus comes to 25.
        float bonus = remaining / static_cast<float>(level.timeInSeconds);
        bonus *= 100;
        bonus *= static_cast<float>(level.timeReward);
        bonus /= 100;
        timeBonus = std::floor(bonus);
    }
    const int killBonus = level.isKillingIncluded ? SaturatingMultiply(totalKills, level.perKillReward) : 0;
    const int objectiveBonus =
        level.isObjecttiveIncluded ? SaturatingMultiply(objectivesAchieved, level.perObjectiveReward) : 0;

    Reward r;
    r.paid = ToCoins(static_cast<double>(killBonus) + (static_cast<double>(timeBonus) + objectiveBonus));
    // Unlike paid, this figure includes winReward, and it stays a double with no clamp.
    r.shown = static_cast<double>(timeBonus) + level.winReward + objectiveBonus + killBonus;
    return r;
}

std::string FormatAmount(double value) {
    // Whole amounts below 1e15 print as plain integers, which also keeps the cast in range. Others
    // use %g, so 2.5 stays 2.5 and 1e15 becomes 1e+15.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}
}  // namespace LevelMath
