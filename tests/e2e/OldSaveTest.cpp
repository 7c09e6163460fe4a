#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/GameProcess.h"

// A save file written when every category held six items (the fixture: a dress and three
// hair pieces bought by coins, a video and a reward, in the wedding and the runway mode),
// and the pictures those six items showed then. With the grown wardrobe each earlier lock
// state stays with the picture it was bought for, and each new item starts as designed.
namespace {
using Json = nlohmann::json;

const std::string kFixtures = std::string(DRESSUP_TESTS_DIR) + "/e2e/fixtures/";

Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return Json::parse(in, nullptr, false);
}

std::string LockListOf(const std::string& category) {
    return category == "LongDress" || category == "Tops" ? "DressLock" : category + "Lock";
}

struct ModeRun {
    const char* scene;
    const char* mode;    // manifest name
    const char* record;  // save file member
    const char* dress;   // the dress category
};

// The button of the item showing a picture, as the driver names it.
std::string ButtonOf(const Json& wardrobe, const std::string& category, const std::string& sprite) {
    const Json& items = wardrobe["categories"][category];
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]["sprite"] == sprite) return category + "Item" + std::to_string(i + 1);
    return "missing";
}

TEST(OldSaveTest, EveryEarlierPurchaseStaysWithItsItemAndNewItemsTakeTheirDesignedLocks) {
    const Json before = ReadJson(kFixtures + "save_six_items_a_category.json");
    const Json pictures = ReadJson(kFixtures + "wardrobe_six_items_a_category.json");
    ASSERT_TRUE(before.is_object() && pictures.is_object());
    for (const ModeRun& run :
         {ModeRun{"IndianWeddingModeOne", "IndianWeddingModeOne", "IndianWeddingModeOneItems", "LongDress"},
          ModeRun{"RedCarpetStyle", "IndianRunwayModeFive", "IndianRunwayModeFiveItems", "Tops"}}) {
        SCOPED_TRACE(run.scene);
        const Json wardrobe = ReadJson(std::string(DRESSUP_TESTS_DIR) + "/../assets/wardrobe/" + run.mode + ".json");
        ASSERT_TRUE(wardrobe.is_object());
        GameProcess game;
        std::filesystem::create_directories(game.DataDir());
        std::filesystem::copy_file(kFixtures + "save_six_items_a_category.json", game.DataDir() + "/SavedGame.json");
        // The dress bought then is worn now at no cost.
        const std::string bought = pictures[run.mode][run.dress][2];
        auto result = game.Run({"--scene", run.scene},
                               "wait 3.2\n"
                               "tap-op Indian_Game_StartPlaying\n"
                               "wait 2.8\n"
                               "tap " +
                                   ButtonOf(wardrobe, run.dress, bought) +
                                   "\n"
                                   "wait 0.5\n"
                                   "get totalCoins\n");
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.replies.back()["text"], std::to_string(before["Coins"].get<int>())) << result.output;

        const Json after = ReadJson(game.DataDir() + "/SavedGame.json");
        ASSERT_TRUE(after.is_object());
        for (auto& [category, items] : wardrobe["categories"].items()) {
            const Json& old = before[run.record][LockListOf(category)];
            const Json& then = pictures[run.mode][category];
            const Json& grown = after[run.record][LockListOf(category)];
            ASSERT_EQ(grown.size(), items.size()) << category;
            for (size_t i = 0; i < grown.size(); ++i) {
                Json expected = items[i]["lock"] != "open";  // a new item, as its table designs it
                for (size_t k = 0; k < then.size() && k < old.size(); ++k)
                    if (then[k] == items[i]["sprite"]) expected = old[k];
                EXPECT_EQ(grown[i], expected) << category << " item " << i + 1 << " " << items[i]["sprite"];
            }
        }
    }
}
}  // namespace
