/*
 * Checks the arithmetic behind the level screens without an engine or a scene: the countdown text,
 * the reward for a finished level and the loading bar. Each test walks a table of inputs and
 * expected results.
 */
#include <gtest/gtest.h>

#include "levels/GameplayRecords.h"
#include "levels/LevelMath.h"
#include "levels/LevelUi.h"

namespace {
// TimerText also rewrites the minutes and seconds passed to it, so each case lists the values
// expected in them afterwards.
struct TimerCase {
    int seconds;
    const char* text;
    int minutesAfter, secondsAfter;
};

TEST(LevelMathTest, TimerTextOpensEachLevelLength) {
    const TimerCase cases[] = {
        {75, "01 : 15", 1, 15},  {120, "01 : 00", 1, 60},  // borrowed: one minute and 60 seconds
        {600, "09 : 00", 9, 60}, {0, "00 : 00", 0, 0},    {9, "00 : 09", 0, 9},
    };
    // For 120 seconds the call receives 2 minutes and 0 seconds and leaves 1 and 60. The 60 is
    // shown as 00, which is why the text reads 01 : 00.
    for (const auto& c : cases) {
        int minutes = c.seconds / 60, seconds = c.seconds % 60;
        EXPECT_EQ(LevelMath::TimerText(minutes, seconds).text, c.text) << c.seconds;
        EXPECT_EQ(minutes, c.minutesAfter) << c.seconds;
        EXPECT_EQ(seconds, c.secondsAfter) << c.seconds;
    }
    // One tick after the borrowed 120-second opening.
    int minutes = 1, seconds = 59;
    EXPECT_EQ(LevelMath::TimerText(minutes, seconds).text, "01 : 59");
}

Gameplay_Level_Props WorkedExample() {
    Gameplay_Level_Props level;
    level.winReward = 100;
    level.isTimeBased = true;
    level.timeInSeconds = 60;
    level.timeReward = 50;
    level.isKillingIncluded = true;
    level.perKillReward = 10;
    level.isObjecttiveIncluded = true;
    level.perObjectiveReward = 5;
    return level;
}

// `paid` is the bonus alone, as a whole number, and `shown` adds the level's win reward of 100.
struct RewardCase {
    const char* name;
    void (*tweak)(Gameplay_Level_Props&);
    int seconds, kills, objectives;
    int paid;
    double shown;
};

TEST(LevelMathTest, RewardFormula) {
    // The worked example pays 24 for time, 30 for kills and 10 for objectives, and switching a
    // part off removes just its share. In the last case 3 * 2000000000 does not fit an int, so the
    // kill share stops at 2147483647. `paid` stops there too, while `shown`, a double, still adds
    // 24 + 10 + 100 = 134.
    const RewardCase cases[] = {
        {"worked example", [](Gameplay_Level_Props&) {}, 30, 3, 2, 64, 164},
        {"not timed", [](Gameplay_Level_Props& l) { l.isTimeBased = false; }, 30, 3, 2, 40, 140},
        {"no length", [](Gameplay_Level_Props& l) { l.timeInSeconds = 0; }, 30, 3, 2, 40, 140},
        {"kills off", [](Gameplay_Level_Props& l) { l.isKillingIncluded = false; }, 30, 3, 2, 34, 134},
        {"objectives off", [](Gameplay_Level_Props& l) { l.isObjecttiveIncluded = false; }, 30, 3, 2, 54, 154},
        {"full time", [](Gameplay_Level_Props&) {}, 61, 0, 0, 50, 150},
        {"time up takes nothing", [](Gameplay_Level_Props&) {}, 0, 0, 0, 0, 100},
        {"huge rates saturate", [](Gameplay_Level_Props& l) { l.perKillReward = 2000000000; }, 30, 3, 2, 2147483647,
         2147483647.0 + 134},
    };
    for (const auto& c : cases) {
        // A new copy for each case, so one tweak does not reach the next.
        Gameplay_Level_Props level = WorkedExample();
        c.tweak(level);
        auto r = LevelMath::Calculate(level, c.seconds / 60, c.seconds % 60, c.kills, c.objectives);
        EXPECT_EQ(r.paid, c.paid) << c.name;
        EXPECT_DOUBLE_EQ(r.shown, c.shown) << c.name;
    }
    EXPECT_EQ(LevelMath::FormatAmount(164), "164");
    EXPECT_EQ(LevelMath::FormatAmount(2.5), "2.5");
}

// From 0.9 on the bar counts as full. Below that the percentage is cut, not rounded: 0.899 reads
// 89%, while the fill keeps the exact value.
TEST(LevelMathTest, LoadingProgressReadsDoneFromNinetyPercent) {
    const struct {
        float progress;
        const char* text;
        float fill;
    } cases[] = {{0, "0%", 0}, {0.45f, "45%", 0.45f}, {0.899f, "89%", 0.899f}, {0.9f, "100%", 1}, {1, "100%", 1}};
    for (const auto& c : cases) {
        auto reading = LevelUi::ReadProgress(c.progress);
        EXPECT_EQ(reading.text, c.text) << c.progress;
        EXPECT_FLOAT_EQ(reading.fill, c.fill) << c.progress;
    }
}
}  // namespace
