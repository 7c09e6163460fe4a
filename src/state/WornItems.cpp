#include "state/WornItems.h"

#include "platform/io/Prefs.h"

namespace WornItems {
bool Worn(const std::string& sprite) { return PlayerPrefs::GetInt(kKeyPrefix + sprite) != 0; }

// The store writes only a change, so wearing an item again costs nothing.
void MarkWorn(const std::string& sprite) { PlayerPrefs::SetInt(kKeyPrefix + sprite, 1); }
}  // namespace WornItems
