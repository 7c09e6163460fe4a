#pragma once
#include "platform/core/Behaviour.h"

// End of an animation that should stay on its last frame: its animator stops.
class Animationoff : public Behaviour {
public:
    Animationoff();
    void animationOFF();
};
