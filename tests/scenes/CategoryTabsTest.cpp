/*
 * Loads each mode's scene in turn with the text size factor at its largest, finds the category bar
 * by name and compares the drawn letters of each word with the box of the tab that holds it. The
 * size factor is global, so it is set before the first scene loads and put back to 1 at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "state/ModeNames.h"
#include "effects/TextSizeSwitch.h"
#include "home/HomeTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

// The category tabs of every contest at the largest text size: each word stays inside its tab,
// clear of the tab's bottom edge (which is the screen's).
namespace {
using CategoryTabsTest = HomeFixture;

// Depth first, starting with the object itself; the first match wins, and null means there is
// none.
GameObject* Named(GameObject* o, const std::string& name) {
    if (o->name == name) return o;
    for (int i = 0; i < o->transform.childCount(); ++i)
        if (GameObject* found = Named(o->transform.GetChild(i), name)) return found;
    return nullptr;
}

GameObject* InScene(const std::string& name) {
    for (const auto& root : Engine::Instance().roots())
        if (GameObject* found = Named(root.get(), name)) return found;
    return nullptr;
}
}  // namespace

TEST_F(CategoryTabsTest, EveryCategoryWordStaysClearOfItsTabsBottomEdgeAtTheLargestTextSize) {
    constexpr float kClearance = 8;  // canvas pixels
    Text::SetSizeFactor(TextSizeSwitch::FactorOf(TextSizeSwitch::kSizes - 1));
    int words = 0;
    for (std::string_view name : kModeNames) {
        const std::string mode(name);
        ASSERT_TRUE(SceneManager::LoadNow(mode));
        Frames(2);
        GameObject* bar = InScene("CategoryBar");
        ASSERT_NE(bar, nullptr) << mode;
        for (Text* word : bar->GetComponentsInChildren<Text>(true)) {
            GameObject* tab = word->gameObject()->parent();
            ScreenBox box = Layout::BoxOf(tab);
            // y grows downwards, so the bottom edge is the centre plus half the height.
            float tabBottom = box.center.y + box.size.y / 2;
            Rect letters = word->DrawnRect();
            EXPECT_LE(letters.y + letters.h, tabBottom - kClearance) << mode << " " << tab->name;
            EXPECT_LE(letters.y + letters.h, 1920 - kClearance) << mode << " " << tab->name;
            ++words;
        }
    }
    Text::SetSizeFactor(1);
    // Guards against a pass in which hardly any words were found to check.
    EXPECT_GT(words, 20);
}
