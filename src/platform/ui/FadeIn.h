#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Motion.h"

class Graphic;

// A short fade that stands in for a motion when the player wants less of it: every picture
// and text under the object starts clear and comes back to its own opacity in real time.
// Fading again while a fade runs starts over from the same opacities.
class FadeIn : public Behaviour {
public:
    static void Play(GameObject* object, float seconds = Motion::kFadeSeconds);

    void Update() override;
    void OnDisable() override { Finish(); }
    // 0 when just started, 1 when done.
    float progress() const { return seconds_ > 0 ? elapsed_ / seconds_ : 1; }

private:
    void Begin(float seconds);
    void Show(float amount);
    void Finish();
    struct Faded {
        Ref<Graphic> graphic;
        float alpha;
    };
    std::vector<Faded> faded_;
    float seconds_ = 0, elapsed_ = 0;
};
