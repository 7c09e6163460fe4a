#include "frontend/GameSlicing_SplashScreen.h"

#include "frontend/FillStep.h"
#include "state/SceneStart.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/io/Application.h"
#include "platform/services/Adverts.h"
#include "platform/ui/Image.h"

GameSlicing_SplashScreen::GameSlicing_SplashScreen() {
    Op("TaptoContinue", &GameSlicing_SplashScreen::TaptoContinue);
    Op("LoadNextScene", &GameSlicing_SplashScreen::LoadNextScene);
}

void GameSlicing_SplashScreen::Start() {
    Adverts::Instance().Initialize();
    StartScreen();
    StartCoroutine(LoadNextScene());
    Application::SetSleepTimeout(Application::kSleepTimeoutNeverSleep);
    Input::SetMultiTouchEnabled(false);
}

Routine GameSlicing_SplashScreen::LoadNextScene() {
    // Without a bar the wait still runs on its own count, so the game never sticks here.
    if (!splashProps.fillBar) Log::Warning("splash screen has no loading bar; waiting without one");
    float fill = 0;
    if (Image* bar = splashProps.fillBar.get()) bar->fillAmount = 0;
    while (fill < 1) {
        fill += FillStep(Time::deltaTime(), splashProps.waitTime);
        if (Image* bar = splashProps.fillBar.get()) bar->fillAmount = fill < 1 ? fill : 1;
        // The wait after the last step is the one frame the full bar stays on screen.
        co_await NextFrame();
    }
    SceneManager::LoadScene(std::string(SceneName(Scenes::MyMainMenu)));
}
