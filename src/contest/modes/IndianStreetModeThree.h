/*
 * Gives the street contest its own controller type on top of the shared controller.
 */
#pragma once
#include <cstdint>

#include "contest/modes/ContestMode.h"

using IndianStreetModeThree_UI = ContestModeUI;

// The street contest.
class IndianStreetModeThree : public ContestMode<IndianStreetModeThree> {
public:
    // Changing this makes ContestMode::Config look for another table file.
    static constexpr const char* kName = "IndianStreetModeThree";
    // Numbers hold within one mode only: Glasses is 13 here but 8 in the runway contest.
    enum class SelectedItem : int32_t {
        None = 0,
        LongDress = 1,
        Hair = 2,
        Eyes = 3,
        Lips = 4,
        Earrings = 5,
        Necklace = 6,
        MathPatti = 7,
        Bangles = 8,
        Shoes = 9,
        Bags = 10,
        NoseRing = 11,
        Bindi = 12,
        Glasses = 13,
    };
    using UI = IndianStreetModeThree_UI;
};
