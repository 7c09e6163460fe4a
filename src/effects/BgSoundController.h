#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Object.h"

class AudioSource;

// Holds the background music across scene loads. The first holder of the
// process survives; copies in scenes loaded later remove themselves. A scene
// with music of its own plays that instead: the holder keeps quiet there and
// plays again in the next scene without any.
class BgSoundController : public Behaviour {
public:
    static inline Ref<BgSoundController> instance;
    static BgSoundController* Instance() { return instance.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool SceneHasItsOwnMusic();

    int seenLoad_ = -1;
    std::vector<Ref<AudioSource>> sceneMusic_;
    bool yielded_ = false;
};
