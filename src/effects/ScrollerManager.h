#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

// Brings a scroller back to its first position whenever it is shown again.
class ScrollerManager : public Behaviour {
public:
    Vec3 initialPosition{0, 0, 0};

    void Start() override;
    void OnEnable() override;
};
