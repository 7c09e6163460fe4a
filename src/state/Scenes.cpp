/*
 * Maps scene values to their names and back; the reverse lookup goes through the forward one, so
 * the names are written once.
 */
#include "state/Scenes.h"

std::string_view SceneName(Scenes scene) {
    switch (scene) {
        case Scenes::MySplashScreen: return "MySplashScreen";
        case Scenes::MyMainMenu: return "MyMainMenu";
        case Scenes::ModeSelection: return "ModeSelection";
        case Scenes::MyPlayerSelection: return "MyPlayerSelection";
        case Scenes::MyLevelSelection: return "MyLevelSelection";
        case Scenes::MyGamePlay: return "MyGamePlay";
        case Scenes::FashionStyle: return "FashionStyle";
        case Scenes::IndianStyle: return "IndianStyle";
        case Scenes::RedCarpetStyle: return "RedCarpetStyle";
    }
    return {};
}

std::optional<Scenes> SceneFromName(std::string_view name) {
    // The match is exact, so "mymainmenu" finds nothing, and only scenes listed in kAllScenes can
    // be found.
    for (Scenes scene : kAllScenes)
        if (SceneName(scene) == name) return scene;
    return std::nullopt;
}
