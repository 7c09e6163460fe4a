/*
 * Covers what happens before the player styles anything: the timed gathering of the wardrobe, the
 * merging of saved locks with the scene's, the stored avatar, the per-mode tables, the reading of
 * a wardrobe manifest and the model's entrance. Most tests build a scene by hand, while the last
 * part loads the registered scenes through SceneManager. Saved locks and preferences have to be
 * written before the first frames run, because the start step and the set-up read them. The
 * appearance of the save file serves as the sign that the set-up has finished.
 */
#include <gtest/gtest.h>

#include "contest/modes/IndianMuslimGirlsModeFour.h"
#include "contest/modes/IndianRunwayModeFive.h"
#include "contest/modes/IndianStreetModeThree.h"
#include "contest/modes/IndianStylishSareeModeTwo.h"
#include "contest/modes/IndianWeddingModeOne.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "scenes/contest/ContestSceneBuilder.h"
#include "contest/ContestTestSupport.h"

namespace {
class ContestSetup : public ContestFixture {
protected:
    // Brackets the end of the set-up within a tenth of a second: no save file 0.05 s before the
    // given time, a file 0.05 s after it. The times the callers pass come to 0.2 s a step, so 15
    // steps give 3.0, 13 give 2.6 and 9 give 1.8. Adding or removing a step in a mode changes both
    // arguments of its test.
    template <class Mode>
    void ExpectSetupFinishesAt(double seconds, size_t steps) {
        auto* c = BuildScene<Mode>({TestLock::Open, TestLock::Coins});
        EXPECT_EQ(Mode::Config().SetupOrder().size(), steps);
        Frames(1);  // the start step
        Seconds(seconds - 0.05);
        // The absence proves something only because the fixture marks the game as initialized, so
        // that nothing writes the file before the contest does.
        EXPECT_FALSE(SaveFileExists()) << Mode::Config().modeName;
        Seconds(0.1);
        EXPECT_TRUE(SaveFileExists()) << Mode::Config().modeName;
        // Every category was gathered, the lock lists grew to the scene's items.
        SaveData& save = SaveData::Instance();
        // The scene gives a category one open and one coin item, so two items and the list {false,
        // true} are expected throughout.
        for (const auto& row : Mode::Config().categories) {
            EXPECT_EQ(c->Items(row.category).size(), 2u) << NamesOf(row.category).name;
            // The list is null for a category whose locks the mode does not keep, and then there
            // is nothing to compare.
            if (auto* locks = Mode::Config().LockListOf(save, row.category)) {
                EXPECT_EQ(*locks, (std::vector<bool>{false, true})) << NamesOf(row.category).name;
            }
        }
    }
};
}  // namespace

TEST_F(ContestSetup, FinalStepRunsAfterEveryCategoryStepOfTheMode) {
    ExpectSetupFinishesAt<IndianWeddingModeOne>(3.0, 15);
}
TEST_F(ContestSetup, SareeFinishesAt2_6) { ExpectSetupFinishesAt<IndianStylishSareeModeTwo>(2.6, 13); }
TEST_F(ContestSetup, StreetFinishesAt2_6) { ExpectSetupFinishesAt<IndianStreetModeThree>(2.6, 13); }
TEST_F(ContestSetup, ModestFinishesAt1_8) { ExpectSetupFinishesAt<IndianMuslimGirlsModeFour>(1.8, 9); }
TEST_F(ContestSetup, RunwayFinishesAt3_0) { ExpectSetupFinishesAt<IndianRunwayModeFive>(3.0, 15); }

// The scene asks for a coin lock and a video lock, yet the set-up opens both dupatta items,
// because this mode has no lock list for that category. Wearing one therefore costs nothing.
TEST_F(ContestSetup, ModestDupattaIsOpenAndKeptNowhere) {
    auto* c = BuildScene<IndianMuslimGirlsModeFour>({TestLock::Coins, TestLock::Video});
    StartAndSetUp();
    ASSERT_EQ(c->Items(Category::Dupatta).size(), 2u);
    EXPECT_FALSE(Item(c, Category::Dupatta, 0)->isLocked);
    EXPECT_FALSE(Item(c, Category::Dupatta, 1)->isLocked);
    const auto& record = SaveData::Instance().IndianMuslimGirlsModeFourItems;
    // The dupatta's locks must not land in a list meant for another category. DressLock with its
    // two entries shows that the set-up did run.
    EXPECT_TRUE(record.MathPattiLock.empty());
    EXPECT_TRUE(record.BindiLock.empty());
    EXPECT_EQ(record.DressLock.size(), 2u);

    int coins = SaveData::Instance().Coins;
    Pick(c, Category::Dupatta, 1);
    EXPECT_EQ(c->uIElements.Player(Category::Dupatta)->sprite, c->Sprites(Category::Dupatta)[1]);
    EXPECT_EQ(SaveData::Instance().Coins, coins);
}

TEST_F(ContestSetup, SavedLocksWinOverTheDesignAndNewItemsAppendTheirs) {
    // Set before the scene is built, as if left by an earlier session. The merge goes by index:
    // entry 0 keeps the saved false over the scene's coin lock, and entries 1 and 2 are appended
    // from the scene as true and false.
    SaveData::Instance().IndianWeddingModeOneItems.HairLock = {false};  // item 0 unlocked earlier
    auto* c = BuildScene<IndianWeddingModeOne>({TestLock::Coins, TestLock::Coins, TestLock::Open});
    StartAndSetUp();
    EXPECT_EQ(SaveData::Instance().IndianWeddingModeOneItems.HairLock, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(Item(c, Category::Hair, 0)->isLocked);
    EXPECT_TRUE(Item(c, Category::Hair, 1)->isLocked);
}

TEST_F(ContestSetup, StartShowsTheStoredAvatarAndKeepsTheSceneOneForABadIndex) {
    auto a = Sprite::Solid("a", 4, 4, Color(1, 0, 0));
    auto b = Sprite::Solid("b", 4, 4, Color(0, 1, 0));
    auto scenePicture = Sprite::Solid("scene", 4, 4, Color(0, 0, 1));
    // There are two avatars, so 1 is the last valid index and picks b. The values 7 and -1 lie
    // beyond either end and leave the scene's picture in place.
    for (int stored : {1, 7, -1}) {
        Restart();
        PlayerPrefs::SetInt("OpponentAvatar", stored);
        auto* c = BuildScene<IndianWeddingModeOne>();
        // The avatars and the scene picture must be in place before the frame below, since the
        // start step is what applies the stored index.
        c->opponentAvatars = {a, b};
        c->uIElements.opponentAvatar_2->sprite = scenePicture;
        Frames(1);
        EXPECT_EQ(c->uIElements.opponentAvatar_2->sprite, stored == 1 ? b : scenePicture) << stored;
    }
    // Checked after the loop, so the message from the case with 7 has to outlive the Restart of
    // the case that follows it.
    EXPECT_TRUE(Log::Contains("OpponentAvatar 7 is not one of the 2 avatars"));
}

// The numbers 7, 6 and 1 lead to different categories from mode to mode: value 7 is flowers in the
// wedding mode and jeans in the runway mode. A table copied from one mode to another would fail
// here.
struct ModeTableCase {
    const ModeConfig& config;
    Category value7;
    Category button6;
    Framing button6Framing;
    Category button1;
    int lastButton;
};

// Needs neither engine nor scene, as it reads only the static tables, so it is a plain TEST.
TEST(ContestModeTables, CategoryNumbersAndButtonsDifferPerMode) {
    const ModeTableCase cases[] = {
        {IndianWeddingModeOne::Config(), Category::Flowers, Category::MathPatti, Framing::FaceCloseUp, Category::Eyes,
         14},
        {IndianStylishSareeModeTwo::Config(), Category::MathPatti, Category::MathPatti, Framing::FaceCloseUp,
         Category::Eyes, 12},
        {IndianStreetModeThree::Config(), Category::MathPatti, Category::Glasses, Framing::FaceCloseUp, Category::Eyes,
         12},
        {IndianMuslimGirlsModeFour::Config(), Category::Dupatta, Category::Dupatta, Framing::FullView, Category::Eyes,
         9},
        {IndianRunwayModeFive::Config(), Category::Jeans, Category::Necklace, Framing::FaceCloseUp, Category::Jeans,
         14},
    };
    for (const auto& t : cases) {
        const std::string& mode = t.config.modeName;
        EXPECT_EQ(t.config.ByValue(7)->category, t.value7) << mode;
        EXPECT_EQ(t.config.ByButton(6)->category, t.button6) << mode;
        EXPECT_EQ(t.config.ByButton(6)->framing, t.button6Framing) << mode;
        EXPECT_EQ(t.config.ByButton(1)->category, t.button1) << mode;
        // A row at the last button and none just after it pin the upper end of the button range.
        // Value 0 belongs to no category in these modes.
        EXPECT_NE(t.config.ByButton(t.lastButton), nullptr) << mode;
        EXPECT_EQ(t.config.ByButton(t.lastButton + 1), nullptr) << mode;
        EXPECT_EQ(t.config.ByValue(0), nullptr) << mode;
        // Values 1, 4, 5 and 6 are the ranked categories in every mode.
        EXPECT_EQ(t.config.ByValue(4)->category, Category::Lips) << mode;
        EXPECT_EQ(t.config.ByValue(5)->category, Category::Earrings) << mode;
        EXPECT_EQ(t.config.ByValue(6)->category, Category::Necklace) << mode;
        // Every category but mode 4's dupatta keeps its locks in the mode's own record.
        SaveData save;
        // Only the presence of a list is asked for, so a local SaveData will do and the shared one
        // stays untouched.
        for (const auto& row : t.config.categories) {
            bool kept = t.config.LockListOf(save, row.category) != nullptr;
            EXPECT_EQ(kept, !(mode == "IndianMuslimGirlsModeFour" && row.category == Category::Dupatta))
                << mode << " " << NamesOf(row.category).name;
        }
    }
    // The opponent's groups, as the modes dress them.
    EXPECT_EQ(IndianWeddingModeOne::Config().jewellery.alwaysWorn,
              (std::vector<Category>{Category::Flowers, Category::MangalSutar, Category::Necklace}));
    EXPECT_EQ(IndianRunwayModeFive::Config().dressing.randomPart,
              (std::vector<Category>{Category::Crown, Category::Shoes, Category::Hair}));
    EXPECT_EQ(IndianMuslimGirlsModeFour::Config().jewellery.randomPart,
              (std::vector<Category>{Category::Earrings, Category::Dupatta}));
}

TEST_F(ContestSetup, MalformedWardrobeLogsAndTheSceneStillOpens) {
    WardrobeManifest broken = WardrobeManifest::Parse("{\"categories\": [", "wardrobe/Test.json");
    EXPECT_TRUE(broken.categories.empty());
    EXPECT_TRUE(Log::Contains("wardrobe wardrobe/Test.json is not valid JSON"));

    // Three entries go in and one comes out. The path that climbs out of its folder and the
    // unknown lock word cost their entries, while a negative price is only raised to 0. An
    // absolute base is dropped and leaves the field empty.
    WardrobeManifest partial = WardrobeManifest::Parse(
        R"({"base": "/etc/passwd", "categories": {"Hair": [{"sprite": "../../secret.svg"}, {"sprite": "art/a.svg",
            "lock": "sometimes"}, {"sprite": "art/wardrobe/hair/modest_01.svg", "lock": "coins", "price": -4}]}})",
        "wardrobe/Partial.json");
    EXPECT_TRUE(partial.base.empty());
    ASSERT_EQ(partial.categories["Hair"].size(), 1u);
    EXPECT_EQ(partial.categories["Hair"][0].price, 0);

    // Build learns the mode only from the config, so the callback supplies the matching
    // controller. The two have to name the same mode.
    ContestScene::Build(IndianWeddingModeOne::Config(), broken, [](GameObject* root) -> ContestModeController* {
        return root->AddComponent<IndianWeddingModeOne>();
    });
    // Longer than the 3.0 s this mode's set-up takes, so the save file checked at the end must
    // exist even with an empty wardrobe.
    Seconds(3.5);
    auto* c = Engine::Instance().Find("IndianWeddingModeOne")->GetComponent<IndianWeddingModeOne>();
    EXPECT_TRUE(c->Items(Category::Hair).empty());
    c->Indian_Game_SelectCategory(3);
    c->Indian_Game_SelectItem(0);  // nothing to pick: nothing happens
    EXPECT_TRUE(SaveFileExists());
}

TEST_F(ContestSetup, EveryModeSceneIsRegisteredAndBuildsFromItsWardrobe) {
    for (const char* scene : {"IndianWeddingModeOne", "IndianStylishSareeModeTwo", "IndianStreetModeThree",
                              "IndianMuslimGirlsModeFour", "IndianRunwayModeFive", "RedCarpetStyle"}) {
        ASSERT_TRUE(SceneManager::LoadNow(scene)) << scene;
        // The longest set-up takes 3.0 s, so one wait suits the modes that are loaded here.
        Seconds(3.2);
        std::vector<ContestModeController*> found;
        Engine::Instance().ForEachObject([&](GameObject* o) {
            if (auto* c = o->GetComponent<ContestModeController>()) found.push_back(c);
        });
        // One controller also shows that loading a scene removed the one before it, since the loop
        // does not restart in between. The single scroller and result panel below show the same.
        ASSERT_EQ(found.size(), 1u) << scene;
        for (const auto& row : found[0]->config().categories)
            EXPECT_GE(found[0]->Items(row.category).size(), 6u) << scene << " " << NamesOf(row.category).name;
        EXPECT_EQ(Engine::Instance().FindAll("HairScroller").size(), 1u);
        EXPECT_EQ(Engine::Instance().FindAll("levelComplete").size(), 1u);
    }
}

TEST_F(ContestSetup, TheModelIsOnStageFromTheFirstFrameOfHerEntrance) {
    auto* c = BuildScene<IndianWeddingModeOne>();
    StartAndSetUp();
    GameObject* player = c->uIElements.PlayerCharacter.get();
    c->Indian_Game_StartPlaying();
    // One frame is enough to see the model shown and already within kEntranceShift of her place,
    // rather than somewhere off the stage.
    Frames(1);
    EXPECT_TRUE(player->parent()->activeSelf());
    // Her place is the middle of the stage; half her width to the right is still on it.
    EXPECT_LE(player->transform.localPosition.x, kFullView.x + ContestModeController::kEntranceShift);
    EXPECT_FALSE(c->uIElements.AllScrollers->activeSelf());
    // The scrollers stay hidden during the entrance and are back by about 1.45 s. The further
    // second lets the move end before the exact position is compared.
    Seconds(1.45);
    EXPECT_TRUE(c->uIElements.AllScrollers->activeSelf());
    Seconds(1);
    EXPECT_EQ(player->transform.localPosition, kFullView);
}
