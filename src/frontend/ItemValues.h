#pragma once
#include "platform/core/Object.h"

class ItemInfo;

// One style of the style selection, in style order.
struct ItemValues {
    Ref<ItemInfo> itemInfo;
    bool isLocked = false;  // the scene's value is the default for a new save; the saved value wins
    bool videoUnlock = false;
    bool coinsUnlock = false;
    int requiredCoins = 0;

    // A locked style with no way to open it counts as open.
    bool LockedForReal() const { return isLocked && (videoUnlock || coinsUnlock); }
};
