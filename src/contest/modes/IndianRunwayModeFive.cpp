/*
 * Holds the runway contest's settings as one constant: fifteen category rows, the opponent's
 * wardrobe and the save record member for its locks. It is built on the first call of Config and
 * shared by reference afterwards. Buttons and set-up steps each use 0 to 14 once, so no two rows
 * compete for a button or a step.
 */
#include "contest/modes/IndianRunwayModeFive.h"

#include "state/SaveData.h"

namespace {
using S = IndianRunwayModeFive::SelectedItem;
// A scoped enum doesn't convert to int by itself, and a row's value is an int.
constexpr int V(S s) { return static_cast<int>(s); }
}  // namespace

// The set-up order differs from the numbering: Jeans is value 7 but step 5, so it comes right
// after Eyes at step 4. Jeans, Glasses and Bags are in none of the opponent's lists.
const ModeConfig& IndianRunwayModeFive::Config() {
    // value, category, button, framing, set-up step
    static const ModeConfig config{
        "IndianRunwayModeFive",
        4,
        {
            {V(S::Tops), Category::Tops, 0, Framing::FullView, 0},
            {V(S::Hair), Category::Hair, 4, Framing::FaceCloseUp, 1},
            {V(S::Eyes), Category::Eyes, 2, Framing::FaceCloseUp, 4},
            {V(S::Lips), Category::Lips, 3, Framing::FaceCloseUp, 7},
            {V(S::Earrings), Category::Earrings, 5, Framing::FaceCloseUp, 3},
            {V(S::Necklace), Category::Necklace, 6, Framing::FaceCloseUp, 2},
            {V(S::Jeans), Category::Jeans, 1, Framing::FullView, 5},
            {V(S::Glasses), Category::Glasses, 9, Framing::FaceCloseUp, 6},
            {V(S::MathPatti), Category::MathPatti, 13, Framing::FaceCloseUp, 8},
            {V(S::Bangles), Category::Bangles, 12, Framing::FullView, 9},
            {V(S::Shoes), Category::Shoes, 10, Framing::FullView, 14},
            {V(S::Bags), Category::Bags, 8, Framing::FullView, 10},
            {V(S::NoseRing), Category::NoseRing, 14, Framing::FaceCloseUp, 13},
            {V(S::Bindi), Category::Bindi, 11, Framing::FaceCloseUp, 11},
            {V(S::Crown), Category::Crown, 7, Framing::FaceCloseUp, 12},
        },
        // opponent: dressing, jewellery, make-up (random part, always worn)
        {{Category::Crown, Category::Shoes, Category::Hair}, {Category::Tops}},
        {{Category::Earrings, Category::NoseRing, Category::Bangles}, {Category::Necklace}},
        {{Category::MathPatti, Category::Lips, Category::Bindi}, {Category::Eyes}},
        &LockListIn<&SaveData::IndianRunwayModeFiveItems>,
    };
    // The static lives until the program ends, so a caller may keep the reference.
    return config;
}

int IndianRunwayModeFive::TopsRank() const { return DressRank(); }
