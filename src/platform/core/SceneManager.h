#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Progress of a scene loading in the background; reads 0.9 once the scene is
// ready, and switches when activation is allowed.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

// Scenes are built by code: a builder per name, registered statically beside it.
// The engine's context holds the loaded scene, so this is the core's; a load starts its
// pictures (SceneArt), so the code is the widgets': platform/ui/SceneManager.cpp.
namespace SceneManager {
using Builder = std::function<void()>;

bool Register(const std::string& name, Builder builder);
bool Exists(const std::string& name);
// Scenes named here come first in the build list, in this order; the rest follow by name.
void SetBuildOrder(const std::vector<std::string>& order);
std::vector<std::string> BuildList();

// Switches at the end of the frame. A missing scene is logged and nothing changes.
void LoadScene(const std::string& name);
void LoadScene(int buildIndex);
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
// Builds the scene at once (start-up and tests).
bool LoadNow(const std::string& name);

std::string ActiveSceneName();
// Name of the scene being switched to at the end of this frame, if any.
std::string PendingSceneName();
int LoadCount();
// Whether a switch is asked for and not yet made (at once or in the background).
bool Loading();

void ApplyPending();
}  // namespace SceneManager
