/*
 * Turns requests to move, scale or rotate the object into linear tweens, one running per kind.
 * Each starter cancels its kind's tween, then either writes the target at once or tweens towards
 * it from the value of that moment. The kept ids let one kind be replaced, or all three be ended
 * by Stop.
 */
#include "effects/Mover.h"

#include "platform/core/GameObject.h"

// Tweens are owned by this helper, not by its object, so they end with it and
// one kind of motion can be replaced without touching the others.

void Mover::MoveTo(Vec3 localTarget, float duration) {
    Tweens::Cancel(moveTween_);
    // Cleared before the early returns, so the id never names a cancelled tween.
    moveTween_ = 0;
    GameObject* obj = gameObject();
    if (!obj) return;
    if (duration <= 0) {
        obj->transform.localPosition = localTarget;
        return;
    }
    Vec3 from = obj->transform.localPosition;
    Ref<GameObject> target(obj);
    moveTween_ = Tweens::Value(
        this, 0, 1, duration,
        [target, from, localTarget](float k) {
            // The last step writes the target itself, leaving no rounding error from Lerp. The Ref
            // is asked each step, as the object may be gone.
            if (GameObject* o = target.get())
                o->transform.localPosition = k >= 1 ? localTarget : Vec3::Lerp(from, localTarget, k);
        },
        Ease::Linear);
}

void Mover::ScaleTo(Vec3 localScale, float duration) {
    Tweens::Cancel(scaleTween_);
    scaleTween_ = 0;
    GameObject* obj = gameObject();
    if (!obj) return;
    if (duration <= 0) {
        obj->transform.localScale = localScale;
        return;
    }
    Vec3 from = obj->transform.localScale;
    Ref<GameObject> target(obj);
    scaleTween_ = Tweens::Value(
        this, 0, 1, duration,
        [target, from, localScale](float k) {
            if (GameObject* o = target.get())
                o->transform.localScale = k >= 1 ? localScale : Vec3::Lerp(from, localScale, k);
        },
        Ease::Linear);
}

void Mover::RotateTo(float zDegrees, float duration) {
    Tweens::Cancel(rotateTween_);
    rotateTween_ = 0;
    GameObject* obj = gameObject();
    if (!obj) return;
    if (duration <= 0) {
        obj->transform.localEulerAngles.z = zDegrees;
        return;
    }
    Ref<GameObject> target(obj);
    // Tweens the plain angle, not the shorter way round: 350 to 10 runs back through 340 degrees.
    rotateTween_ = Tweens::Value(
        this, obj->transform.localEulerAngles.z, zDegrees, duration,
        [target](float z) {
            if (GameObject* o = target.get()) o->transform.localEulerAngles.z = z;
        },
        Ease::Linear);
}

void Mover::Stop() {
    Tweens::Cancel(moveTween_);
    Tweens::Cancel(scaleTween_);
    Tweens::Cancel(rotateTween_);
    moveTween_ = scaleTween_ = rotateTween_ = 0;
}

// Asks by owner, so a tween of whichever kind counts.
bool Mover::moving() const { return Tweens::IsTweening(this); }
