#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/GameProcess.h"

// A save file written when every category held six items (the fixture: a dress, three
// hair pieces bought by coins, a video and a reward item, in the wedding and the runway
// mode). With the grown wardrobe its lock lists grow behind what it kept: each earlier
// unlock keeps its place and each new item starts as its table designs it.
namespace {
using Json = nlohmann::json;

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
    const char* dress;   // the dress category's button prefix
};

TEST(OldSaveTest, EarlierUnlocksKeepTheirPlacesAndNewItemsTakeTheirDesignedLocks) {
    const std::string fixture = std::string(DRESSUP_TESTS_DIR) + "/e2e/fixtures/save_six_items_a_category.json";
    const Json before = ReadJson(fixture);
    ASSERT_TRUE(before.is_object());
    for (const ModeRun& run :
         {ModeRun{"IndianWeddingModeOne", "IndianWeddingModeOne", "IndianWeddingModeOneItems", "LongDress"},
          ModeRun{"RedCarpetStyle", "IndianRunwayModeFive", "IndianRunwayModeFiveItems", "Tops"}}) {
        SCOPED_TRACE(run.scene);
        GameProcess game;
        std::filesystem::create_directories(game.DataDir());
        std::filesystem::copy_file(fixture, game.DataDir() + "/SavedGame.json");
        // The bought dress is worn at no cost; a new coin item still asks its price.
        auto result = game.Run({"--scene", run.scene}, std::string("wait 3.2\n"
                                                                   "tap-op Indian_Game_StartPlaying\n"
                                                                   "wait 2.8\n"
                                                                   "tap ") +
                                                           run.dress + "Item3\nwait 0.5\nget totalCoins\n");
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.replies.back()["text"], std::to_string(before["Coins"].get<int>())) << result.output;

        const Json after = ReadJson(game.DataDir() + "/SavedGame.json");
        ASSERT_TRUE(after.is_object());
        const Json wardrobe = ReadJson(std::string(DRESSUP_TESTS_DIR) + "/../assets/wardrobe/" + run.mode + ".json");
        ASSERT_TRUE(wardrobe.is_object());
        for (auto& [category, items] : wardrobe["categories"].items()) {
            const Json& old = before[run.record][LockListOf(category)];
            const Json& grown = after[run.record][LockListOf(category)];
            ASSERT_EQ(grown.size(), items.size()) << category;
            for (size_t i = 0; i < grown.size(); ++i) {
                const bool designed = items[i]["lock"] != "open";
                EXPECT_EQ(grown[i], i < old.size() ? old[i] : Json(designed)) << category << " item " << i + 1;
            }
        }
    }
}
}  // namespace
