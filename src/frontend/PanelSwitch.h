#pragma once
#include "platform/core/Behaviour.h"

// Opens and closes one panel from buttons (settings, notices, confirmations).
class PanelSwitch : public Behaviour {
public:
    PanelSwitch();
    Ref<GameObject> panel;

    void Open();
    void Close();
};
