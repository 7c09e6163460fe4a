#pragma once
#include <array>
#include <optional>
#include <string_view>

// Scene names; a scene is loaded by the text of its value's name. The build
// list follows this order, so position 1 is "MyMainMenu".
enum class Scenes : int {
    MySplashScreen = 0,
    MyMainMenu = 1,
    ModeSelection = 2,
    MyPlayerSelection = 3,
    MyLevelSelection = 4,
    MyGamePlay = 5,
    FashionStyle = 6,
    IndianStyle = 7,
    RedCarpetStyle = 8,
};

inline constexpr std::array<Scenes, 9> kAllScenes = {
    Scenes::MySplashScreen,    Scenes::MyMainMenu,       Scenes::ModeSelection,
    Scenes::MyPlayerSelection, Scenes::MyLevelSelection, Scenes::MyGamePlay,
    Scenes::FashionStyle,      Scenes::IndianStyle,      Scenes::RedCarpetStyle,
};

// The scene name of a value; empty for a value outside the enumeration.
std::string_view SceneName(Scenes scene);
std::optional<Scenes> SceneFromName(std::string_view name);
