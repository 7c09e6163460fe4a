#pragma once
#include <string>

struct Gameplay_Level_Props;

// The level controller's arithmetic, kept apart so it can be checked on its own.
namespace LevelMath {
// The timer text for the remaining time. A whole minute with no seconds is
// shown borrowed (minutes - 1, seconds 60), which reads ":00", so the values
// are updated in place.
struct TimerHalves {
    std::string minutes, seconds, text;
};
TimerHalves TimerText(int& totalMinutes, int& totalSeconds, const std::string& zero = "0",
                      const std::string& colon = " : ");

struct Reward {
    int paid = 0;      // added to the coins now
    double shown = 0;  // what the result panels show, the win reward included
};
// The bonuses of a level for the time left and the session's kills and objectives.
Reward Calculate(const Gameplay_Level_Props& level, int totalMinutes, int totalSeconds, int totalKills,
                 int objectivesAchieved);

// Whole values print without decimals.
std::string FormatAmount(double value);
}  // namespace LevelMath
