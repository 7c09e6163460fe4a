/*
 * Gives the wedding contest its own controller type, made of a table name and a category
 * numbering.
 */
#pragma once
#include <cstdint>

#include "contest/modes/ContestMode.h"

using IndianWeddingModeOne_UI = ContestModeUI;

// The wedding contest.
class IndianWeddingModeOne : public ContestMode<IndianWeddingModeOne> {
public:
    // Names the table to load, and keys it in ModeTable's cache.
    static constexpr const char* kName = "IndianWeddingModeOne";
    // Inserting a category in the middle shifts the later numbers, and the table's rows have to
    // shift with them.
    enum class SelectedItem : int32_t {
        None = 0,
        LongDress = 1,
        Hair = 2,
        Eyes = 3,
        Lips = 4,
        Earrings = 5,
        Necklace = 6,
        Flowers = 7,
        MathPatti = 8,
        Bangles = 9,
        Shoes = 10,
        Bags = 11,
        MangalSutar = 12,
        NoseRing = 13,
        Bindi = 14,
        Dupatta = 15,
    };
    using UI = IndianWeddingModeOne_UI;
};
