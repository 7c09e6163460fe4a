/*
 * Gives the contest its own controller type, with the name that picks its table and the numbers of
 * its categories.
 */
#pragma once
#include <cstdint>

#include "contest/modes/ContestMode.h"

using IndianMuslimGirlsModeFour_UI = ContestModeUI;

// The Muslim girls' contest.
class IndianMuslimGirlsModeFour : public ContestMode<IndianMuslimGirlsModeFour> {
public:
    // ModeTable::Get builds the path modes/IndianMuslimGirlsModeFour.json from this.
    static constexpr const char* kName = "IndianMuslimGirlsModeFour";
    // Parse numbers rows from 1 by their place, so this order and the table's must agree.
    enum class SelectedItem : int32_t {
        None = 0,
        LongDress = 1,
        Hair = 2,
        Eyes = 3,
        Lips = 4,
        Earrings = 5,
        Necklace = 6,
        Dupatta = 7,
        Shoes = 8,
        Bags = 9,
        Glasses = 10,
    };
    using UI = IndianMuslimGirlsModeFour_UI;
};
