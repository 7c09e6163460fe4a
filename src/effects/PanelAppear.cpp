/*
 * Plays a short grow and fade each time the object is enabled. OnEnable records the scale and
 * alphas, Update advances the time, and Finish puts the recorded values back, also on hiding or
 * destruction.
 */
#include "effects/PanelAppear.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void PanelAppear::OnEnable() {
    GameObject* obj = gameObject();
    if (!obj) return;
    // A hide in mid-pop restored everything, so what stands now is the panel's own look.
    ownScale_ = obj->transform.localScale;
    faded_.clear();
    if (fade)
        for (Graphic* g : obj->GetComponentsInChildren<Graphic>(true)) faded_.push_back({Ref<Graphic>(g), g->color.a});
    elapsed_ = 0;
    if (duration <= 0) {
        faded_.clear();
        return;
    }
    playing_ = true;
    // Sets the small, clear look now, without waiting for the first Update.
    Apply(0);
}

void PanelAppear::Update() {
    if (!playing_) return;
    elapsed_ += Time::unscaledDeltaTime();
    // The slack lets a sum of frame times that falls just short still end the pop.
    if (elapsed_ + 1e-4f >= duration) {
        Finish();
        return;
    }
    Apply(elapsed_ / duration);
}

void PanelAppear::Finish() {
    // Once the pop is over, a scale set by others is left alone.
    if (!playing_) return;
    playing_ = false;
    Apply(1);
    faded_.clear();
}

void PanelAppear::OnDisable() { Finish(); }
void PanelAppear::OnDestroy() { Finish(); }

void PanelAppear::Apply(float t) {
    GameObject* obj = gameObject();
    if (!obj) return;
    t = std::clamp(t, 0.0f, 1.0f);
    float eased = 1 - (1 - t) * (1 - t);
    // With fromScale 0.6, halfway gives eased 0.75 and k 0.9; alpha follows the plain t, so it is
    // at half.
    float k = t >= 1 ? 1.0f : fromScale + (1 - fromScale) * eased;
    // Depth stays: z scale would only push the panel nearer or farther.
    obj->transform.localScale = t >= 1 ? ownScale_ : Vec3(ownScale_.x * k, ownScale_.y * k, ownScale_.z);
    for (auto& f : faded_)
        if (Graphic* g = f.graphic.get()) g->color.a = t >= 1 ? f.alpha : f.alpha * t;
}
