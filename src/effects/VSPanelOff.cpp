/*
 * Binds ObjectOFF to its name; it deactivates the owning object.
 */
#include "effects/VSPanelOff.h"

VSPanelOff::VSPanelOff() { Op("ObjectOFF", &VSPanelOff::ObjectOFF); }

void VSPanelOff::ObjectOFF() {
    if (gameObject()) gameObject()->SetActive(false);
}
