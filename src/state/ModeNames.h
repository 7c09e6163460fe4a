#pragma once
#include <string_view>

// Every contest mode by its name: the name of its table (assets/modes/<name>.json), its scene
// and its controller, in the order of the picker's LoadLevel values and of the save file's lock
// records. A new mode is its table, its art and its line here.
inline constexpr std::string_view kModeNames[] = {
    "IndianWeddingModeOne",      "IndianStylishSareeModeTwo", "IndianStreetModeThree",
    "IndianMuslimGirlsModeFour", "IndianRunwayModeFive",
};
