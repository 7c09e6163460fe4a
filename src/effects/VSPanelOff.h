#pragma once
#include "platform/Behaviour.h"

// Hides its object at the end of an animation.
class VSPanelOff : public Behaviour {
public:
    VSPanelOff();
    void ObjectOFF();
};
