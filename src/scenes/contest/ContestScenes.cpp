// The contest scenes: one per mode, named after it, and the runway mode's
// red-carpet stage, all from the one contest builder.
#include <string>

#include "contest/modes/ContestModes.h"
#include "platform/core/SceneManager.h"
#include "scenes/contest/ContestSceneBuilder.h"
#include "state/ModeNames.h"
#include "state/Scenes.h"

void ContestScene::Build(const std::string& mode) {
    Build(ModeTable::Get(mode), WardrobeManifest::Load(mode),
          [mode](GameObject* root) { return ContestModes::Attach(root, mode); });
}

namespace {
bool RegisterAll() {
    for (std::string_view name : kModeNames)
        SceneManager::Register(std::string(name), [mode = std::string(name)] { ContestScene::Build(mode); });
    return SceneManager::Register(std::string(SceneName(Scenes::RedCarpetStyle)),
                                  [] { ContestScene::Build(IndianRunwayModeFive::kName); });
}

const bool registered = RegisterAll();
}  // namespace
