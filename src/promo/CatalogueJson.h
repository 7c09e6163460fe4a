#pragma once
#include <string>
#include <string_view>

class GamesInfo;

// Reads the catalogue text over the shared record: known keys overwrite their
// fields, unknown keys are ignored, missing keys leave fields as they were.
// Text that is not a catalogue (bad JSON, a wrong type anywhere, absurd nesting)
// changes nothing and says why in one line that never quotes the text.
namespace CatalogueJson {
inline constexpr int kMaxDepth = 16;

struct ReadResult {
    bool ok = false;
    std::string error;
};

ReadResult ReadOver(std::string_view text, GamesInfo& into);
}  // namespace CatalogueJson
