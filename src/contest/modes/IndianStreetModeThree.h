/*
 * A separate controller type, so Attach can match it by kName.
 */
#pragma once
#include "contest/modes/ContestMode.h"

// The street contest.
class IndianStreetModeThree : public ContestMode<IndianStreetModeThree> {
public:
    static constexpr const char* kName = "IndianStreetModeThree";
};
