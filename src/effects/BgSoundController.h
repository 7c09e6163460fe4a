#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Object.h"
#include "platform/services/Audio.h"

// Holds the background music across scene loads. The first holder of the
// process survives; copies in scenes loaded later remove themselves. A scene
// with music of its own plays that instead: the holder keeps quiet there and
// plays again in the next scene without any. Its piece follows the scene's cue.
class BgSoundController : public Behaviour {
public:
    // The holder of this engine; null once it is gone (Engine::Reset destroys them all).
    static BgSoundController* Instance() { return holder_->get(); }

    // The piece the current scene asks for; it lasts until the next scene load.
    static void Cue(const AudioClipPtr& piece);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool SceneHasItsOwnMusic();

    int seenLoad_ = -1;
    std::vector<Ref<AudioSource>> sceneMusic_;
    bool yielded_ = false;
    AudioClipPtr ownPiece_;  // played where no cue asks for another
    // A cue may come before the holder wakes; it belongs to the engine's load count.
    struct Cued {
        AudioClipPtr piece;
        int load = -1;
    };
    static inline const EngineLocal<Cued> cued_;
    static inline const EngineLocal<Ref<BgSoundController>> holder_;
};
