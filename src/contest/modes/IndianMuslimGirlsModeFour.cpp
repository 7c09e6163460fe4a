#include "contest/modes/IndianMuslimGirlsModeFour.h"

#include "state/SaveData.h"

namespace {
using S = IndianMuslimGirlsModeFour::SelectedItem;
constexpr int V(S s) { return static_cast<int>(s); }
}  // namespace

const ModeConfig& IndianMuslimGirlsModeFour::Config() {
    // The dupatta has no set-up step of its own and no lock list: it is set up
    // with the final step and is open in every contest.

    // value, category, button, framing, set-up step
    static const ModeConfig config{
        "IndianMuslimGirlsModeFour",
        3,
        {
            {V(S::LongDress), Category::LongDress, 0, Framing::FullView, 0},
            {V(S::Hair), Category::Hair, 3, Framing::FaceCloseUp, 1},
            {V(S::Eyes), Category::Eyes, 1, Framing::FaceCloseUp, 4},
            {V(S::Lips), Category::Lips, 2, Framing::FaceCloseUp, 5},
            {V(S::Earrings), Category::Earrings, 4, Framing::FaceCloseUp, 3},
            {V(S::Necklace), Category::Necklace, 5, Framing::FaceCloseUp, 2},
            {V(S::Dupatta), Category::Dupatta, 6, Framing::FullView, CategoryRow::kNoStep},
            {V(S::Shoes), Category::Shoes, 9, Framing::FullView, 8},
            {V(S::Bags), Category::Bags, 7, Framing::FullView, 6},
            {V(S::Glasses), Category::Glasses, 8, Framing::FaceCloseUp, 7},
        },
        // opponent: dressing, jewellery, make-up (random part, always worn)
        {{Category::Glasses, Category::Shoes}, {Category::LongDress, Category::Hair}},
        {{Category::Earrings, Category::Dupatta}, {Category::Necklace}},
        {{Category::Lips}, {Category::Eyes}},
        &LockListIn<&SaveData::IndianMuslimGirlsModeFourItems>,
    };
    return config;
}
