/*
 * Gives this contest its own controller type, tied to kName's configuration.
 */
#pragma once
#include "contest/modes/ContestMode.h"

// The Muslim girls' contest.
class IndianMuslimGirlsModeFour : public ContestMode<IndianMuslimGirlsModeFour> {
public:
    static constexpr const char* kName = "IndianMuslimGirlsModeFour";
};
