#pragma once

// Components that move on their own once a frame after the routines: animators and particles.
class Animated {
public:
    virtual ~Animated() = default;
    virtual void Animate(float gameDelta, float realDelta) = 0;
};
