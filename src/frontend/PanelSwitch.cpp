/*
 * Shows or hides one assigned panel; with no panel set, both calls do nothing.
 */
#include "frontend/PanelSwitch.h"

PanelSwitch::PanelSwitch() {
    Op("Open", &PanelSwitch::Open);
    Op("Close", &PanelSwitch::Close);
}

void PanelSwitch::Open() {
    if (GameObject* p = panel.get()) p->SetActive(true);
}

void PanelSwitch::Close() {
    if (GameObject* p = panel.get()) p->SetActive(false);
}
