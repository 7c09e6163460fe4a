#pragma once
#include "contest/modes/ContestMode.h"

// The runway contest.
class IndianRunwayModeFive : public ContestMode<IndianRunwayModeFive> {
public:
    static constexpr const char* kName = "IndianRunwayModeFive";

    // The top's rank: the dress rank's slot of the other modes.
    int TopsRank() const { return DressRank(); }
};
