/*
 * Turns load progress into a label and bar fill, and replaces unusable indices with 0.
 */
#include "levels/LevelUi.h"

#include <cmath>

#include "platform/core/Log.h"

namespace LevelUi {
LoadReading ReadProgress(float progress) {
    if (progress >= 0.9f) return {"100%", 1.0f};
    float clamped = progress < 0 ? 0 : progress;
    // Rounded down for the label only: 0.456 reads "45%" while the bar gets 0.456.
    return {std::to_string(static_cast<int>(std::floor(clamped * 100))) + "%", clamped};
}

int CheckedIndex(int index, size_t count, const std::string& what) {
    // Testing the sign first keeps -1 from becoming a huge size_t.
    if (index >= 0 && static_cast<size_t>(index) < count) return index;
    Log::Warning(what + " " + std::to_string(index) + " is out of range (" + std::to_string(count) +
                 " entries); using the first");
    return 0;
}
}  // namespace LevelUi
