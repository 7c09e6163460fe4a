#include "scenes/PlayerEntries.h"
#include "platform/io/Texts.h"

namespace PlayerEntries {
const std::vector<Entry>& All() {
    // Every entry is sold with coins: the player carousel has no other way to open a model.
    static const std::vector<Entry> entries = {
        {Texts::Key("style.fashion"), "Aria", 0},
        {Texts::Key("style.indian"), "Bella", 5000},
        {Texts::Key("style.redCarpet"), "Coral", 8000},
        {{}, "Daisy", 3000},
    };
    return entries;
}

std::string StyleCardNote(size_t entry) {
    if (entry >= All().size()) return "";
    return Texts::Format("style.opensModel", {{"model", All()[entry].model}});
}

std::string ModelCardNote(size_t entry) {
    if (entry >= All().size() || All()[entry].style.empty()) return "";
    return Texts::Format("model.opensStyle", {{"style", Texts::Get(All()[entry].style)}});
}
}  // namespace PlayerEntries
