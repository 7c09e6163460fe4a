#pragma once

// Components that move on their own once a frame after the routines: animators and particles.
// Each answers Component::AsAnimated with itself, which is how the frame finds it.
class Animated {
public:
    virtual ~Animated() = default;
    virtual void Animate(float gameDelta, float realDelta) = 0;
};
