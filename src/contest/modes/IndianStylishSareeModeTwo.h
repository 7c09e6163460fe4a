#pragma once
#include <cstdint>

#include "contest/ContestModeController.h"

// The stylish saree contest.
class IndianStylishSareeModeTwo : public ContestModeController {
public:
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

    static const ModeConfig& Config();
    IndianStylishSareeModeTwo() : ContestModeController(Config()) {}
};
