/*
 * Covers two jobs of Assets: reading an SVG's size and frame from its opening tag, and choosing
 * the folder that assets are loaded from. Both tests write into a temporary folder and change the
 * process-wide root, the second also the environment and the log's quiet setting. Each puts these
 * back at its end, so tests that run later in the same process find them as they were.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "support/TempFolder.h"

namespace {
// A picture's size and frame come from its opening tag, before anything is rasterised.
TEST(AssetsTest, ASvgSizeAndFrameComeFromItsOpeningTag) {
    struct Case {
        const char* tag;
        float width, height;
        bool framed;
        SpriteFrame frame;
    };
    // Row by row: the frame takes its size from data-frame and its x and y from the viewBox
    // origin; commas separate as well as spaces; a negative origin doesn't change the size, and
    // stroke-width is not mistaken for width; a viewBox with a negative width gives way to the
    // width and height attributes; width="100%" reads as 100, while the absent height comes from
    // the viewBox, 20.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="270 220 360 600" width="360" height="600" data-frame="900 1800">)",
         360,
         600,
         true,
         {900, 1800, 270, 220}},
        {R"(<svg viewBox="0,0,120,80">)", 120, 80, false, {}},
        {R"(<svg viewBox="-10 -20 50 40" stroke-width="9">)", 50, 40, false, {}},
        {R"(<svg width="64" height="32" viewBox="0 0 -5 40">)", 64, 32, false, {}},
        {R"(<svg width="100%" viewBox="0 0 30 20">)", 100, 20, false, {}},
    };
    std::string previous = Assets::Root();
    TempFolder dir("dressup-assets");
    // Checked before the root changes, since a failed ASSERT leaves the test at once and would
    // skip the restore at the end.
    ASSERT_TRUE(dir);
    Assets::SetRoot(dir.str());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        std::string name = "p" + std::to_string(n++) + ".svg";
        std::ofstream(dir / name) << c.tag << "<rect width=\"1\" height=\"1\"/></svg>";
        SpritePtr sprite = Assets::LoadSprite(name);
        EXPECT_EQ(sprite->name(), name);
        EXPECT_FLOAT_EQ(sprite->width(), c.width);
        EXPECT_FLOAT_EQ(sprite->height(), c.height);
        EXPECT_EQ(sprite->frame.has_value(), c.framed);
        // The EXPECT above doesn't stop the test, so the frame is tested again here before it is
        // read.
        if (c.framed && sprite->frame) {
            EXPECT_FLOAT_EQ(sprite->frame->frameWidth, c.frame.frameWidth);
            EXPECT_FLOAT_EQ(sprite->frame->frameHeight, c.frame.frameHeight);
            EXPECT_FLOAT_EQ(sprite->frame->x, c.frame.x);
            EXPECT_FLOAT_EQ(sprite->frame->y, c.frame.y);
        }
    }
    // No size anywhere: a visible placeholder, never a null picture.
    std::ofstream(dir / "none.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>";
    EXPECT_EQ(Assets::LoadSprite("none.svg")->name(), "missing:none.svg");
    Assets::SetRoot(previous);
}

// An installed game reads the assets beside its binary; a build reads the source tree's,
// unless DRESSUP_ASSETS names a folder. One log line says which.
TEST(AssetsTest, TheInstalledFolderComesBeforeTheBuildsAndTheEnvironmentBeforeBoth) {
    TempFolder dir("dressup-assets-root");
    ASSERT_TRUE(dir);
    const std::string installed = (dir / "share").string(), missing = (dir / "gone").string();
    std::filesystem::create_directories(installed);
    const char* env = std::getenv("DRESSUP_ASSETS");
    // The value is copied because setenv and unsetenv below may invalidate the pointer from
    // getenv; afterwards env only tells whether the variable was set.
    const std::string saved = env ? env : "", previous = Assets::Root();
    struct Case {
        std::string environment, installed;
        bool expectInstalled;
        const char* line;
    };
    const Case cases[] = {
        {"", installed, true, "assets from the installed folder: "},
        {"", missing, false, "assets from the build: "},
        {"", "", false, "assets from the build: "},
        {dir.str(), installed, false, "assets from DRESSUP_ASSETS: "},
    };
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed + " with DRESSUP_ASSETS=" + c.environment);
        if (c.environment.empty()) ::unsetenv("DRESSUP_ASSETS");
        else ::setenv("DRESSUP_ASSETS", c.environment.c_str(), 1);
        Log::ClearRecent();
        Assets::ChooseRoot(c.installed);
        // Compares two booleans, so a row expecting another folder also fails if the installed one
        // is chosen.
        EXPECT_EQ(Assets::Root() == installed, c.expectInstalled);
        if (!c.environment.empty()) {
            EXPECT_EQ(Assets::Root(), c.environment);
        }
        EXPECT_TRUE(Log::Contains(c.line + Assets::Root()));
        // The recent lines were cleared just before ChooseRoot, so this proves it logged once and
        // nothing else.
        EXPECT_EQ(Log::Recent().size(), 1u);
    }
    Log::SetQuiet(false);
    if (env) ::setenv("DRESSUP_ASSETS", saved.c_str(), 1);
    else ::unsetenv("DRESSUP_ASSETS");
    Assets::SetRoot(previous);
}
}  // namespace
