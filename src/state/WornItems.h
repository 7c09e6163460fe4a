#pragma once
#include <string>

// Which wardrobe items the player has ever worn, for the "New" badge on an unlocked
// item never worn. Kept in the preferences, one key per item picture, so the save
// file's layout stays as it is.
namespace WornItems {
inline constexpr const char* kKeyPrefix = "Worn:";
bool Worn(const std::string& sprite);
void MarkWorn(const std::string& sprite);
}  // namespace WornItems
