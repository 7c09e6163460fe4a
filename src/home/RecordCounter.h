#pragma once
#include "platform/core/Behaviour.h"

// Shows one count of the save record (coins or stars) on its object's text,
// so the top bar follows spends and rewards without anyone telling it.
class RecordCounter : public Behaviour {
public:
    enum class Count { Coins, Stars };
    Count count = Count::Coins;

    void Update() override;
};
