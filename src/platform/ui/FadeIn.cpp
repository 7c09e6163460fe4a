#include "platform/ui/FadeIn.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

void FadeIn::Play(GameObject* object, float seconds) {
    // What is not shown has nothing to fade, and a behaviour there would get no steps to finish it.
    if (!object || !object->activeInHierarchy()) return;
    FadeIn* fade = object->GetComponent<FadeIn>();
    if (!fade) fade = object->AddComponent<FadeIn>();
    fade->Begin(seconds);
}

void FadeIn::Begin(float seconds) {
    // A fade already running hands back the opacities it took, so they are not read half faded.
    Finish();
    for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true)) faded_.push_back({g, g->color.a});
    seconds_ = seconds;
    elapsed_ = 0;
    SetEnabled(true);
    Show(0);
}

void FadeIn::Update() {
    if (faded_.empty()) return;
    elapsed_ += Time::unscaledDeltaTime();
    if (elapsed_ >= seconds_) Finish();
    else Show(elapsed_ / seconds_);
}

void FadeIn::Show(float amount) {
    for (Faded& f : faded_)
        if (Graphic* g = f.graphic.get()) g->color.a = f.alpha * std::clamp(amount, 0.0f, 1.0f);
}

void FadeIn::Finish() {
    Show(1);
    faded_.clear();
    elapsed_ = seconds_;
}
