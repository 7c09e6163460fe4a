#pragma once
#include <vector>

#include "frontend/ItemValues.h"
#include "platform/core/Behaviour.h"

// The styles' buttons and lock settings, held by the style selection's panel.
class ItemList : public Behaviour {
public:
    std::vector<ItemValues> itemValues;
};
