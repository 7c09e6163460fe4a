#pragma once
#include "platform/Behaviour.h"
#include "platform/Object.h"

// Holds the background music across scene loads. The first holder of the
// process survives; copies in scenes loaded later remove themselves.
class BgSoundController : public Behaviour {
public:
    static inline Ref<BgSoundController> instance;
    static BgSoundController* Instance() { return instance.get(); }

    void Awake() override;
    void Start() override;
};
