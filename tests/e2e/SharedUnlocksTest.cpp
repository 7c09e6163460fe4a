/*
 * Checks across three runs of the game that a style and its model share one price and one unlock.
 * The first run reads the prices in the style selection, the second buys the model in the carousel
 * at that price, and the third returns to the style selection to find the style open. The runs
 * must share one GameProcess and keep this order, since the purchase reaches the last run only
 * through the saved data.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

// Style i and model i are one entry of the save record: the style selection and
// the player carousel sell it for the same price, each saying what it opens.
namespace {
const std::string kCards = "/ModeSelectionRoot/modePanel/";

TEST(SharedUnlocksTest, StyleAndModelOfOneEntryShareItsPriceAndOneUnlock) {
    GameProcess game;
    auto styles = game.Run({"--scene", "ModeSelection"},
                           "frames 1\n"
                           "get " +
                               kCards +
                               "IndianCard/coinSlot/Pill/unlockCoins\n"
                               "get " +
                               kCards +
                               "IndianCard/coinSlot/Note\n"
                               "get " +
                               kCards +
                               "RedCarpetCard/coinSlot/Pill/unlockCoins\n"
                               "get " +
                               kCards +
                               "RedCarpetCard/coinSlot\n"
                               "get " +
                               kCards + "RedCarpetCard/videoBtn\n");
    ASSERT_EQ(styles.exitCode, 0) << styles.output;
    ASSERT_EQ(styles.replies.size(), 6u) << styles.output;
    // Kept as text, because the carousel's price label is compared with it word for word in the
    // next run.
    const std::string indianPrice = styles.replies[1]["text"];
    EXPECT_EQ(styles.replies[2]["text"], "Opens model Bella too");
    const std::string redCarpetPrice = styles.replies[3]["text"];
    EXPECT_EQ(styles.replies[4]["activeSelf"], true);  // sold with coins, as its model is
    EXPECT_EQ(styles.replies[5]["activeSelf"], false);

    // Model 1 costs what the Indian style costs, and buying it opens that style.
    auto models = game.Run({"--scene", "MyPlayerSelection"},
                           "frames 1\n"
                           "tap rightBtn\n"
                           "get /PlayerSelectionRoot/buyingCoinSlot/Price\n"
                           "get unlockNote\n"
                           "tap buyBtn\n"
                           "tap BuyWithCoinsButton\n"
                           "get totalCoins\n"
                           "get unlockNote\n"
                           "tap rightBtn\n"
                           "get /PlayerSelectionRoot/buyingCoinSlot/Price\n"
                           "get unlockNote\n");
    ASSERT_EQ(models.exitCode, 0) << models.output;
    ASSERT_EQ(models.replies.size(), 11u) << models.output;
    // One tap on rightBtn moves from model 0 to model 1, whose entry is the Indian style's.
    EXPECT_EQ(models.replies[2]["text"], indianPrice);
    EXPECT_EQ(models.replies[3]["text"], "Opens the Indian style too");
    // The price must be plain digits, as stoi stops at the first other character. A price of 5000
    // leaves 95000, and the coin label has to show it without separators too.
    EXPECT_EQ(models.replies[6]["text"], std::to_string(100000 - std::stoi(indianPrice)));
    EXPECT_EQ(models.replies[7]["activeInHierarchy"], false);  // bought: nothing more to say
    // The second tap on rightBtn reaches model 2, which pairs with the Red Carpet style. It is
    // only looked at, not bought, so its note is still shown.
    EXPECT_EQ(models.replies[9]["text"], redCarpetPrice);
    EXPECT_EQ(models.replies[10]["text"], "Opens the Red Carpet style too");

    auto after = game.Run({"--scene", "ModeSelection"},
                          "frames 1\n"
                          "get " +
                              kCards +
                              "IndianCard/coinSlot\n"
                              "get totalCoins\n");
    ASSERT_EQ(after.exitCode, 0) << after.output;
    ASSERT_EQ(after.replies.size(), 3u) << after.output;
    // The price slot is gone from the Indian card although only the model was bought, and the
    // balance below shows that opening the style took no second payment.
    EXPECT_EQ(after.replies[1]["activeSelf"], false);
    EXPECT_EQ(after.replies[2]["text"], models.replies[6]["text"]);
}
}  // namespace
