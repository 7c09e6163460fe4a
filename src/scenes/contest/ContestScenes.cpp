// The contest scenes: one per mode, named after it, and the runway mode's
// red-carpet stage, all from the one contest builder.
#include "contest/modes/IndianMuslimGirlsModeFour.h"
#include "contest/modes/IndianRunwayModeFive.h"
#include "contest/modes/IndianStreetModeThree.h"
#include "contest/modes/IndianStylishSareeModeTwo.h"
#include "contest/modes/IndianWeddingModeOne.h"
#include "platform/SceneManager.h"
#include "scenes/contest/ContestSceneBuilder.h"
#include "state/Scenes.h"

namespace {
const bool registered =
    SceneManager::Register("IndianWeddingModeOne", [] { ContestScene::Build<IndianWeddingModeOne>(); }) &&
    SceneManager::Register("IndianStylishSareeModeTwo", [] { ContestScene::Build<IndianStylishSareeModeTwo>(); }) &&
    SceneManager::Register("IndianStreetModeThree", [] { ContestScene::Build<IndianStreetModeThree>(); }) &&
    SceneManager::Register("IndianMuslimGirlsModeFour", [] { ContestScene::Build<IndianMuslimGirlsModeFour>(); }) &&
    SceneManager::Register("IndianRunwayModeFive", [] { ContestScene::Build<IndianRunwayModeFive>(); }) &&
    SceneManager::Register(std::string(SceneName(Scenes::RedCarpetStyle)),
                           [] { ContestScene::Build<IndianRunwayModeFive>(); });
}  // namespace
