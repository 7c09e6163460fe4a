#pragma once
#include "platform/core/Behaviour.h"
#include "state/Scenes.h"

class Image;

struct SplashProperties {
    Ref<Image> splashImage;
    Ref<Image> fillBar;
    float waitTime = 3;
    Scenes nextScene = Scenes::MyMainMenu;  // kept for the scene; the splash always opens the main menu
};

// Opens the game: starts the adverts, loads the save record, keeps the screen
// awake and fills the bar before the main menu opens.
class GameSlicing_SplashScreen : public Behaviour {
public:
    GameSlicing_SplashScreen();

    SplashProperties splashProps;

    void Start() override;
    void TaptoContinue() {}
    Routine LoadNextScene();

private:
    float afterdelay = 0;
    float nextdealy = 0;
};
