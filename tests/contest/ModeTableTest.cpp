/*
 * Holds the mode tables to the names other code keeps for the same modes, then checks how lock
 * lists are looked up and how a damaged table is read. The first test walks the configs beside
 * kModeNames, so one position stands for the picker value, the scene and the table. The last test
 * hands ModeTable::Parse broken text and asks ModeTable::Get for a mode with no table, expecting a
 * usable config and a log line each time.
 */
#include <gtest/gtest.h>

#include "contest/ModeTable.h"
#include "contest/modes/ContestModes.h"
#include "frontend/IndianGame_LevelSekection.h"
#include "lookbook/LookbookView.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Assets.h"
#include "state/ModeNames.h"
#include "state/SaveData.h"
#include "support/EngineFixture.h"

namespace {
using LoadLevel = IndianGame_LevelSekection::LoadLevel;

class ModeTableTest : public EngineFixture {};

// Each listed mode's table agrees with the names the game fixes: the picker value that
// loads it, its scene, its lock record in the save file and its lookbook title.
TEST_F(ModeTableTest, EveryModesTableMatchesItsSceneLockRecordAndPickerValue) {
    SaveData save;
    std::vector<const ModeConfig*> configs = ContestModes::Configs();
    // Stops the test on a mismatch, because the loop indexes kModeNames with positions taken from
    // configs.
    ASSERT_EQ(configs.size(), std::size(kModeNames));
    for (size_t position = 0; position < configs.size(); ++position) {
        const ModeConfig& config = *configs[position];
        const std::string name(kModeNames[position]);
        SCOPED_TRACE(name);
        EXPECT_EQ(config.modeName, name);
        EXPECT_EQ(config.loadLevel, static_cast<int>(position)) << "the list is in LoadLevel order";
        EXPECT_EQ(IndianGame_LevelSekection::LoadLevelName(static_cast<LoadLevel>(position)), name);
        EXPECT_TRUE(SceneManager::Exists(name));
        EXPECT_NE(save.LockList(config.lockRecord, "DressLock"), nullptr) << config.lockRecord;
        EXPECT_TRUE(Assets::ReadText(config.card, 1 << 20).has_value()) << config.card;
        // An unusable title leaves the default in place, as the 7 in the Partial table below does,
        // so equality here would mean the table set none.
        EXPECT_NE(config.title, ModeConfig{}.title);
        EXPECT_NE(LookbookView::ModeTitle(name), name) << "no lookbook title in the table";
    }
    // The value one past the last mode has no name, so a LoadLevel added without a table is caught
    // here.
    EXPECT_EQ(IndianGame_LevelSekection::LoadLevelName(static_cast<LoadLevel>(configs.size())), "");
    // The game's own controller types are the modes of their names.
    ContestModes::ForEachTyped([&]<class Mode>() { EXPECT_EQ(&Mode::Config(), &ModeTable::Get(Mode::kName)); });
    // The stage the runway also plays on shows the runway's title.
    EXPECT_EQ(LookbookView::ModeTitle("RedCarpetStyle"), LookbookView::ModeTitle("IndianRunwayModeFive"));
}

TEST_F(ModeTableTest, LockListsAreFoundByRecordAndListName) {
    SaveData save;
    // Compares addresses: the lookup must return the list inside this save, not a copy.
    EXPECT_EQ(save.LockList("indianStylishSareeModeTwoItems", "CrownLock"),
              &save.indianStylishSareeModeTwoItems.CrownLock);
    EXPECT_EQ(save.LockList("IndianRunwayModeFiveItems", "JeansLock"), &save.IndianRunwayModeFiveItems.JeansLock);
    EXPECT_EQ(save.LockList("IndianMuslimGirlsModeFourItems", "DupattaLock"), nullptr);
    EXPECT_EQ(save.LockList("IndianStylishSareeModeTwoItems", "CrownLock"), nullptr);  // the member is lower-case
    EXPECT_EQ(save.LockList("", "DressLock"), nullptr);
}

TEST_F(ModeTableTest, ABadTableIsLoggedAndTheModeOpensEmptier) {
    ModeConfig broken = ModeTable::Parse("Broken", "{\"categories\": [", "modes/Broken.json");
    EXPECT_EQ(broken.modeName, "Broken");
    EXPECT_TRUE(broken.categories.empty());
    EXPECT_TRUE(Log::Contains("mode table modes/Broken.json is not valid JSON"));

    // A bad row keeps its number, so the rows after it keep theirs; a repeated
    // category and an unknown opponent category are left out.
    ModeConfig partial = ModeTable::Parse("Partial", R"({"mode": "Other", "loadLevel": -3, "title": 7,
        "categories": [{"category": "Hair", "button": 3, "framing": "face close-up", "setupStep": 0},
                       {"category": "Cape", "button": 1, "framing": "full view", "setupStep": 1},
                       {"category": "Shoes", "button": -1, "framing": "full view", "setupStep": 2},
                       {"category": "Bags", "button": 2, "framing": "sideways", "setupStep": 3},
                       {"category": "Eyes", "button": 4, "framing": "face close-up", "setupStep": null},
                       {"category": "Hair", "button": 5, "framing": "full view", "setupStep": 4}],
        "opponent": {"dressing": {"randomPart": ["Hair", "Cape"], "alwaysWorn": "Eyes"}}})",
                                          "modes/Partial.json");
    // The name passed to Parse wins over the "Other" in the text; the disagreement is only logged.
    EXPECT_EQ(partial.modeName, "Partial");
    EXPECT_EQ(partial.loadLevel, 0);
    EXPECT_EQ(partial.title, ModeConfig{}.title);
    // Of six rows, Hair and Eyes stay. Cape is no known category, Shoes has a negative button,
    // Bags has an unknown framing, and the second Hair repeats the first.
    ASSERT_EQ(partial.categories.size(), 2u);
    // The value is the row's place in the text counted from 1, not its index after skipping: Hair
    // is row 1, and Eyes, though second in the result, is row 5.
    EXPECT_EQ(partial.categories[0].value, 1);
    EXPECT_EQ(partial.categories[1].value, 5);
    EXPECT_EQ(partial.categories[1].setupStep, CategoryRow::kNoStep);
    // An unknown name drops out of a list without taking its neighbours along, while alwaysWorn,
    // given as a bare string and not an array, comes out empty.
    EXPECT_EQ(partial.dressing.randomPart, std::vector<Category>{Category::Hair});
    EXPECT_TRUE(partial.dressing.alwaysWorn.empty());
    EXPECT_TRUE(partial.jewellery.randomPart.empty());
    EXPECT_TRUE(Log::Contains("modes/Partial.json names the mode \"Other\""));
    EXPECT_TRUE(Log::Contains("modes/Partial.json: skipping bad category row 2"));
    EXPECT_TRUE(Log::Contains("modes/Partial.json: skipping a second row for category Hair"));

    const ModeConfig& missing = ModeTable::Get("NoSuchMode");
    EXPECT_EQ(missing.modeName, "NoSuchMode");
    EXPECT_TRUE(missing.categories.empty());
    EXPECT_TRUE(Log::Contains("mode table modes/NoSuchMode.json is missing"));
    SaveData save;
    // A mode without a table has no lock list to offer, so callers must be ready for null.
    EXPECT_EQ(missing.LockListOf(save, Category::Hair), nullptr);
}
}  // namespace
