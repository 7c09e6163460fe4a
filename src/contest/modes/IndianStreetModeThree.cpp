/*
 * Holds the street contest's settings as one constant: thirteen category rows, the opponent's
 * wardrobe and the save record member for its locks. The first call of Config builds it and later
 * calls return the same object. Buttons and set-up steps each use 0 to 12 once, so every category
 * here has a step.
 */
#include "contest/modes/IndianStreetModeThree.h"

#include "state/SaveData.h"

namespace {
using S = IndianStreetModeThree::SelectedItem;
// Lets the rows name their enumerators while storing the plain int that ByValue compares.
constexpr int V(S s) { return static_cast<int>(s); }
}  // namespace

// Steps, not values, set the set-up order: Necklace is value 6 with step 2, so it comes before
// Earrings, value 5 with step 3. Bags is the one category the opponent's lists leave out.
const ModeConfig& IndianStreetModeThree::Config() {
    // value, category, button, framing, set-up step
    static const ModeConfig config{
        "IndianStreetModeThree",
        2,
        {
            {V(S::LongDress), Category::LongDress, 0, Framing::FullView, 0},
            {V(S::Hair), Category::Hair, 3, Framing::FaceCloseUp, 1},
            {V(S::Eyes), Category::Eyes, 1, Framing::FaceCloseUp, 4},
            {V(S::Lips), Category::Lips, 2, Framing::FaceCloseUp, 5},
            {V(S::Earrings), Category::Earrings, 4, Framing::FaceCloseUp, 3},
            {V(S::Necklace), Category::Necklace, 5, Framing::FaceCloseUp, 2},
            {V(S::MathPatti), Category::MathPatti, 10, Framing::FaceCloseUp, 6},
            {V(S::Bangles), Category::Bangles, 7, Framing::FullView, 7},
            {V(S::Shoes), Category::Shoes, 12, Framing::FullView, 12},
            {V(S::Bags), Category::Bags, 8, Framing::FullView, 8},
            {V(S::NoseRing), Category::NoseRing, 11, Framing::FaceCloseUp, 11},
            {V(S::Bindi), Category::Bindi, 9, Framing::FaceCloseUp, 9},
            {V(S::Glasses), Category::Glasses, 6, Framing::FaceCloseUp, 10},
        },
        // opponent: dressing, jewellery, make-up (random part, always worn)
        {{Category::Glasses, Category::Shoes}, {Category::LongDress, Category::Hair}},
        {{Category::Earrings, Category::NoseRing, Category::Bangles}, {Category::Necklace}},
        {{Category::MathPatti, Category::Lips, Category::Bindi}, {Category::Eyes}},
        &LockListIn<&SaveData::IndianStreetModeThreeItems>,
    };
    return config;
}
