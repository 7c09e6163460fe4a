#pragma once
#include <vector>

#include "levels/PlayerSelectionRecords.h"
#include "platform/core/Behaviour.h"
#include "platform/draw/Sprite.h"
#include "state/Scenes.h"

// The player carousel: step through the models, see their stats, buy a locked
// one with coins, and play with the one on show. Lock states live in the save
// record, so a purchase is permanent.
class GSF_PlayerSelection : public Behaviour {
public:
    GSF_PlayerSelection();

    PlayerSelection_Sounds soundProps;
    PlayerSelectionUI uIElements;
    PlayerStats playerStats;
    std::vector<SpritePtr> playerAvatars;
    std::vector<PlayerProperties> playerProps;
    Scenes PreviousScene = Scenes::MyMainMenu;
    Scenes NextScene = Scenes::MyGamePlay;
    int playerCounter = 0;

    void Start() override;

    void RightSeletionBtn();
    void LeftSelectionBtn();
    void ScrollSelect(int selectIndex);
    void BuyBtn();
    void BuyWithCoins();
    void CancelPopup();
    void PlayLevel();
    void BackBtn();

private:
    void SyncLocks();
    void Refresh();
    void ShowProfile();
    Routine LoadNextScene();
    int lastIndex() const { return static_cast<int>(playerProps.size()) - 1; }
    bool HasCurrent() const { return playerCounter >= 0 && playerCounter <= lastIndex(); }
};
