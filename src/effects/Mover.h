#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Tweens.h"

// The move, rotate and scale helper that cards and panels carry. Every motion
// is linear, in game time, and plays once; a new motion of the same kind
// replaces the running one.
class Mover : public Behaviour {
public:
    Mover() = default;
    // A copy starts still: running tweens belong to the original.
    Mover(const Mover& other) : Behaviour(other) {}

    // Moves the local position to `localTarget` over `duration` seconds (0 or less: at once).
    void MoveTo(Vec3 localTarget, float duration);
    void ScaleTo(Vec3 localScale, float duration);
    // Turns the local z angle to `zDegrees`.
    void RotateTo(float zDegrees, float duration);
    // Stops every motion where it stands.
    void Stop();

    bool moving() const;

    void OnDestroy() override { Stop(); }

private:
    Tweens::TweenId moveTween_ = 0;
    Tweens::TweenId scaleTween_ = 0;
    Tweens::TweenId rotateTween_ = 0;
};
