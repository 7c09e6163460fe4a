#pragma once
#include <string>
#include <vector>

// The build list keeps the order of the scene-name enumeration, so position 1 is
// "MyMainMenu"; the game opens with the consent scene, which stands outside it.
namespace SceneOrder {
std::vector<std::string> BuildOrder();
std::string FirstScene();
inline constexpr const char* kConsentScene = "Consent";
inline constexpr const char* kDemoScene = "Demo";
}  // namespace SceneOrder
