/*
 * A controller type of its own; behaviour comes from the shared base.
 */
#pragma once
#include "contest/modes/ContestMode.h"

// The stylish saree contest.
class IndianStylishSareeModeTwo : public ContestMode<IndianStylishSareeModeTwo> {
public:
    static constexpr const char* kName = "IndianStylishSareeModeTwo";
};
