/*
 * Follows the level selection scene and the opponent search as time passes: pictures flicker, a
 * mode is chosen, and its contest scene loads. The choice travels through PlayerPrefs, where
 * LoadMode holds the mode to play next, so tests set or delete that key before loading the scene.
 * The waits add up the scene's own delays and must be changed together with them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "frontend/FindOpponent.h"
#include "frontend/IndianGame_LevelSekection.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "contest/ContestTestSupport.h"

using Picker = IndianGame_LevelSekection;

namespace {
// Makes picture lists and turns what an image shows into a list of indexes, so a search can be
// checked as a row of numbers.
class ContestPicker : public ContestFixture {
protected:
    std::vector<SpritePtr> Pictures(int n) {
        std::vector<SpritePtr> out;
        for (int i = 0; i < n; ++i) out.push_back(Sprite::Solid("avatar" + std::to_string(i), 4, 4, Color(1, 1, 1)));
        return out;
    }
    // Compares the pointers, not the pictures, and gives -1 for a sprite outside the list, such as
    // one the image had before the search began.
    static int IndexOf(const std::vector<SpritePtr>& list, const SpritePtr& s) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == s) return static_cast<int>(i);
        return -1;
    }
    // The pictures an image shows, frame by frame, each change once.
    std::vector<int> Shown(Image* image, const std::vector<SpritePtr>& list, double seconds) {
        // Equal neighbours are merged, so the length of the result counts visible changes, not
        // picks.
        std::vector<int> seen;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            int k = IndexOf(list, image->sprite);
            if (k >= 0 && (seen.empty() || seen.back() != k)) seen.push_back(k);
        }
        return seen;
    }
};
}  // namespace

// stored is LoadMode before the scene loads, with nullopt for no key at all. Values outside the
// table fall back to mode 0. Choosing mode 3 stores 4, which the next visit reads as out of range,
// and so the rotation starts over.
struct RotationCase {
    std::optional<int> stored;
    int chosen;
    const char* scene;
};

TEST_F(ContestPicker, RotationLoadsTheNextModeFromLoadMode) {
    const RotationCase cases[] = {
        {std::nullopt, 0, "IndianWeddingModeOne"}, {1, 1, "IndianStylishSareeModeTwo"},
        {3, 3, "IndianMuslimGirlsModeFour"},       {4, 0, "IndianWeddingModeOne"},
        {-5, 0, "IndianWeddingModeOne"},
    };
    for (const auto& t : cases) {
        Restart();
        PlayerPrefs::DeleteKey("LoadMode");
        if (t.stored) PlayerPrefs::SetInt("LoadMode", *t.stored);
        ASSERT_TRUE(SceneManager::LoadNow("MyLevelSelection"));
        auto* picker = Engine::Instance().Find("MyLevelSelection")->GetComponent<Picker>();
        // Ends at 10.7 seconds, just after the mode is chosen and well before its scene loads. The
        // picker belongs to the selection scene, so it is read here, while that scene is still up.
        Seconds(1 + 4 + 1.5 + 4.2);
        EXPECT_EQ(picker->chosenMode(), t.chosen);
        EXPECT_EQ(PlayerPrefs::GetInt("LoadMode"), t.chosen + 1);
        EXPECT_TRUE(picker->ModeChild[t.chosen]->activeSelf());
        EXPECT_EQ(PlayerPrefs::GetInt("Opponent"), 1);
        int interstitials = adverts->interstitialsShown();
        // Together with the 0.6 seconds below, this places the scene change between 5.3 and 5.9
        // seconds from here.
        Seconds(1.5 + 3.8);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "MyLevelSelection");
        Seconds(0.6);
        EXPECT_EQ(SceneManager::ActiveSceneName(), t.scene) << (t.stored ? *t.stored : 99);
        EXPECT_EQ(adverts->interstitialsShown(), interstitials + 1);
    }
}

TEST_F(ContestPicker, OpponentSearchWithThreePicturesCyclesOneAndTwo) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        Restart();
        Random::InitState(seed);
        auto* picker = GameObject::Create("Picker")->AddComponent<Picker>();
        picker->opponentAvatars = Pictures(3);
        picker->OpponentAvtar = GameObject::Create("OpponentAvtar")->AddComponent<Image>();
        auto seen = Shown(picker->OpponentAvtar.get(), picker->opponentAvatars, 5.2);
        // At least 18 changes in 5.2 seconds shows that the picture keeps moving; picture 0 is
        // never used, so 1 and 2 take turns.
        ASSERT_GE(seen.size(), 18u);
        EXPECT_LE(seen.size(), 21u);
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NE(seen[i], 0);
            if (i) {
                EXPECT_NE(seen[i], seen[i - 1]);
            }
        }
        EXPECT_EQ(PlayerPrefs::GetInt("OpponentAvatar"), seen.back());
    }
}

// Unlike the picker's search, this one goes in order and wraps, as in 1, 2, 0, 1, and it stores no
// OpponentAvatar.
TEST_F(ContestPicker, FindOpponentCyclesThroughEveryPicture) {
    auto* finder = GameObject::Create("Finder")->AddComponent<FindOpponent>();
    finder->avatarImg = Pictures(3);
    finder->targetImage = GameObject::Create("Target")->AddComponent<Image>();
    auto seen = Shown(finder->targetImage.get(), finder->avatarImg, 4.5);
    ASSERT_GE(seen.size(), 6u);
    EXPECT_NE(seen[0], 0);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], (seen[i - 1] + 1) % 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("OpponentAvatar"));
}

TEST_F(ContestPicker, MenuAndBackStopTheSearchesSoNoContestLoads) {
    for (const char* press : {"Menu", "BackFun"}) {
        Restart();
        PlayerPrefs::DeleteKey("LoadMode");
        ASSERT_TRUE(SceneManager::LoadNow("MyLevelSelection"));
        auto* picker = Engine::Instance().Find("MyLevelSelection")->GetComponent<Picker>();
        Seconds(9.5);  // the cards are flickering; the mode is chosen at 10.5 s
        picker->CallOperation(press);
        EXPECT_TRUE(picker->loadingPanel->activeSelf());
        Seconds(1.5);
        // At 11 seconds the choice would have been made and LoadMode would be 1; it still reads 0,
        // the value for a missing key.
        EXPECT_EQ(PlayerPrefs::GetInt("LoadMode"), 0) << press;
        Seconds(10);
        std::string scene = SceneManager::ActiveSceneName();
        // The contest scenes' names begin with "Indian", and by 21 seconds one would have loaded
        // if the search had gone on.
        EXPECT_EQ(scene.rfind("Indian", 0), std::string::npos) << press << " ended in " << scene;
    }
}
