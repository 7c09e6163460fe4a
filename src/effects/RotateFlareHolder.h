#pragma once
#include "platform/core/Behaviour.h"

// Spins a flare about all three of its own axes, each in the negative sense.
class RotateFlareHolder : public Behaviour {
public:
    void Update() override;
};
