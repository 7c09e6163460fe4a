// The splash screen: logo, title and the bar that leads to the main menu.
#include "frontend/GSF_Logo.h"
#include "frontend/GameSlicing_SplashScreen.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/SceneKit.h"
#include "scenes/frontend/FrontendParts.h"
#include "state/Scenes.h"

using namespace SceneKit;

namespace {
// Sets up the picture, the texts and the progress bar, and gives the controller what it needs to
// move on: the bar to fill, the waiting time and the scene that follows.
void Build() {
    GameObject* root = Node("SplashRoot", nullptr, {1080, 1920});
    auto* splash = root->AddComponent<GameSlicing_SplashScreen>();
    splash->splashProps.splashImage = Picture("splashImage", root, "art/frontend/splash_bg.svg", {1080, 1920});

    Image* logo = Picture("Logo", root, "art/frontend/logo.svg", {620, 620}, {0, 330, 0});
    // The logo carries two behaviours, its own component and the shared pulse, which animates the
    // scale of the same object.
    logo->gameObject()->AddComponent<GSF_Logo>();
    FrontendParts::Pulse(logo->gameObject(), 0.04f, 1.6f);
    Label("Title", root, Texts::Get("splash.dressUpContest"), {1000, 130}, {0, -80, 0}, 96, kInk, true);
    Label("Tagline", root, Texts::Get("splash.styleItShowIt"), {900, 80}, {0, -190, 0}, 50, Color(1, 1, 1), true);

    Label("LoadingText", root, Texts::Get("common.loading"), {800, 80}, {0, -560, 0}, 48, Color(1, 1, 1), true);
    splash->splashProps.fillBar = LoadingBar("fillBar", root, {760, 48}, {0, -650, 0});
    // These values belong to the controller; the scene itself runs no timer.
    splash->splashProps.waitTime = 3;
    splash->splashProps.nextScene = Scenes::MyMainMenu;

    // A tap anywhere is heard but does not hurry the bar.
    Image* tap = Panel("TapTarget", root, {1080, 1920}, {}, Color(1, 1, 1, 0));
    auto* button = tap->gameObject()->AddComponent<Button>();
    button->Bind(splash, "TaptoContinue");
}

// Running this initialiser is what makes the scene known to the manager.
const bool registered = SceneManager::Register(std::string(SceneName(Scenes::MySplashScreen)), Build);
}  // namespace
