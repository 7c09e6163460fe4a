#pragma once
#include <algorithm>
#include <vector>

#include "contest/modes/IndianMuslimGirlsModeFour.h"
#include "contest/modes/IndianRunwayModeFive.h"
#include "contest/modes/IndianStreetModeThree.h"
#include "contest/modes/IndianStylishSareeModeTwo.h"
#include "contest/modes/IndianWeddingModeOne.h"

// Every contest mode's controller type. A new mode is its table under
// assets/modes, its header here beside the others and its name in this list.
template <class... Modes>
struct ModeList {
    // Calls visit.template operator()<Mode>() for each mode, in list order.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        (visit.template operator()<Modes>(), ...);
    }
    // Their tables, in the order of the picker's LoadLevel.
    static std::vector<const ModeConfig*> Configs() {
        std::vector<const ModeConfig*> configs{&Modes::Config()...};
        std::stable_sort(configs.begin(), configs.end(), [](auto* a, auto* b) { return a->loadLevel < b->loadLevel; });
        return configs;
    }
};

using ContestModes = ModeList<IndianWeddingModeOne, IndianStylishSareeModeTwo, IndianStreetModeThree,
                              IndianMuslimGirlsModeFour, IndianRunwayModeFive>;
