#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/draw/Sprite.h"
#include "state/Scenes.h"

class Image;
class Text;

struct IndianDressup_MainMenu_UI {
    Ref<Image> fillBar;
    Ref<GameObject> uiPanel;
    Ref<GameObject> loadingPanel;
    // The question the reset button asks before anything is lost.
    Ref<GameObject> resetPanel;
    // The balance, shown again after a reset.
    Ref<Text> coinsText;
};

struct IndianDressup_Settings_Props {
    Ref<GameObject> soundOn, soundOff, musicOn, musicOff, vibrationOn, vibrationOff, leftControlOn, leftControlOff,
        rightControlOn, rightControlOff;
};

// The dress-up style's start screen: Play opens the next scene behind a loading
// bar; reset returns the progress to its defaults once the player confirms.
class IndianDressup_MainMenu : public Behaviour {
public:
    IndianDressup_MainMenu();

    std::vector<SpritePtr> playerAvatars;
    IndianDressup_Settings_Props settingsProps;
    IndianDressup_MainMenu_UI menu_UI;
    Scenes NextScene = Scenes::MyLevelSelection;
    float loadTime = 4;

    void Start() override;
    void PlayBtn();
    void Exit();
    // Asks first; ConfirmReset does the reset, CancelReset keeps everything.
    void ResetSaveData();
    void ConfirmReset();
    void CancelReset();
    void BackBtn();
    void RateUs() {}
    void MoreFunBtn() {}
    void PrivacyPolicy() {}
    void UpdateStatus() {}

    bool loading() const { return loading_; }

private:
    Routine LoadScene();
    bool loading_ = false;
};
