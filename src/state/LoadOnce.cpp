#include "state/LoadOnce.h"

#include "state/AudioSettings.h"
#include "state/GameManager.h"
#include "state/GameSlicing_SaveLoad.h"

bool LoadOnce::Apply() {
    GameManager& session = GameManager::Instance();
    // Every screen starts here, so the sound switches hold in whichever scene opens.
    struct ApplyAudioOnExit {
        ~ApplyAudioOnExit() { ApplyAudioSettings(); }
    } audio;
    if (session.Initialized) return false;
    // Set first: a load that somehow leads back here must not load again.
    session.Initialized = true;
    GameSlicing_SaveLoad::LoadProgress();
    return true;
}
