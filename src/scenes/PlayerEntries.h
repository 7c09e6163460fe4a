#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "platform/io/Texts.h"

// The save record's Players list is shared by two screens: entry i is style i
// on the style selection and model i on the player carousel, so one unlock
// opens both. Both scenes read each entry's price and names from here, so the
// two screens always sell an entry the same way.
namespace PlayerEntries {
struct Entry {
    std::string_view style;  // the key of the style this entry opens, or empty: a model only
    const char* model;       // the model this entry opens
    int price;               // coins; 0: open from the start
};
const std::vector<Entry>& All();

// The line on a locked style's card: the model its price opens too.
std::string StyleCardNote(size_t entry);
// The line on a locked model's price: the style its price opens too ("" if none).
std::string ModelCardNote(size_t entry);
}  // namespace PlayerEntries
