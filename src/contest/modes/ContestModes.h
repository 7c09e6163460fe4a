#pragma once
#include <string>
#include <vector>

#include "contest/ModeTable.h"
#include "contest/modes/IndianMuslimGirlsModeFour.h"
#include "contest/modes/IndianRunwayModeFive.h"
#include "contest/modes/IndianStreetModeThree.h"
#include "contest/modes/IndianStylishSareeModeTwo.h"
#include "contest/modes/IndianWeddingModeOne.h"
#include "platform/core/GameObject.h"
#include "state/ModeNames.h"

// The contest modes: each is its table, named in kModeNames (state/ModeNames.h). The game
// names a controller type for each of the first five; a mode without one is the one contest
// controller configured by its table, the same in every other way.
template <class... Typed>
struct ModeList {
    // Calls visit.template operator()<Mode>() for each mode with a type of its own.
    template <class Visit>
    static void ForEachTyped(Visit&& visit) {
        (visit.template operator()<Typed>(), ...);
    }
    // The controller of the mode of that name, added to root: its own type where it has one.
    static ContestModeController* Attach(GameObject* root, const std::string& name) {
        ContestModeController* attached = nullptr;
        ((attached = attached ? attached : (name == Typed::kName ? root->AddComponent<Typed>() : nullptr)), ...);
        return attached ? attached : root->AddComponent<ContestModeController>(ModeTable::Get(name));
    }
    // Every mode's table, in the order of kModeNames: the picker's LoadLevel order.
    static std::vector<const ModeConfig*> Configs() {
        std::vector<const ModeConfig*> configs;
        for (std::string_view name : kModeNames) configs.push_back(&ModeTable::Get(std::string(name)));
        return configs;
    }
};

using ContestModes = ModeList<IndianWeddingModeOne, IndianStylishSareeModeTwo, IndianStreetModeThree,
                              IndianMuslimGirlsModeFour, IndianRunwayModeFive>;
