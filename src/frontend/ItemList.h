#pragma once
#include <vector>

#include "frontend/ItemValues.h"
#include "platform/Behaviour.h"

// The styles' buttons and lock settings, held by the style selection's panel.
class ItemList : public Behaviour {
public:
    std::vector<ItemValues> itemValues;
};
