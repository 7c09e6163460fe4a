#pragma once
#include "platform/core/Behaviour.h"

// Marks the splash screen's logo; the logo's motion is scene content.
class GSF_Logo : public Behaviour {
public:
    void Start() override {}
    void Update() override {}
};
