#pragma once
#include <optional>
#include <string_view>

// Every wardrobe category any mode has. A mode numbers its own categories by the
// order of its table's rows, from 1; this is the category's identity across modes, which
// fixes its member names.
enum class Category {
    LongDress,
    Tops,
    Hair,
    Eyes,
    Lips,
    Earrings,
    Necklace,
    Flowers,
    MathPatti,
    Bangles,
    Shoes,
    Bags,
    MangalSutar,
    NoseRing,
    Bindi,
    Dupatta,
    Crown,
    Glasses,
    Jeans,
};

// The names one category's members bear wherever the category occurs.
struct CategoryNames {
    Category category;
    const char* name;      // "Hair": also the manifest's key
    const char* sprites;   // "HairSprites"
    const char* list;      // "hairList"
    const char* scroller;  // "HairScroller"
    const char* player;    // "PlayerHair"
    const char* opponent;  // "OpponentHair"
    const char* lockList;  // "HairLock"
};

const CategoryNames& NamesOf(Category category);
std::optional<Category> CategoryFromName(std::string_view name);
