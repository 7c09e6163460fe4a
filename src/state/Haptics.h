#pragma once

// The player's Vibration switch over the device's vibration: a short one for an item picked,
// a longer one for a reward, the longest for a contest's result.
namespace Haptics {
enum class Kind { Pick, Reward, Result };
void Buzz(Kind kind);
}  // namespace Haptics
