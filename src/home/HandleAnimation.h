#pragma once
#include "platform/core/Behaviour.h"

// End of a coin or star animation: the animated object goes away.
class HandleAnimation : public Behaviour {
public:
    HandleAnimation();
    void coinsAnimationHandler();
};
