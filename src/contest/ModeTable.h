#pragma once
#include <string>

#include "contest/ModeConfig.h"

// A contest mode's table, assets/modes/<mode>.json: its picker value, title,
// card art, lock record, categories and opponent wardrobe. The scenes, the picker
// and the art generator all read the mode from this one table.
//
// The categories are listed in the order of the mode's category numbers, the first
// being number 1; each names its button, its framing ("full view" or
// "face close-up") and its set-up step (null for none).
namespace ModeTable {
// Read on first use and kept for the process. A missing or malformed table, or a
// bad entry, is logged once and left out: the mode still opens, emptier.
const ModeConfig& Get(const std::string& mode);
// The same from text; `source` names it in log lines.
ModeConfig Parse(const std::string& mode, const std::string& text, const std::string& source);
}  // namespace ModeTable
