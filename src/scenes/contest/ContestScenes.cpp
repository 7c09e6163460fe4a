// The contest scenes: one per mode, named after it, and the runway mode's
// red-carpet stage, all from the one contest builder.
#include "contest/modes/ContestModes.h"
#include "platform/SceneManager.h"
#include "scenes/contest/ContestSceneBuilder.h"
#include "state/Scenes.h"

namespace {
bool RegisterAll() {
    ContestModes::ForEach(
        []<class Mode>() { SceneManager::Register(Mode::kName, [] { ContestScene::Build<Mode>(); }); });
    return SceneManager::Register(std::string(SceneName(Scenes::RedCarpetStyle)),
                                  [] { ContestScene::Build<IndianRunwayModeFive>(); });
}

const bool registered = RegisterAll();
}  // namespace
