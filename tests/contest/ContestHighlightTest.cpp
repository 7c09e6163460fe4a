#include <gtest/gtest.h>

#include "contest/ContestTestSupport.h"
#include "contest/modes/IndianWeddingModeOne.h"

using P = ContestProbe;

namespace {
class ContestHighlight : public ContestFixture {
protected:
    IndianWeddingModeOne* Build(const std::vector<TestLock>& items) {
        auto* c = BuildScene<IndianWeddingModeOne>(items);
        c->uIElements.nothingToWearPanel = node("nothingToWearPanel", c->gameObject(), false);
        // The scene opens with the first category's scroller alone on show.
        for (const auto& row : c->config().categories) c->uIElements.Scroller(row.category)->SetActive(row.value == 1);
        StartAndSetUp();
        return c;
    }
    // The categories whose button shows the open frame.
    static std::vector<Category> Open(ContestModeController* c) {
        std::vector<Category> out;
        for (const auto& row : c->config().categories)
            if (c->uIElements.categories[row.category].openFrame->activeSelf()) out.push_back(row.category);
        return out;
    }
    // The items of the category whose button shows the worn frame.
    static std::vector<int> Framed(ContestModeController* c, Category cat) {
        std::vector<int> out;
        for (size_t i = 0; i < c->Items(cat).size(); ++i)
            if (Item(c, cat, static_cast<int>(i))->selectedFrame->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    using Frames = std::vector<int>;
    using Categories = std::vector<Category>;
};
}  // namespace

// The open category and the worn item follow the taps, and undo takes the frame
// back with the wear.
TEST_F(ContestHighlight, FramesFollowTheOpenCategoryTheWornItemAndUndo) {
    auto* c = Build({TestLock::Open, TestLock::Open, TestLock::Open});
    EXPECT_EQ(Open(c), Categories{Category::LongDress});
    EXPECT_EQ(Framed(c, Category::LongDress), Frames{});  // nothing worn yet

    Pick(c, Category::Hair, 1);
    EXPECT_EQ(Open(c), Categories{Category::Hair});
    EXPECT_EQ(Framed(c, Category::Hair), Frames{1});
    Pick(c, Category::Hair, 2);
    EXPECT_EQ(Framed(c, Category::Hair), Frames{2});
    Pick(c, Category::Lips, 0);
    EXPECT_EQ(Open(c), Categories{Category::Lips});
    EXPECT_EQ(Framed(c, Category::Lips), Frames{0});
    EXPECT_EQ(Framed(c, Category::Hair), Frames{2});  // a category not on show keeps its worn frame

    c->Indian_Game_Undo();
    EXPECT_EQ(Framed(c, Category::Lips), Frames{});
    c->Indian_Game_Undo();
    EXPECT_EQ(Framed(c, Category::Hair), Frames{1});
    c->Indian_Game_Undo();
    EXPECT_EQ(Framed(c, Category::Hair), Frames{});
    EXPECT_EQ(Open(c), Categories{Category::Lips});  // undo takes back wears, not the category
}

// A locked item that is not opened leaves the frame where it was; one bought
// with coins is worn and framed.
TEST_F(ContestHighlight, ALockedItemTakesTheFrameOnlyWhenWorn) {
    auto* c = Build({TestLock::Open, TestLock::Coins, TestLock::Video});
    Pick(c, Category::Hair, 0);
    adverts->SetReady(false);
    Pick(c, Category::Hair, 2);
    EXPECT_EQ(Framed(c, Category::Hair), Frames{0});
    SaveData::Instance().Coins = 100;
    Pick(c, Category::Hair, 1);
    EXPECT_EQ(Framed(c, Category::Hair), Frames{0});
    SaveData::Instance().Coins = 1000;
    Pick(c, Category::Hair, 1);
    EXPECT_EQ(Framed(c, Category::Hair), Frames{1});
}

// A surprise frames the worn item of every category and keeps the open one; a
// category button outside the table closes every scroller, so none is framed.
TEST_F(ContestHighlight, SurpriseFramesEveryWornItemAndAnUnknownButtonOpensNone) {
    auto* c = Build({TestLock::Open, TestLock::Open});
    c->Indian_Game_SelectCategory(c->config().Find(Category::Earrings)->button);
    c->Indian_Game_SurpriseMe();
    EXPECT_EQ(Open(c), Categories{Category::Earrings});
    for (const auto& row : c->config().categories) {
        SCOPED_TRACE(NamesOf(row.category).name);
        Frames framed = Framed(c, row.category);
        ASSERT_EQ(framed.size(), 1u);
        EXPECT_EQ(c->uIElements.Player(row.category)->sprite, c->Sprites(row.category)[framed[0]]);
    }
    c->Indian_Game_Undo();
    for (const auto& row : c->config().categories) EXPECT_EQ(Framed(c, row.category), Frames{});

    c->Indian_Game_SelectCategory(99);
    EXPECT_EQ(Open(c), Categories{});
    EXPECT_EQ(P::selectedItem(*c), c->config().Find(Category::Earrings)->value);
}
