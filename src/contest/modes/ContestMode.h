#pragma once
#include "contest/ContestModeController.h"
#include "contest/ModeTable.h"

// A mode's controller type: the one contest controller, configured by the mode's
// table under assets/modes, named by Mode::kName.
template <class Mode>
class ContestMode : public ContestModeController {
public:
    static const ModeConfig& Config() { return ModeTable::Get(Mode::kName); }
    ContestMode() : ContestModeController(Config()) {}
};
