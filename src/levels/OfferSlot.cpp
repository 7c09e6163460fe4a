/*
 * Asks the wall for each listed offer whenever it is enabled.
 */
#include "levels/OfferSlot.h"

#include "levels/GSF_OfferWall.h"

void OfferSlot::OnEnable() {
    if (GSF_OfferWall* w = wall.get())
        for (int index : offers) w->ShowOffer(index);
}
