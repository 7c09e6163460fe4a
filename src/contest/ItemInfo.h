#pragma once
#include "platform/core/Behaviour.h"

class Button;
class Image;
class Text;

// The behaviour on every item button: its thumbnail, lock badges, lock state and
// unlock kind. Scenes set every field; the contest only changes isLocked and
// shows selectedFrame. The style selection and the room use it for their buttons too.
class ItemInfo : public Behaviour {
public:
    Ref<Button> itemBtn;
    Ref<Image> itemIcon;
    Ref<GameObject> videoBtn;
    Ref<GameObject> coinSlot;
    Ref<GameObject> RewardedSlot;
    Ref<Text> unlockCoins;
    Ref<Text> RewardedCoins;
    Ref<GameObject> selectedFrame;  // shown while the item is the one worn
    Ref<GameObject> newBadge;       // shown on an unlocked item never worn
    bool isLocked = false;
    bool videoUnlock = false;
    bool coinsUnlock = false;
    bool RewardedUnlock = false;
    int requiredCoins = 0;
    int rewardedCoins = 0;
};
