#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"

// Brings a scroller back to its first position whenever it is shown again.
class ScrollerManager : public Behaviour {
public:
    Vec3 initialPosition{0, 0, 0};

    void Start() override;
    void OnEnable() override;
};
