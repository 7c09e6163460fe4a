#include "scenes/SceneOrder.h"

#include "platform/SceneManager.h"
#include "state/Scenes.h"

namespace SceneOrder {
std::vector<std::string> BuildOrder() {
    std::vector<std::string> order;
    for (Scenes s : kAllScenes) order.emplace_back(SceneName(s));
    return order;
}

std::string FirstScene() { return SceneManager::Exists(kConsentScene) ? kConsentScene : kDemoScene; }
}  // namespace SceneOrder
