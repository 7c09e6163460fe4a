#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "contest/ContestTestSupport.h"
#include "contest/modes/IndianWeddingModeOne.h"
#include "platform/io/SessionStore.h"

namespace {
class ContestKeep : public ContestFixture {
protected:
    void TearDown() override {
        SessionStore::Write(ContestModeController::kKeptContestKey, {});
        ContestFixture::TearDown();
    }
    static nlohmann::json Kept() {
        return nlohmann::json::parse(SessionStore::Read(ContestModeController::kKeptContestKey), nullptr, false);
    }
};
}  // namespace

// Styled, then the process gone (a reload): the same contest starts again with the same look,
// straight into styling; a kept item that is locked or that the wardrobe lacks is left off.
TEST_F(ContestKeep, AReloadComesBackToTheSameLook) {
    auto* c = BuildScene<IndianWeddingModeOne>({TestLock::Open, TestLock::Open, TestLock::Coins});
    StartAndSetUp();
    c->Indian_Game_StartPlaying();
    Pick(c, Category::Hair, 1);
    Pick(c, Category::Earrings, 0);
    nlohmann::json kept = Kept();
    ASSERT_TRUE(kept.is_object()) << SessionStore::Read(ContestModeController::kKeptContestKey);
    EXPECT_EQ(kept["scene"], "IndianWeddingModeOne");
    EXPECT_EQ(kept["phase"], "styling");
    EXPECT_EQ(kept["worn"], (nlohmann::json{{"Hair", 1}, {"Earrings", 0}}));

    // A reload: the page goes without the scene ending, so the record stays. Here the old scene is
    // ended by hand (which forgets it) and the record put back, with a locked and a missing item.
    kept["worn"]["Lips"] = 2;       // locked (coins)
    kept["worn"]["Necklace"] = 99;  // not in the wardrobe
    Restart();
    SessionStore::Write(ContestModeController::kKeptContestKey, kept.dump());
    auto* again = BuildScene<IndianWeddingModeOne>({TestLock::Open, TestLock::Open, TestLock::Coins});
    StartAndSetUp();
    EXPECT_FALSE(again->uIElements.StartPanel->activeSelf()) << "straight back to styling";
    EXPECT_EQ(again->uIElements.Player(Category::Hair)->sprite, again->Sprites(Category::Hair)[1]);
    EXPECT_EQ(again->uIElements.Player(Category::Earrings)->sprite, again->Sprites(Category::Earrings)[0]);
    EXPECT_TRUE(again->uIElements.Player(Category::Earrings)->gameObject()->activeSelf());
    EXPECT_FALSE(again->uIElements.Player(Category::Lips)->gameObject()->activeSelf()) << "a locked item stays off";
    EXPECT_FALSE(again->uIElements.Player(Category::Necklace)->gameObject()->activeSelf());
    EXPECT_EQ(Kept()["worn"], (nlohmann::json{{"Hair", 1}, {"Earrings", 0}})) << "kept again as it is worn";
}

// Judged, or its scene ended (a way out, the pause panel's Leave), the contest is not come back to.
TEST_F(ContestKeep, AContestJudgedOrLeftIsForgotten) {
    for (bool judged : {true, false}) {
        auto* c = BuildScene<IndianWeddingModeOne>();
        StartAndSetUp();
        c->Indian_Game_StartPlaying();
        Pick(c, Category::Hair, 1);
        ASSERT_TRUE(Kept().is_object());
        if (judged) {
            c->Indian_Game_Submit();
        } else {
            GameObject::Destroy(c->gameObject());  // its scene ended, the engine still running
            Frames(1);
        }
        EXPECT_EQ(SessionStore::Read(ContestModeController::kKeptContestKey), "") << "judged " << judged;
        Restart();
    }
}
