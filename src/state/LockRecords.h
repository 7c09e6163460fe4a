/*
 * Holds the lock flags as plain records, with a compile-time table in each of the five fixed ones
 * so that one template can serve structs of different shapes. Such code walks Record::kLists and
 * applies each entry's member pointer to a record to reach the list itself. Modes added later use
 * LaterModeItems, which finds its lists by name at run time. The records check no index: a list
 * starts empty, so compare k with its size before reading element k.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

// Item locks of the five contest modes: one list per wardrobe category, element k
// is item k of that category, true means locked. Lists grow as the mode's scene
// reports its items.
//
// Each record lists its members once in kLists, in file order, so reading and
// writing can never disagree about names or order.

template <class Record>
struct LockListField {
    // The name the list goes by in the file. Changing it, even with the member left alone, changes
    // what is read and written.
    const char* name;
    // Points to a member of the type, not into one object: `record.*field.list` gives that
    // record's list, to read or to change.
    std::vector<bool> Record::*list;
};

// Fifteen lists, and the only one of the five records with flowers, mangalsutra and dupatta. A new
// category needs both a member and a kLists entry: with the member alone it would build, but code
// that walks the table would pass it over.
struct IndianWeddingModeOneItems {
    std::vector<bool> FlowersLock, MathPattiLock, DressLock, EarringsLock, EyesLock, HairLock, LipsLock, NecklaceLock,
        BanglesLock, BindiLock, NoseRingLock, MangalSutarLock, DupattaLock, BagsLock, ShoesLock;

    using Self = IndianWeddingModeOneItems;
    // Has to stand below the members, since the pointers can only name members already declared.
    // Being static, the table is shared by all records of the type and adds nothing to each.
    static constexpr LockListField<Self> kLists[] = {
        {"FlowersLock", &Self::FlowersLock},   {"MathPattiLock", &Self::MathPattiLock},
        {"DressLock", &Self::DressLock},       {"EarringsLock", &Self::EarringsLock},
        {"EyesLock", &Self::EyesLock},         {"HairLock", &Self::HairLock},
        {"LipsLock", &Self::LipsLock},         {"NecklaceLock", &Self::NecklaceLock},
        {"BanglesLock", &Self::BanglesLock},   {"BindiLock", &Self::BindiLock},
        {"NoseRingLock", &Self::NoseRingLock}, {"MangalSutarLock", &Self::MangalSutarLock},
        {"DupattaLock", &Self::DupattaLock},   {"BagsLock", &Self::BagsLock},
        {"ShoesLock", &Self::ShoesLock},
    };
    // Compares the lists by length and content, so a list that has grown by one unlocked item
    // already makes two records differ.
    bool operator==(const IndianWeddingModeOneItems&) const = default;
};

// Thirteen lists: the first record's without flowers, mangalsutra and dupatta, and with a crown
// list between nose ring and bags.
struct IndianStylishSareeModeTwoItems {
    std::vector<bool> MathPattiLock, DressLock, EarringsLock, EyesLock, HairLock, LipsLock, NecklaceLock, BanglesLock,
        BindiLock, NoseRingLock, CrownLock, BagsLock, ShoesLock;

    using Self = IndianStylishSareeModeTwoItems;
    // The order of entries is the file order; the order of the members above has no effect on it.
    static constexpr LockListField<Self> kLists[] = {
        {"MathPattiLock", &Self::MathPattiLock}, {"DressLock", &Self::DressLock},
        {"EarringsLock", &Self::EarringsLock},   {"EyesLock", &Self::EyesLock},
        {"HairLock", &Self::HairLock},           {"LipsLock", &Self::LipsLock},
        {"NecklaceLock", &Self::NecklaceLock},   {"BanglesLock", &Self::BanglesLock},
        {"BindiLock", &Self::BindiLock},         {"NoseRingLock", &Self::NoseRingLock},
        {"CrownLock", &Self::CrownLock},         {"BagsLock", &Self::BagsLock},
        {"ShoesLock", &Self::ShoesLock},
    };
    bool operator==(const IndianStylishSareeModeTwoItems&) const = default;
};

// As mode two, but with glasses where that one has the crown.
struct IndianStreetModeThreeItems {
    std::vector<bool> MathPattiLock, DressLock, EarringsLock, EyesLock, HairLock, LipsLock, NecklaceLock, BanglesLock,
        BindiLock, NoseRingLock, GlassesLock, BagsLock, ShoesLock;

    using Self = IndianStreetModeThreeItems;
    static constexpr LockListField<Self> kLists[] = {
        {"MathPattiLock", &Self::MathPattiLock}, {"DressLock", &Self::DressLock},
        {"EarringsLock", &Self::EarringsLock},   {"EyesLock", &Self::EyesLock},
        {"HairLock", &Self::HairLock},           {"LipsLock", &Self::LipsLock},
        {"NecklaceLock", &Self::NecklaceLock},   {"BanglesLock", &Self::BanglesLock},
        {"BindiLock", &Self::BindiLock},         {"NoseRingLock", &Self::NoseRingLock},
        {"GlassesLock", &Self::GlassesLock},     {"BagsLock", &Self::BagsLock},
        {"ShoesLock", &Self::ShoesLock},
    };
    bool operator==(const IndianStreetModeThreeItems&) const = default;
};

// The same thirteen lists in the same order as mode three, yet a type of its own: member pointers
// of one do not fit the other, and a category added to one is not added to the other.
struct IndianMuslimGirlsModeFourItems {
    std::vector<bool> MathPattiLock, DressLock, EarringsLock, EyesLock, HairLock, LipsLock, NecklaceLock, BanglesLock,
        BindiLock, NoseRingLock, GlassesLock, BagsLock, ShoesLock;

    using Self = IndianMuslimGirlsModeFourItems;
    static constexpr LockListField<Self> kLists[] = {
        {"MathPattiLock", &Self::MathPattiLock}, {"DressLock", &Self::DressLock},
        {"EarringsLock", &Self::EarringsLock},   {"EyesLock", &Self::EyesLock},
        {"HairLock", &Self::HairLock},           {"LipsLock", &Self::LipsLock},
        {"NecklaceLock", &Self::NecklaceLock},   {"BanglesLock", &Self::BanglesLock},
        {"BindiLock", &Self::BindiLock},         {"NoseRingLock", &Self::NoseRingLock},
        {"GlassesLock", &Self::GlassesLock},     {"BagsLock", &Self::BagsLock},
        {"ShoesLock", &Self::ShoesLock},
    };
    bool operator==(const IndianMuslimGirlsModeFourItems&) const = default;
};

// Fifteen lists: crown and glasses together, and jeans, which no other of the five has. Jeans and
// glasses stand at the end, after shoes, so GlassesLock has a different position here than in
// modes three and four; look lists up by name, not by position.
struct IndianRunwayModeFiveItems {
    std::vector<bool> MathPattiLock, DressLock, EarringsLock, EyesLock, HairLock, LipsLock, NecklaceLock, BanglesLock,
        BindiLock, NoseRingLock, CrownLock, BagsLock, ShoesLock, JeansLock, GlassesLock;

    using Self = IndianRunwayModeFiveItems;
    static constexpr LockListField<Self> kLists[] = {
        {"MathPattiLock", &Self::MathPattiLock}, {"DressLock", &Self::DressLock},
        {"EarringsLock", &Self::EarringsLock},   {"EyesLock", &Self::EyesLock},
        {"HairLock", &Self::HairLock},           {"LipsLock", &Self::LipsLock},
        {"NecklaceLock", &Self::NecklaceLock},   {"BanglesLock", &Self::BanglesLock},
        {"BindiLock", &Self::BindiLock},         {"NoseRingLock", &Self::NoseRingLock},
        {"CrownLock", &Self::CrownLock},         {"BagsLock", &Self::BagsLock},
        {"ShoesLock", &Self::ShoesLock},         {"JeansLock", &Self::JeansLock},
        {"GlassesLock", &Self::GlassesLock},
    };
    bool operator==(const IndianRunwayModeFiveItems&) const = default;
};

// The lock record of a mode listed after the five above (state/ModeNames.h): the file fixes no
// names for it, so it is written after theirs as "<Mode>Items", its lists by the names the
// contest asks for (its categories' lock lists), in name order.
struct LaterModeItems {
    // Kept as data because the type is the same for every later mode; only this text tells whose
    // record it is.
    std::string member;
    // The map sorts by key, so the written order does not depend on which list was added first.
    // Note that `lists[name]` adds an empty list when the name is missing; use find to look
    // without changing the record.
    std::map<std::string, std::vector<bool>> lists;
    // Compares names as well as flags: a record with an extra empty list is not equal to one
    // without it.
    bool operator==(const LaterModeItems&) const = default;
};
