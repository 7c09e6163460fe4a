/*
 * Changes properties of live objects over time. A starter reads the property's value at the moment
 * of the call, wraps the interpolation in a closure over progress from 0 to 1, and queues it
 * through Add in the engine context's list. Step then advances the queued tweens, applies their
 * values and runs completions. Cancelling and replacing only mark a tween dead; Step skips dead
 * entries and erases them once its loop is over.
 */
#include "platform/core/Tweens.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineContext.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace {
TweenState& S() { return Engine::Instance().context().tweens; }

Tweens::TweenId Add(Object* owner, TweenProperty property, float duration, Ease ease, std::function<void(float)> apply,
                    Tweens::Callback done) {
    // Value hands its owner straight to this check; the other starters test the target first
    // because they read from it.
    if (!owner) return 0;
    TweenState& s = S();
    // The replaced tween never reaches its target, so its completion does not run.
    if (property != TweenProperty::None)
        for (auto& t : s.tweens)
            if (t->ownerKey == owner && t->property == property) t->dead = true;
    // The owner is kept twice: the Ref tells Step whether the object still exists, the raw pointer
    // is only compared. A negative duration becomes 0 and finishes on the first step.
    s.tweens.push_back(
        std::make_unique<Tween>(Tween{s.nextId, Ref<Object>(owner), owner, property, std::max(0.0f, duration), 0, ease,
                                      std::move(apply), std::move(done)}));
    return s.nextId++;
}
}  // namespace

namespace Tweens {
float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Every ease but Linear starts fast and slows down: t = 0.5 gives 1 - 0.25 = 0.75.
    return ease == Ease::Linear ? t : 1 - (1 - t) * (1 - t);
}

TweenId MoveLocal(GameObject* target, Vec3 to, float duration, Ease ease, Callback onComplete) {
    if (!target) return 0;
    Vec3 from = target->transform.localPosition;
    Ref<GameObject> ref(target);
    return Add(
        target, TweenProperty::Position, duration, ease,
        [ref, from, to](float k) {
            // The last step assigns the target itself, so no rounding error from the interpolation
            // remains.
            if (GameObject* o = ref.get()) o->transform.localPosition = k >= 1 ? to : Vec3::Lerp(from, to, k);
        },
        std::move(onComplete));
}

TweenId MoveLocalX(GameObject* target, float x, float duration, Ease ease, Callback onComplete) {
    if (!target) return 0;
    float from = target->transform.localPosition.x;
    Ref<GameObject> ref(target);
    // Shares Position with MoveLocal, so either one replaces the other on the same object,
    // although this one writes x alone.
    return Add(
        target, TweenProperty::Position, duration, ease,
        [ref, from, x](float k) {
            if (GameObject* o = ref.get()) o->transform.localPosition.x = k >= 1 ? x : from + (x - from) * k;
        },
        std::move(onComplete));
}

TweenId ScaleLocal(GameObject* target, Vec3 to, float duration, Ease ease, Callback onComplete) {
    if (!target) return 0;
    Vec3 from = target->transform.localScale;
    Ref<GameObject> ref(target);
    return Add(
        target, TweenProperty::Scale, duration, ease,
        [ref, from, to](float k) {
            if (GameObject* o = ref.get()) o->transform.localScale = k >= 1 ? to : Vec3::Lerp(from, to, k);
        },
        std::move(onComplete));
}

TweenId FillAmount(Image* target, float to, float duration, Ease ease, Callback onComplete) {
    if (!target) return 0;
    float from = target->fillAmount;
    Ref<Image> ref(target);
    // The owner is the Image, not its GameObject, so CancelAll and IsTweening find this tween only
    // through the Image.
    return Add(
        target, TweenProperty::Fill, duration, ease,
        [ref, from, to](float k) {
            if (Image* i = ref.get()) i->fillAmount = k >= 1 ? to : from + (to - from) * k;
        },
        std::move(onComplete));
}

TweenId Value(Object* owner, float from, float to, float duration, std::function<void(float)> apply, Ease ease,
              Callback onComplete) {
    // With None nothing is replaced, so one owner can run several of these side by side.
    return Add(
        owner, TweenProperty::None, duration, ease,
        [from, to, apply = std::move(apply)](float k) { apply(k >= 1 ? to : from + (to - from) * k); },
        std::move(onComplete));
}

void Cancel(TweenId id) {
    // Marked rather than erased, because a callback may call this while Step is walking the list.
    for (auto& t : S().tweens)
        if (t->id == id) t->dead = true;
}

void CancelAll(const Object* owner) {
    for (auto& t : S().tweens)
        if (t->ownerKey == owner) t->dead = true;
}

bool IsTweening(const Object* owner) {
    auto& tweens = S().tweens;
    return std::any_of(tweens.begin(), tweens.end(), [owner](auto& t) { return !t->dead && t->ownerKey == owner; });
}

size_t Count() {
    auto& tweens = S().tweens;
    return static_cast<size_t>(std::count_if(tweens.begin(), tweens.end(), [](auto& t) { return !t->dead; }));
}

void Step(float gameDelta) {
    // Tweens added by a completion callback start stepping next frame.
    auto& tweens = S().tweens;
    size_t count = tweens.size();
    // Walks by index because a callback may add a tween and make the vector reallocate; the Tween
    // behind each unique_ptr stays where it is.
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens[i].get();
        if (t->dead) continue;
        if (!t->owner) {
            t->dead = true;
            continue;
        }
        t->elapsed += gameDelta;
        // A small tolerance: 120 steps of 1/60 s add up to a hair under 2 s.
        bool finished = t->elapsed + 1e-4 >= t->duration;
        // A duration of 0 is already finished, so the division never sees it. At 0.5 s of 2 s, t
        // is 0.25 and the slowing ease gives 0.4375.
        float k = finished ? 1.0f : Evaluate(t->ease, static_cast<float>(t->elapsed / t->duration));
        t->apply(k);
        if (finished) {
            // Dead before the completion runs, so the callback no longer sees this tween in
            // IsTweening or Count.
            t->dead = true;
            auto done = std::move(t->onComplete);
            if (done) done();
        }
    }
    std::erase_if(tweens, [](auto& t) { return t->dead; });
}

}  // namespace Tweens
