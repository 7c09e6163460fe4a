/*
 * Keeps one table that ties a category to the names of its members and lists, and looks it up in
 * two directions. Going from category to names is a plain index by the enumeration's value, while
 * going from a name to a category searches the rows.
 */
#include "contest/Category.h"

#include <array>

namespace {
// Rows must stand in the order of the enumeration: Hair has the value 2, so it has to be the third
// row. A new category needs its row at the matching place and a larger array size; a size without
// a row would leave null names, which the search below cannot compare. The spelling is irregular
// (`longDressList` but `TopsList`, `LipSprites` but `lipsList`) and Tops shares `DressLock` with
// LongDress, so names cannot be built from the first column.
constexpr std::array<CategoryNames, 19> kNames = {{
    {Category::LongDress, "LongDress", "LongDressSprites", "longDressList", "LongDressScroller", "PlayerLongDress",
     "OpponentLongDress", "DressLock"},
    {Category::Tops, "Tops", "TopsSprites", "TopsList", "TopsScroller", "PlayerTops", "OpponentTops", "DressLock"},
    {Category::Hair, "Hair", "HairSprites", "hairList", "HairScroller", "PlayerHair", "OpponentHair", "HairLock"},
    {Category::Eyes, "Eyes", "EyesSprites", "eyesList", "EyesScroller", "PlayerEyes", "OpponentEyes", "EyesLock"},
    {Category::Lips, "Lips", "LipSprites", "lipsList", "LipScroller", "PlayerLips", "OpponentLips", "LipsLock"},
    {Category::Earrings, "Earrings", "EarringSprites", "earringsList", "EarringScroller", "PlayerEarrings",
     "OpponentEarrings", "EarringsLock"},
    {Category::Necklace, "Necklace", "NecklaceSprites", "necklaceList", "NecklaceScroller", "PlayerNecklace",
     "OpponentNecklace", "NecklaceLock"},
    {Category::Flowers, "Flowers", "FlowersSprites", "FlowersList", "FlowersScroller", "PlayerFlowers",
     "OpponentFlowers", "FlowersLock"},
    {Category::MathPatti, "MathPatti", "MathPattiSprites", "MathPattiList", "MathPattiScroller", "PlayerMathPatti",
     "OpponentMathPatti", "MathPattiLock"},
    {Category::Bangles, "Bangles", "BanglesSprites", "BanglesList", "BanglesScroller", "PlayerBangles",
     "OpponentBangles", "BanglesLock"},
    {Category::Shoes, "Shoes", "ShoesSprites", "ShoesList", "ShoesScroller", "PlayerShoes", "OpponentShoes",
     "ShoesLock"},
    {Category::Bags, "Bags", "BagsSprites", "BagsList", "BagsScroller", "PlayerBags", "OpponentBags", "BagsLock"},
    {Category::MangalSutar, "MangalSutar", "MangalSutarSprites", "MangalSutarList", "MangalSutarScroller",
     "PlayerMangalSutar", "OpponentMangalSutar", "MangalSutarLock"},
    {Category::NoseRing, "NoseRing", "NoseRingSprites", "NoseRingList", "NoseRingScroller", "PlayerNoseRing",
     "OpponentNoseRing", "NoseRingLock"},
    {Category::Bindi, "Bindi", "BindiSprites", "BindiList", "BindiScroller", "PlayerBindi", "OpponentBindi",
     "BindiLock"},
    {Category::Dupatta, "Dupatta", "DupattaSprites", "DupattaList", "DupattaScroller", "PlayerDupatta",
     "OpponentDupatta", "DupattaLock"},
    {Category::Crown, "Crown", "CrownSprites", "CrownList", "CrownScroller", "PlayerCrown", "OpponentCrown",
     "CrownLock"},
    {Category::Glasses, "Glasses", "GlassesSprites", "GlassesList", "GlassesScroller", "PlayerGlasses",
     "OpponentGlasses", "GlassesLock"},
    {Category::Jeans, "Jeans", "JeansSprites", "JeansList", "JeansScroller", "PlayerJeans", "OpponentJeans",
     "JeansLock"},
}};
}  // namespace

// There is no range check, so the value must be a real enumerator. The reference stays valid for
// the whole run.
const CategoryNames& NamesOf(Category category) { return kNames[static_cast<size_t>(category)]; }

// Compares the `name` column only, exactly and with case: "Hair" is found, while "hair" and
// "HairSprites" give nullopt.
std::optional<Category> CategoryFromName(std::string_view name) {
    for (const auto& n : kNames)
        if (name == n.name) return n.category;
    return std::nullopt;
}
