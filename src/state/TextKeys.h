#pragma once
#include <string>
#include <string_view>

// String-table keys that are built from the game's tables rather than written in code:
// one name per wardrobe picture, one title per contest mode.
namespace TextKeys {
inline constexpr std::string_view kItemPrefix = "item.";
inline constexpr std::string_view kModePrefix = "mode.";

// "art/wardrobe/longdress/wedding_03.svg" is named by "item.longdress/wedding_03".
inline std::string Item(std::string_view sprite) {
    constexpr std::string_view folder = "art/wardrobe/", extension = ".svg";
    if (sprite.starts_with(folder)) sprite.remove_prefix(folder.size());
    if (sprite.ends_with(extension)) sprite.remove_suffix(extension.size());
    return std::string(kItemPrefix) + std::string(sprite);
}

// "IndianWeddingModeOne" is titled by "mode.IndianWeddingModeOne".
inline std::string Mode(std::string_view mode) { return std::string(kModePrefix) + std::string(mode); }
}  // namespace TextKeys
