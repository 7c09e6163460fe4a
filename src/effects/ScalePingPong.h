#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

// A pulse that draws the eye: shrinks to 90 % and grows back, over and over,
// optionally resting at full size between pulses.
class ScalePingPong : public Behaviour {
public:
    float MoveSpeed = 0.5f;  // scale distance per second of game time
    bool canWait = false;
    float waitTime = 1.0f;  // seconds of real time
    Vec3 InitialScale{1, 1, 1};
    Vec3 TargetScale{0.9f, 0.9f, 0.9f};
    bool isUp = false;
    bool canScale = false;

    void Start() override;
    void Update() override;
    void OnEnable() override;

private:
    struct PauseGuard;
    Routine Pause();
    bool pauseRunning_ = false;
};
