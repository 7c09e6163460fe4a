#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

// A row of rank stars.
class CardRank : public Behaviour {
public:
    CardRank();

    int cardRank = 0;
    std::vector<Ref<GameObject>> cardStars;

    // Shows the first `count` stars and hides the rest.
    void SetRank(int count);
};
