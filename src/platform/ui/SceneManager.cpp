/*
 * Keeps a table of scene builders by name and changes scenes in two steps. A load request is just
 * noted in the engine's context; ApplyPending later carries it out through LoadNow, which clears
 * the old objects and runs the builder. So code that asks for a scene keeps its own objects until
 * ApplyPending is called. Names are checked when asked for, and an unknown one is logged and
 * leaves the current scene alone.
 */
#include "platform/core/SceneManager.h"

#include <malloc.h>

#include <algorithm>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/ui/SceneArt.h"

namespace {
// The table is made on the first call, so a Register that runs while globals are still being
// initialised finds it ready.
std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}
// The registered builders and their order belong to the program and outlive a fresh engine.
std::vector<std::string> buildOrder;

SceneState& S() { return Engine::Instance().context().scenes; }

bool Known(const std::string& name, const char* what) {
    if (SceneManager::Exists(name)) return true;
    Log::Error(std::string(what) + ": there is no scene named \"" + name + "\"");
    return false;
}
}  // namespace

namespace SceneManager {
bool Register(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
    return true;
}

bool Exists(const std::string& name) { return Builders().count(name) > 0; }

void SetBuildOrder(const std::vector<std::string>& order) { buildOrder = order; }

// Names from the build order come first, skipping unregistered ones, then the remaining builders
// in the map's sorted order. With order {B, X} and builders A, B and C the list is B, A, C, so
// LoadScene(0) asks for B.
std::vector<std::string> BuildList() {
    std::vector<std::string> list;
    for (auto& n : buildOrder)
        if (Exists(n)) list.push_back(n);
    for (auto& [n, b] : Builders())
        if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    return list;
}

void LoadScene(const std::string& name) {
    if (Known(name, "LoadScene")) S().pendingScene = name;
}

void LoadScene(int buildIndex) {
    auto list = BuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error("LoadScene: no scene at position " + std::to_string(buildIndex) + " of the build list");
        return;
    }
    S().pendingScene = list[buildIndex];
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Known(name, "LoadSceneAsync")) {
        op->isDone = true;  // nothing to wait for; the caller's loading screen ends instead of hanging
        return op;
    }
    S().pendingAsync = op;
    S().asyncScene = name;
    return op;
}

bool LoadNow(const std::string& name) {
    if (!Known(name, "LoadScene")) return false;
    Engine& engine = Engine::Instance();
    engine.DestroySceneObjects();
    // The old scene's many small pictures leave free pages all over the heap: give them back.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    // Set before the builder runs, so code it calls already sees the new scene's name and count.
    S().activeScene = name;
    ++S().loads;
    engine.BeginBuild();
    Builders()[name]();
    engine.EndBuild();
    SceneArt::Start(engine);
    Log::Info("scene " + name + " loaded");
    return true;
}

std::string ActiveSceneName() { return S().activeScene; }
std::string PendingSceneName() { return S().pendingScene; }
int LoadCount() { return S().loads; }
bool Loading() { return !S().pendingScene.empty() || S().pendingAsync != nullptr; }

void ApplyPending() {
    SceneState& s = S();
    if (!s.pendingScene.empty()) {
        // The request is taken out before loading: a LoadScene made by the builder then stays
        // pending for the next call instead of being wiped.
        std::string name = std::exchange(s.pendingScene, {});
        LoadNow(name);
        return;
    }
    if (s.pendingAsync) {
        // The scene is "loaded" over two frames, then waits at 0.9 for activation.
        if (s.pendingAsync->progress < 0.9f) {
            // From 0 the calls give 0.45, then 0.9; the third loads the scene if activation is
            // allowed, otherwise progress stays at 0.9.
            s.pendingAsync->progress = std::min(0.9f, s.pendingAsync->progress + 0.45f);
        } else if (s.pendingAsync->allowSceneActivation) {
            auto op = std::exchange(s.pendingAsync, nullptr);
            LoadNow(s.asyncScene);
            // Marked done after the build, so whoever waits on the operation finds the new scene
            // in place.
            op->progress = 1;
            op->isDone = true;
        }
    }
}

}  // namespace SceneManager
