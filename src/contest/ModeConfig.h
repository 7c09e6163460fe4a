#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "contest/Category.h"
#include "platform/core/Math.h"

class SaveData;

// The two framings of the player's model, as the local position it moves to.
enum class Framing { FullView, FaceCloseUp };
inline constexpr Vec3 kFullView{50, -50, 300};
inline constexpr Vec3 kFaceCloseUp{20, -500, -900};
inline constexpr Vec3 FramingPosition(Framing f) { return f == Framing::FullView ? kFullView : kFaceCloseUp; }

// One category of a mode: its number in the mode (its row's place in the table, from 1), the category
// button that opens it, that button's framing and its step in the wardrobe set-up.
struct CategoryRow {
    static constexpr int kNoStep = -1;
    int value;
    Category category;
    int button;
    Framing framing;
    int setupStep;
};

// A group of the opponent's wardrobe: a part worn with two chances in three and
// a part always worn, each dressed in the listed order.
struct OpponentGroup {
    std::vector<Category> randomPart;
    std::vector<Category> alwaysWorn;
};

// Everything that tells one contest mode from another, as its table under
// assets/modes/<mode>.json gives it (ModeTable).
struct ModeConfig {
    std::string modeName;  // the controller type, the scene and the LoadLevel value's name
    int loadLevel = 0;
    std::string title = "Dress-up Contest";             // on its panels and its picker card
    std::string card = "art/cards/mode_1_wedding.svg";  // the picture on its picker card
    std::string lockRecord;                             // the member of SaveData holding its locks
    std::vector<CategoryRow> categories;                // by value
    OpponentGroup dressing, jewellery, makeup;

    const CategoryRow* ByValue(int value) const;
    const CategoryRow* ByButton(int button) const;
    const CategoryRow* Find(Category category) const;
    bool Has(Category category) const { return Find(category) != nullptr; }
    // Categories with a set-up step, in step order.
    std::vector<Category> SetupOrder() const;
    // Categories the set-up has no step for: they are set up after the last step.
    std::vector<Category> Unstepped() const;
    // The category's lock list in the save record, or null when the mode keeps none for it.
    std::vector<bool>* LockListOf(SaveData& save, Category category) const;
};
