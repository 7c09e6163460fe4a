#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/services/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One character of the player carousel, as the scene fills it in.
struct PlayerProperties {
    enum class UnlockType { none, withCoins };

    std::string playerName;
    int playerHealth = 0;  // 0 to 100
    int playerDamage = 0;
    int playerRange = 0;
    Ref<GameObject> playerObject;
    bool isLocked = false;  // overwritten from the save record at start
    UnlockType unlockType = UnlockType::none;
    int unlockCoins = 0;
    std::string unlockNote;  // what buying it opens besides the model, shown with its price
};

struct PlayerSelection_Sounds {
    Ref<AudioSource> bgMusic;
    Ref<AudioSource> defaultBtnSFX;
    Ref<AudioSource> nextBtnSFX;
    Ref<AudioSource> backBtnSFX;
    Ref<AudioSource> selectionBtnSFX;
    Ref<AudioSource> purchasingSFX;
};

struct PlayerSelectionUI {
    Ref<Button> buyBtn;
    Ref<Button> nextBtn;
    Ref<Image> profileImg;
    Ref<Image> buyingCoinSlot;  // its first child carries the price text
    Ref<Image> loadingFillBar;
    Ref<Text> profileName;
    Ref<Text> requiredCoins;
    Ref<Text> loadProgressText;
    Ref<Text> totalCoins;
    Ref<Text> notEnoughCoins;
    Ref<Text> unlockNote;  // the locked model's unlockNote; hidden while there is none
    Ref<GameObject> buyingPopup;
    Ref<GameObject> rightBtn;
    Ref<GameObject> leftBtn;
    Ref<GameObject> loadingPanel;
};

struct PlayerStats {
    Ref<Text> playerName;
    Ref<Image> healthFill;
    Ref<Image> damageFill;
    Ref<Image> rangeFill;
};
