#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/services/Audio.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Every scene reference of the home menu, filled in by the scene. Members the
// menu does not read are kept so the scene can name its objects after them.
struct MainMenu_UI {
    Ref<AudioSource> happySoundRoomClean;
    Ref<Image> profileImg;
    Ref<Image> ReplaceableAvatar;
    Ref<Image> fillBar;
    Ref<Text> profileName;
    Ref<Text> inputName;
    Ref<Text> totalCoins;
    Ref<GameObject> storeBtn;
    Ref<GameObject> LoadingPanel;
    Ref<GameObject> profilePanel;
    Ref<GameObject> uiPanel;
    Ref<GameObject> menuPanel;
    Ref<GameObject> ExitDialogue;
    Ref<GameObject> TaskManager;
    Ref<GameObject> notEnoughStarsPanel;
    Ref<GameObject> starSlot;
    Ref<GameObject> starAnim;
    Ref<GameObject> dirtyRoom;
    Ref<GameObject> taskBtn;
    Ref<GameObject> ModelandPrompt;
    Ref<GameObject> model;
    Ref<GameObject> newGameBtn;
    Ref<Text> numOfStarTxt;
    Ref<Image> opponentAvatar_1;
    std::vector<Ref<Image>> Beds;
    std::vector<Ref<Image>> Walls;
    std::vector<Ref<Image>> Walldecoration;
    std::vector<Ref<Image>> Windows;
    std::vector<Ref<Image>> Sofas;
    std::vector<Ref<Image>> Rugs;
    std::vector<Ref<Image>> Curtain;
};
