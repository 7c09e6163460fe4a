#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

// Pops a panel or notice in whenever it is shown: it grows from `fromScale` of
// its own size and its graphics fade in. Counts real time, so it also plays
// while the game is paused.
class PanelAppear : public Behaviour {
public:
    PanelAppear() = default;
    PanelAppear(const PanelAppear& other)
        : Behaviour(other), fromScale(other.fromScale), duration(other.duration), fade(other.fade) {}

    float fromScale = 0.6f;
    float duration = 0.25f;  // seconds of real time
    bool fade = true;

    bool playing() const { return playing_; }
    // Jumps to the end: full size, graphics at their own alpha.
    void Finish();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Faded {
        Ref<Graphic> graphic;
        float alpha = 1;
    };
    void Apply(float t);

    bool playing_ = false;
    float elapsed_ = 0;
    Vec3 ownScale_{1, 1, 1};
    std::vector<Faded> faded_;
};
