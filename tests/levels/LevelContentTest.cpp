/*
 * Plays the challenge levels through the real scenes, with the controller, the level component and
 * the panels all running. Play picks the level, loads the scene and starts it; the tests then act
 * as the player, through picks, button clicks or nothing at all, and let simulated time pass
 * before looking at the panels. Progress is read from the GameManager and SaveData singletons as
 * well as from the level. The last test checks the runway scene's choice of model and look instead
 * of a win or a loss.
 */
#include <gtest/gtest.h>

#include "LevelsFixture.h"
#include "levels/FallingPiece.h"
#include "levels/GSF_GameController.h"
#include "levels/OutfitHuntLevel.h"
#include "levels/TrendCatchLevel.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Renderers.h"

namespace {
// Returns the first T found on an object that is active and not destroyed, or null. The walk can't
// be cut short, so the !found test keeps a later match from replacing the first.
template <class T>
T* Active() {
    T* found = nullptr;
    Engine::Instance().ForEachObject(
        [&](GameObject* o) {
            if (!found && o->activeInHierarchy() && !o->destroyed()) found = o->GetComponent<T>();
        },
        false);
    return found;
}

class LevelContentTest : public LevelsFixture {
protected:
    GSF_GameController* Play(const std::string& scene, int level) {
        // Levels count from 0, and the choice must be in place before the scene loads.
        // StartPlaying comes only after the unused levels have left, so Active can't pick one of
        // them.
        GameManager::Instance().selectedLevel = level;
        EXPECT_TRUE(SceneManager::LoadNow(scene));
        Frames(2);  // the other levels leave at the end of the first frame
        auto* c = Active<GSF_GameController>();
        c->StartPlaying();
        return c;
    }
    // A snapshot of the pieces falling now. Callers click or destroy pieces after the walk over
    // the objects has ended, and must ask again after each wave because the list doesn't grow.
    std::vector<FallingPiece*> Falling() {
        std::vector<FallingPiece*> out;
        Engine::Instance().ForEachObject(
            [&](GameObject* o) {
                if (auto* p = o->GetComponent<FallingPiece>(); p && o->activeInHierarchy() && !o->destroyed())
                    out.push_back(p);
            },
            false);
        return out;
    }
};

TEST_F(LevelContentTest, FindThePieceWinsOnRightPicksAndPaysObjectives) {
    auto* c = Play("QueenDressUpModeOne", 0);
    auto* hunt = Active<OutfitHuntLevel>();
    ASSERT_TRUE(hunt);
    const int before = SaveData::Instance().Coins;
    for (int round = 0; round < hunt->rounds; ++round) {
        // An ASSERT, because the slot indexes options on the next line and a negative one would
        // read outside it.
        ASSERT_GE(hunt->correctSlot(), 0);
        EXPECT_EQ(hunt->requestPicture->sprite, hunt->options[hunt->correctSlot()]->sprite);
        hunt->OutfitHunt_Pick(hunt->correctSlot());
    }
    EXPECT_EQ(GameManager::Instance().objectivesAchieved, 3);
    EXPECT_TRUE(c->outcomeReported());
    Seconds(1.2);
    EXPECT_TRUE(c->gameplay_UI.levelCompletePanel->activeSelf());
    // A strict comparison with before + 144, so a gain of 145 coins is the least that passes; a
    // larger gain passes too.
    EXPECT_GT(SaveData::Instance().Coins, before + 100 + 3 * 15 - 1);
    EXPECT_EQ(Engine::Instance().FindAll("DoubleButton", false).size(), 1u);  // the coin offer shows with the panel
}

TEST_F(LevelContentTest, FindThePieceFailsAfterThreeWrongPicks) {
    auto* c = Play("WeddingDressUpModeFour", 0);
    auto* hunt = Active<OutfitHuntLevel>();
    ASSERT_TRUE(hunt);
    // The slot after the right one, wrapping within six: right slot 2 gives 3, right slot 5 gives
    // 0. It is worked out anew for each pick, so it stays wrong even if the request changes.
    for (int i = 0; i < 3; ++i) hunt->OutfitHunt_Pick((hunt->correctSlot() + 1) % 6);
    EXPECT_EQ(hunt->livesLeft(), 0);
    Seconds(1.2);
    EXPECT_TRUE(c->gameplay_UI.levelFailPanel->activeSelf());
}

TEST_F(LevelContentTest, CatchCountsZappedFauxPasAndPackedPieces) {
    auto* c = Play("BeachDressupModeThree", 1);
    auto* level = Active<TrendCatchLevel>();
    ASSERT_TRUE(level);
    // Equal to the two on-theme pieces of a single wave, so this one wave is enough to win once
    // both land.
    level->objectiveTarget = 2;
    level->CallOperation("DropWave");
    Frames(1);
    auto pieces = Falling();
    ASSERT_EQ(pieces.size(), 3u);  // two on theme, one faux pas
    for (auto* p : pieces)
        if (!p->onTheme) p->GetComponent<Button>()->Click();
    EXPECT_EQ(GameManager::Instance().totalKills, 1);
    level->fauxPasPerWave = 0;  // later waves bring no faux pas that could land
    Seconds(8);                 // the theme pieces land
    EXPECT_EQ(GameManager::Instance().objectivesAchieved, 2);
    // Zapping the faux pas and letting the theme pieces land must both leave the lives untouched.
    EXPECT_EQ(level->livesLeft(), 3);
    EXPECT_TRUE(c->gameplay_UI.levelCompletePanel->activeSelf());
}

TEST_F(LevelContentTest, ARevivedCatchGivesTheStarsBackAndTheRainGoesOn) {
    auto* c = Play("PartyNightModeTwo", 1);
    auto* level = Active<TrendCatchLevel>();
    ASSERT_TRUE(level);
    // Loses on purpose by clicking on-theme pieces, wave after wave. The inner check of livesLeft
    // stops the clicks once the last life is gone, even if the wave still has pieces.
    while (level->livesLeft() > 0) {
        level->CallOperation("DropWave");
        Frames(1);
        for (auto* p : Falling())
            if (p->onTheme && level->livesLeft() > 0) p->GetComponent<Button>()->Click();
    }
    Seconds(1.2);
    ASSERT_TRUE(c->gameplay_UI.levelFailPanel->activeSelf());
    c->RevivePlayer();
    EXPECT_EQ(level->livesLeft(), 3);
    EXPECT_FALSE(level->finished());
    // Clears what was left from before the revival, so that a piece found a second later can only
    // come from a new wave.
    for (auto* p : Falling()) GameObject::Destroy(p->gameObject());
    Seconds(1);
    EXPECT_FALSE(Falling().empty());  // a new wave
    EXPECT_FALSE(level->finished());
}

// Left alone, no challenge level is ever won: each needs the player to act.
TEST_F(LevelContentTest, NoLevelIsWonWithoutThePlayer) {
    // Each scene with its number of levels, 16 plays in all: four scenes of three and one of four.
    const std::pair<const char*, int> scenes[] = {{"QueenDressUpModeOne", 3},
                                                  {"PartyNightModeTwo", 3},
                                                  {"BeachDressupModeThree", 3},
                                                  {"WeddingDressUpModeFour", 3},
                                                  {"MyGamePlay", 4}};
    for (auto [scene, levels] : scenes)
        for (int level = 0; level < levels; ++level) {
            SCOPED_TRACE(std::string(scene) + " level " + std::to_string(level + 1));
            Restart();
            GameManager::Instance().Initialized = true;
            auto* c = Play(scene, level);
            ASSERT_TRUE(c);
            // Stops as soon as an outcome is reported, or after 4200 frames, so a level that never
            // ends fails the panel check below instead of hanging the test.
            for (int frame = 0; frame < 70 * 60 && !c->outcomeReported(); ++frame) Frames(1);
            Seconds(1.5);
            EXPECT_TRUE(c->gameplay_UI.levelFailPanel->activeSelf());
            EXPECT_FALSE(c->gameplay_UI.levelCompletePanel->activeSelf());
            EXPECT_FALSE(c->gameplay_UI.gameCompletePanel->activeSelf());
            // Back to normal speed, so a time scale changed during this level can't carry over
            // into the next one.
            Time::SetTimeScale(1);
        }
}

TEST_F(LevelContentTest, RunwayDressesTheChosenModelInHerLook) {
    GameManager::Instance().selectedPlayer = 2;
    GameManager::Instance().selectedTexture = 2;
    Play("MyGamePlay", 0);
    GameObject* model = Engine::Instance().Find("Coral");
    ASSERT_TRUE(model);
    EXPECT_FALSE(Engine::Instance().Find("Aria"));
    auto* look = model->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(look && look->materials[0].mainTexture);
    // The chosen texture counts from 0 and the picture names from 1, so texture 2 is look_3.
    EXPECT_NE(look->materials[0].mainTexture->name().find("look_3"), std::string::npos);
}
}  // namespace
