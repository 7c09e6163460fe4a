/*
 * Fills the state a run leaves behind, such as records, scene, settings, services and session
 * entries, then calls Engine::Reset and checks that each piece reads as new. The values set
 * beforehand differ from the ones expected afterwards, so a check cannot pass just because nothing
 * was changed. The second test covers the order inside the reset: a component saves from
 * OnDestroy, and the save file must then hold the old run's coins while memory holds the defaults.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contest/ModeTable.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Application.h"
#include "platform/io/Config.h"
#include "platform/io/SessionStore.h"
#include "platform/services/Adverts.h"
#include "platform/services/Audio.h"
#include "platform/services/ScriptedAdverts.h"
#include "platform/ui/Text.h"
#include "promo/GamesInfo.h"
#include "state/GameManager.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SaveData.h"
#include "support/EngineFixture.h"

namespace {
// A scene's last word as it ends: it saves what the player has.
struct SavesOnTheWayOut : Behaviour {
    // Saves whatever SaveData holds at the moment of teardown, so what lands in the file tells
    // whether the records were still there.
    void OnDestroy() override { GameSlicing_SaveLoad::SaveProgress(); }
};
}  // namespace

using ResetEngineTest = EngineFixture;

// Everything a run keeps lives in the engine's context: a reset engine holds nothing of the run before,
// with no test putting anything back by hand.
TEST_F(ResetEngineTest, AResetEngineHoldsNoStateOfTheRunBefore) {
    SaveData::Instance().Coins = 7;
    SaveData::Instance().IndianWeddingModeOneItems.DressLock = {true};
    GameManager::Instance().selectedLevel = 3;
    GameManager::Instance().Initialized = true;
    GamesInfo::Instance().gamesData.push_back({"1.0", "Other", "https://example.invalid/", nullptr});
    // A loaded scene gives the reset a scene name and root objects to clear.
    ASSERT_TRUE(SceneManager::LoadNow("MyLevelSelection"));
    Config::Override("promo.catalogueUrl", "https://example.invalid/catalogue.json");
    SessionStore::Write("kept", "a contest");
    Text::SetSizeFactor(1.3f);
    Audio::SetSoundEnabled(false);
    auto ads = std::make_unique<ScriptedAdverts>();
    // Taken before the move empties the unique_ptr. After the reset the pointer is only compared,
    // never followed.
    IAdverts* scripted = ads.get();
    Adverts::SetInstance(std::move(ads));
    Application::SetLinkOpener([](const std::string&) { return true; });
    ASSERT_TRUE(Application::OpenURL("https://example.invalid/"));
    Application::Quit();
    // Only the address is kept, to show that the table is built anew; do not read through it after
    // the reset.
    const ModeConfig* table = &ModeTable::Get("IndianWeddingModeOne");

    Engine::Reset();

    EXPECT_EQ(SaveData::Instance(), SaveData{}) << "coins and locks of the run before";
    EXPECT_EQ(GameManager::Instance().selectedLevel, 0);
    EXPECT_FALSE(GameManager::Instance().Initialized) << "a fresh engine reads its save again";
    EXPECT_TRUE(GamesInfo::Instance().gamesData.empty()) << "the promotion catalogue of the run before";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    EXPECT_TRUE(Engine::Instance().roots().empty());
    EXPECT_NE(Config::Get("promo.catalogueUrl"), "https://example.invalid/catalogue.json");
    EXPECT_EQ(SessionStore::Read("kept"), "");
    EXPECT_FLOAT_EQ(Text::SizeFactor(), 1);
    EXPECT_TRUE(Audio::SoundEnabled());
    EXPECT_NE(&Adverts::Instance(), scripted);
    EXPECT_EQ(Application::LastOpenedURL(), "");
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_NE(&ModeTable::Get("IndianWeddingModeOne"), table) << "the mode tables are read again";
}

// The records stay until the old scene is torn down: a scene saving as it ends saves the real progress.
TEST_F(ResetEngineTest, ASceneEndingInTheResetSavesTheRealProgress) {
    GameManager::Instance().Initialized = true;
    SaveData::Instance().Coins = 4321;
    GameObject::Create("Scene")->AddComponent<SavesOnTheWayOut>();
    Frames(1);

    Engine::Reset();

    // Memory must be back at the default first, so that the 4321 read below can only have come
    // from the file. Were the records dropped before the scene, OnDestroy would have saved
    // kDefaultCoins over it.
    EXPECT_EQ(SaveData::Instance().Coins, SaveData::kDefaultCoins);
    GameSlicing_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, 4321) << "the file holds what the player had, not a fresh default";
}
