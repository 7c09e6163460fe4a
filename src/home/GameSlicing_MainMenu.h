#pragma once
#include <array>
#include <string>

#include "home/MainMenu_UI.h"
#include "home/Settings_Props.h"
#include "platform/core/Behaviour.h"
#include "platform/core/EngineLocal.h"

// The home menu: the room the player cleans once and then furnishes, rebuilt
// from the preference store on every frame, and the menu around it (tasks paid
// with stars, play, links, exit, reset).
class GameSlicing_MainMenu : public Behaviour {
public:
    GameSlicing_MainMenu();
    ~GameSlicing_MainMenu() override;

    // The menu that started last in this engine; reads null once that menu is gone.
    static inline const EngineLocal<Ref<GameSlicing_MainMenu>> instance;

    Settings_Props settingsProps;
    MainMenu_UI menu_UI;
    float loadTime = 4;

    void Start() override;
    void Update() override;

    void check_Star(GameObject* panel);
    void Clean_Room();

    void BedPlayerPref();
    void RugsPlayerPref();
    void windowsPlayerPref();
    void wallDecPlayerPref();
    void wallsPlayerPref();
    void curtainPlayerPref();
    void sofaPlayerPref();

    void ManageBed(int i);
    void ManageRugs(int i);
    void ManageWall(int i);
    void ManageWallDec(int i);
    void ManageWindows(int i);
    void ManageSofa(int i);
    void ManageCurtain(int i);

    void PlayBtn();
    void Loading(const std::string& sceneName);
    void RateUs();
    void MoreFunBtn();
    void privacy();
    void Exit();
    void ResetSaveData();

private:
    Routine StarRoutine();
    Routine PlayLoading();
    Routine ShortLoading();
    void ShowRoom();
    // Shows the stored choice of one category and hides its other pictures; a choice
    // outside its pictures changes nothing.
    void ShowChoice(size_t category, const char* flagKey, const char* choiceKey,
                    const std::vector<Ref<Image>>& pictures);
    void OpenLink(const char* configKey);

    // One log line per category and visit for a stored choice that has no picture.
    std::array<bool, 7> reportedBadChoice_{};
};
