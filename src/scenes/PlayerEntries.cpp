#include "scenes/PlayerEntries.h"

namespace PlayerEntries {
const std::vector<Entry>& All() {
    // Every entry is sold with coins: the player carousel has no other way to open a model.
    static const std::vector<Entry> entries = {
        {"Fashion", "Aria", 0},
        {"Indian", "Bella", 5000},
        {"Red Carpet", "Coral", 8000},
        {nullptr, "Daisy", 3000},
    };
    return entries;
}

std::string StyleCardNote(size_t entry) {
    if (entry >= All().size()) return "";
    return std::string("Opens model ") + All()[entry].model + " too";
}

std::string ModelCardNote(size_t entry) {
    if (entry >= All().size() || !All()[entry].style) return "";
    return std::string("Opens the ") + All()[entry].style + " style too";
}
}  // namespace PlayerEntries
