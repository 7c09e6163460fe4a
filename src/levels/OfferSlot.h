#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class GSF_OfferWall;

// Sits on a result panel and puts its offers up each time the panel opens, so
// the wall's start-up hiding does not keep them away for good.
class OfferSlot : public Behaviour {
public:
    Ref<GSF_OfferWall> wall;
    std::vector<int> offers;

    void OnEnable() override;
};
