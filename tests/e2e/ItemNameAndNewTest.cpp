// The styling screen names the item just worn for a moment, and marks an unlocked
// item never worn as new until it is worn, across restarts and outside the save file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e/ContestScript.h"
#include "support/GameProcess.h"

namespace {
const std::vector<std::string> kWedding = {"--scene", "IndianWeddingModeOne"};
const std::string kDresses = "/IndianWeddingModeOne/AllScrollers/LongDressScroller/Content/";

std::string Badge(int item) { return "get " + kDresses + "LongDressItem" + std::to_string(item) + "/newBadge"; }
bool Shown(const nlohmann::json& reply) { return reply.value("activeSelf", false); }

TEST(ItemNameAndNewEndToEnd, TheWornItemIsNamedForAMomentAndIsNewNoMore) {
    GameProcess game;
    // A first visit fills the save's lock lists; wearing then leaves the save as it was.
    DriverScript look;
    look.Add("tap-op Indian_Game_StartPlaying");
    look.Add("wait 3.2");
    size_t tagBefore = look.Add("get itemNameTag");
    // Items 1 and 2 are open from the start, item 3 is sold for coins.
    size_t open1 = look.Add(Badge(1)), open2 = look.Add(Badge(2)), locked = look.Add(Badge(3));
    auto seen = PlayScript(game, kWedding, look);
    EXPECT_FALSE(Shown(seen.replies[tagBefore]));
    EXPECT_TRUE(Shown(seen.replies[open1]));
    EXPECT_TRUE(Shown(seen.replies[open2]));
    EXPECT_FALSE(Shown(seen.replies[locked]));
    const std::string saveBefore = game.ReadFile("data/SavedGame.json");

    DriverScript s;
    s.Add("tap-op Indian_Game_StartPlaying");
    s.Add("wait 3.2");
    s.Add("tap LongDressItem1");
    size_t tag = s.Add("get itemNameTag"), name = s.Add("get itemName");
    size_t worn = s.Add(Badge(1)), other = s.Add(Badge(2));
    s.Add("wait 2");
    size_t tagAfter = s.Add("get itemNameTag");
    s.Add("tap LongDressItem2");
    size_t secondName = s.Add("get itemName");
    auto first = PlayScript(game, kWedding, s);
    EXPECT_TRUE(Shown(first.replies[tag]));
    EXPECT_EQ(first.replies[name]["text"], "Maroon lehenga");
    EXPECT_FALSE(Shown(first.replies[worn]));
    EXPECT_TRUE(Shown(first.replies[other]));
    EXPECT_FALSE(Shown(first.replies[tagAfter]));
    EXPECT_EQ(first.replies[secondName]["text"], "Maroon and plum lehenga");

    // The save file knows nothing of it; the preferences keep it through a restart.
    EXPECT_EQ(game.ReadFile("data/SavedGame.json"), saveBefore);
    auto prefs = nlohmann::json::parse(game.ReadFile("data/prefs.json"), nullptr, false);
    EXPECT_EQ(prefs.value("Worn:art/wardrobe/longdress/wedding_01.svg", 0), 1);

    DriverScript again;
    again.Add("tap-op Indian_Game_StartPlaying");
    again.Add("wait 3.2");
    size_t after1 = again.Add(Badge(1)), after2 = again.Add(Badge(2)), after4 = again.Add(Badge(4));
    auto second = PlayScript(game, kWedding, again);
    EXPECT_FALSE(Shown(second.replies[after1]));
    EXPECT_FALSE(Shown(second.replies[after2]));
    EXPECT_FALSE(Shown(second.replies[after4]));  // still locked
}
}  // namespace
