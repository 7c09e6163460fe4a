#include "effects/ScalePingPong.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
constexpr float kSameScale = 1e-10f;  // squared distance

float SquaredDistance(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

void ScalePingPong::Start() {
    canScale = true;
    InitialScale = transform().localScale;
    TargetScale = InitialScale * 0.9f;
}

void ScalePingPong::OnEnable() {
    // Hiding the object ends its routines; a pause cut short that way would
    // leave the pulse resting for good, so let the next frame start it again.
    if (started() && !canScale && !canWait && !pauseRunning_) canWait = true;
}

void ScalePingPong::Update() {
    if (!canScale) {
        if (canWait) {
            canWait = false;
            StartCoroutine(Pause());
        }
        return;
    }
    Vec3& scale = transform().localScale;
    float step = MoveSpeed * Time::deltaTime();
    if (!isUp) {
        scale = Vec3::MoveTowards(scale, TargetScale, step);
        if (SquaredDistance(scale, TargetScale) < kSameScale) isUp = true;
    }
    // Not an else: the frame that reaches the small end already heads back.
    if (isUp) {
        scale = Vec3::MoveTowards(scale, InitialScale, step);
        if (SquaredDistance(scale, InitialScale) < kSameScale) {
            isUp = false;
            if (canWait) canScale = false;
        }
    }
}

// Clears the flag however the routine ends, also when its object is hidden.
struct ScalePingPong::PauseGuard {
    explicit PauseGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~PauseGuard() { flag_ = false; }
    bool& flag_;
};

Routine ScalePingPong::Pause() {
    PauseGuard guard(pauseRunning_);
    co_await WaitForSecondsRealtime(waitTime);
    canScale = true;
    canWait = true;
}
