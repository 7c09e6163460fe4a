/*
 * Stores a yes-or-no verdict in a file beside a text describing the devices and display, then
 * reads it back under the same and under changed descriptions. An empty optional means no usable
 * verdict, which differs from a kept false.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/backends/sdl/GlChoice.h"
#include "platform/core/Log.h"
#include "support/TempFolder.h"

// A software GL found once is not loaded again to learn it, until the devices or their settings change.
TEST(GlChoiceTest, AKeptVerdictHoldsOnlyForTheDevicesItWasFoundOn) {
    Log::SetQuiet(true);
    TempFolder folder("dressup-gl");
    const std::string file = folder.str() + "/window-path";
    EXPECT_EQ(GlChoice::Cached(file, "/dev/dri/card0 "), std::nullopt) << "nothing kept yet";

    GlChoice::Store(file, "/dev/dri/card0 DISPLAY=:0 ", true);
    EXPECT_EQ(GlChoice::Cached(file, "/dev/dri/card0 DISPLAY=:0 "), std::optional<bool>(true));
    // One more card or another display number is enough to make the kept verdict unusable.
    EXPECT_EQ(GlChoice::Cached(file, "/dev/dri/card0 /dev/dri/card1 DISPLAY=:0 "), std::nullopt);
    EXPECT_EQ(GlChoice::Cached(file, "/dev/dri/card0 DISPLAY=:1 "), std::nullopt);

    // A second Store replaces the first verdict for the same devices.
    GlChoice::Store(file, "/dev/dri/card0 DISPLAY=:0 ", false);
    EXPECT_EQ(GlChoice::Cached(file, "/dev/dri/card0 DISPLAY=:0 "), std::optional<bool>(false));

    // The third text carries the matching device line, so its unknown verdict word alone must
    // cause the refusal.
    for (const char* broken : {"", "software", "maybe\n/dev/dri/card0 DISPLAY=:0 ", "\x01\x02\n\n"}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << broken;
        EXPECT_EQ(GlChoice::Cached(file, "/dev/dri/card0 DISPLAY=:0 "), std::nullopt) << "kept: " << broken;
    }
}
