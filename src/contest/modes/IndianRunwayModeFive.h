/*
 * Gives the runway contest its own controller type, whose categories have Tops and Jeans where the
 * other modes have a long dress.
 */
#pragma once
#include <cstdint>

#include "contest/modes/ContestMode.h"

using IndianRunwayModeFive_UI = ContestModeUI;

// The runway contest.
class IndianRunwayModeFive : public ContestMode<IndianRunwayModeFive> {
public:
    // Both the key of the cached table and the stem of its file name.
    static constexpr const char* kName = "IndianRunwayModeFive";
    // Rows are numbered from 1, so None matches no row and ByValue(0) gives null.
    enum class SelectedItem : int32_t {
        None = 0,
        Tops = 1,
        Hair = 2,
        Eyes = 3,
        Lips = 4,
        Earrings = 5,
        Necklace = 6,
        Jeans = 7,
        Glasses = 8,
        MathPatti = 9,
        Bangles = 10,
        Shoes = 11,
        Bags = 12,
        NoseRing = 13,
        Bindi = 14,
        Crown = 15,
    };
    using UI = IndianRunwayModeFive_UI;

    // The top's rank: the dress rank's slot of the other modes.
    int TopsRank() const { return DressRank(); }
};
