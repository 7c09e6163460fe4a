#pragma once
#include "platform/core/Behaviour.h"

// Hides its object at the end of an animation.
class VSPanelOff : public Behaviour {
public:
    VSPanelOff();
    void ObjectOFF();
};
