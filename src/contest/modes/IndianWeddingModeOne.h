/*
 * Names the mode; everything else is inherited from the contest controller.
 */
#pragma once
#include "contest/modes/ContestMode.h"

// The wedding contest.
class IndianWeddingModeOne : public ContestMode<IndianWeddingModeOne> {
public:
    static constexpr const char* kName = "IndianWeddingModeOne";
};
