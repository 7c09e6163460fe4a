#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/services/Audio.h"
#include "platform/ui/Image.h"

class Mover;

// The carousel of challenge cards: one card centred at a time, sliding either
// way and wrapping at both ends; choosing one fills the bar and opens its scene.
class GameSlicing_LevelSelection : public Behaviour {
public:
    // Each member names the scene its card opens.
    enum class LoadLevel { QueenDressUpModeOne, PartyNightModeTwo, BeachDressupModeThree, WeddingDressUpModeFour };
    static constexpr int kLoadLevelCount = 4;
    static std::string SceneOf(LoadLevel level);

    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kLoadSeconds = 4;
    static constexpr float kCardY = -61;
    static constexpr float kOffstageX = 1300;

    GameSlicing_LevelSelection();

    Ref<GameObject> loadingPanel;
    Ref<Image> fillBar;
    std::vector<Ref<Mover>> modesInfo;
    Ref<AudioSource> selectionSFX;
    int selectedIndex = 0;
    std::vector<Ref<Mover>> mRS_Managers;

    void Start() override;

    void SelectItem(int selectedIndex);
    void RightSeletionBtn();
    void LeftSelectionBtn();
    void Menu();
    void Back_fun();
    // The way from the carousel to the model choice, whose Play leads into the game.
    void ChooseModel();

    bool loading() const { return loading_; }

private:
    void Slide(int direction);
    Routine LoadAfterBar(std::string sceneName, float delay);
    bool loading_ = false;
};
