/*
 * Gives the saree contest its own controller type; its behaviour comes from the shared controller.
 */
#pragma once
#include <cstdint>

#include "contest/modes/ContestMode.h"

using IndianStylishSareeModeTwo_UI = ContestModeUI;

// The stylish saree contest.
class IndianStylishSareeModeTwo : public ContestMode<IndianStylishSareeModeTwo> {
public:
    // ContestMode::Config passes this to ModeTable::Get, so it must equal the table's file stem.
    static constexpr const char* kName = "IndianStylishSareeModeTwo";
    // A stored number needs its mode beside it: Crown is 13 here and 15 in the runway contest.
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
        Crown = 13,
    };
    using UI = IndianStylishSareeModeTwo_UI;
};
