#pragma once

// What the next completed rewarded video pays on the style selection.
enum class RewardType : int {
    none = 0,
    SelectionItem = 1,
    Coins = 2,
    DoubleReward = 3,
};
