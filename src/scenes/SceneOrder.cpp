/*
 * Lists the scene names in the order of kAllScenes and picks the opening scene: consent if it
 * exists, else the demo scene.
 */
#include "scenes/SceneOrder.h"

#include "platform/core/SceneManager.h"
#include "state/Scenes.h"

#include <iterator>

namespace SceneOrder {
std::vector<std::string> BuildOrder() {
    std::vector<std::string> order;
    order.reserve(std::size(kAllScenes));
    for (Scenes s : kAllScenes) order.emplace_back(SceneName(s));
    return order;
}

std::string FirstScene() { return SceneManager::Exists(kConsentScene) ? kConsentScene : kDemoScene; }
}  // namespace SceneOrder
