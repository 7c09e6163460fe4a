/*
 * Holds the wedding contest's settings as one constant: fifteen category rows, the opponent's
 * wardrobe and the save record member for its locks. Config builds it on its first call and
 * returns the same object from then on. Buttons and set-up steps each use 0 to 14 once, so a new
 * row needs a free number for both.
 */
#include "contest/modes/IndianWeddingModeOne.h"

#include "state/SaveData.h"

namespace {
using S = IndianWeddingModeOne::SelectedItem;
// The cast is explicit because SelectedItem is a scoped enum and a row stores an int.
constexpr int V(S s) { return static_cast<int>(s); }
}  // namespace

// Flowers shows how the numbers differ within a row: value 7, button 7, but step 2, so it is set
// up straight after Hair and before Necklace at step 3. Bags is in none of the opponent's lists.
const ModeConfig& IndianWeddingModeOne::Config() {
    // value, category, button, framing, set-up step
    static const ModeConfig config{
        "IndianWeddingModeOne",
        0,
        {
            {V(S::LongDress), Category::LongDress, 0, Framing::FullView, 0},
            {V(S::Hair), Category::Hair, 3, Framing::FaceCloseUp, 1},
            {V(S::Eyes), Category::Eyes, 1, Framing::FaceCloseUp, 5},
            {V(S::Lips), Category::Lips, 2, Framing::FaceCloseUp, 6},
            {V(S::Earrings), Category::Earrings, 4, Framing::FaceCloseUp, 4},
            {V(S::Necklace), Category::Necklace, 5, Framing::FaceCloseUp, 3},
            {V(S::Flowers), Category::Flowers, 7, Framing::FullView, 2},
            {V(S::MathPatti), Category::MathPatti, 6, Framing::FaceCloseUp, 7},
            {V(S::Bangles), Category::Bangles, 8, Framing::FullView, 8},
            {V(S::Shoes), Category::Shoes, 14, Framing::FullView, 14},
            {V(S::Bags), Category::Bags, 9, Framing::FullView, 9},
            {V(S::MangalSutar), Category::MangalSutar, 12, Framing::FaceCloseUp, 11},
            {V(S::NoseRing), Category::NoseRing, 13, Framing::FaceCloseUp, 13},
            {V(S::Bindi), Category::Bindi, 10, Framing::FaceCloseUp, 10},
            {V(S::Dupatta), Category::Dupatta, 11, Framing::FullView, 12},
        },
        // opponent: dressing, jewellery, make-up (random part, always worn)
        {{Category::Dupatta, Category::Shoes}, {Category::LongDress, Category::Hair}},
        {{Category::Earrings, Category::NoseRing, Category::Bangles}, {Category::Flowers, Category::MangalSutar, Category::Necklace}},
        {{Category::MathPatti, Category::Lips, Category::Bindi}, {Category::Eyes}},
        &LockListIn<&SaveData::IndianWeddingModeOneItems>,
    };
    // Returned by reference to a static, so pointers to its rows stay good between calls.
    return config;
}
