/*
 * Plain records that describe a gameplay scene: its levels, models, sounds, interface parts and
 * video offers. They hold data without logic, and scene objects are held through Ref, so one left
 * unset reads as null and has to be tested before use.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/draw/Sprite.h"
#include "platform/services/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One level of a gameplay scene, as the scene fills it in.
struct Gameplay_Level_Props {
    Ref<GameObject> gameLevel;
    Ref<GameObject> spawnPoint;
    // Amounts default to 0 and switches to false, so a level needs to state only what it uses.
    int winReward = 0;
    int loseReward = 0;
    bool isKillingIncluded = false;
    int targetsToKill = 0;
    int perKillReward = 0;
    bool isObjecttiveIncluded = false;
    int totalObjectives = 0;
    int perObjectiveReward = 0;
    bool isTimeBased = false;
    int timeInSeconds = 0;
    int timeReward = 0;
    bool failOnTimeUp = false;
    bool showInstruction = false;
    std::string levelInstruction;
};

// One playable model of a gameplay scene.
struct Gameplay_PlayerProps {
    // OutfitHuntLevel adds found pieces as children of this object and copies its size to them.
    Ref<GameObject> player;
    Ref<GameObject> playerControls;
    Ref<GameObject> playerCamera;
    std::vector<SpritePtr> playerTextures;
};

struct GamePlay_Sounds {
    Ref<AudioSource> bgMusic;
    Ref<AudioSource> defaultBtnSFX;
    Ref<AudioSource> winSFX;
    Ref<AudioSource> loseSFX;
    Ref<AudioSource> gameCompleteSFX;
    Ref<AudioSource> countDownSFX;
};

struct Gameplay_UI {
    Ref<GameObject> pausePanel;
    Ref<GameObject> levelCompletePanel;
    Ref<GameObject> gameCompletePanel;
    Ref<GameObject> levelFailPanel;
    Ref<GameObject> loadingPanel;
    Ref<GameObject> instructionPanel;
    Ref<GameObject> pauseBtn;
    Ref<Text> gameLevel;
    Ref<Text> levelTime;
    Ref<Text> totalCoins;
    Ref<Text> totalKills;
    Ref<Text> startInstruction;
    Ref<Text> loadProgressText;
    Ref<Text> levelCompleteCoins;
    Ref<Text> levelFailedCoins;
    Ref<Text> gameCompleteCoins;
    Ref<Image> loadingBarFill;
};

// One rewarded-video offer of the offer wall.
struct Rewarded_Videos_Properties {
    // RewardedVideoCompleted in GSF_OfferWall has one case for each value; a new value without a
    // case there would pay nothing.
    enum class RewardType { coinsBoost, revivePlayer, skipLevel };

    RewardType rewardType = RewardType::coinsBoost;
    // When set, this is shown and hidden in place of the button, which still records the offer's
    // index when clicked.
    Ref<GameObject> rewardPanel;
    Ref<Button> AdVideoBtn;
};
