/*
 * Captures single objects into bitmaps and reads the pixels back. The sprite under test records
 * each size it is asked to draw, so the test can tell how large the art was made as well as how
 * the picture looks.
 */
#include "platform/ui/ScreenCapture.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/draw/Sprite.h"
#include "support/EngineFixture.h"
#include "support/ImageLayer.h"

namespace {
using Sizes = std::vector<std::pair<int, int>>;

class ScreenCaptureTest : public EngineFixture {};

TEST_F(ScreenCaptureTest, APictureOfOneThingIsDrawnAtItsOwnSizeWithItsArtMadeThatSmall) {
    Sizes made;
    auto red = std::make_shared<Sprite>("tall", 600, 1200, [&made](int w, int h) -> std::optional<Bitmap> {
        made.push_back({w, h});
        Bitmap b{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
        // Red 220 and full alpha, with green left at 0, so the model can't be mistaken for the
        // green background.
        for (size_t i = 0; i < b.rgba.size(); i += 4) b.rgba[i] = 220, b.rgba[i + 3] = 255;
        return b;
    });
    // Fitting 600x1200 into 400x400 scales by a third, to 200x400: the model covers x from 100 to
    // 300, so x = 20 and x = 380 fall on the background.
    Image* model = Layer("Model", red, {600, 1200}, {100, -100, 0});
    Layer("Elsewhere", Sprite::Solid("blue", 200, 200, Color(0, 0, 1, 1)), {200, 200}, {-400, 800, 0});
    Frames(1);

    // Twice as wide as the picture's shape: the model fills its height, centred, on the background.
    Bitmap picture = ScreenCapture::CaptureObject(*model->gameObject(), 400, 400, Color(0, 1, 0, 1));
    ASSERT_EQ(picture.width, 400);
    ASSERT_EQ(picture.height, 400);
    // Gives the first of a pixel's four RGBA bytes: index 0 is red, 1 is green.
    auto at = [&](int x, int y) { return &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4]; };
    EXPECT_EQ(at(200, 200)[0], 220);  // the model
    EXPECT_EQ(at(20, 200)[1], 255);   // the background beside it
    EXPECT_EQ(at(380, 20)[1], 255);
    // Made for a picture 200 wide, not at the 600 the screen shows.
    ASSERT_FALSE(made.empty());
    // The list is never cleared, so a large drawing made by the earlier frame would fail here too.
    for (auto [w, h] : made) EXPECT_LE(w, 300) << w << "x" << h;
}

TEST_F(ScreenCaptureTest, AnObjectOffTheCanvasGivesNoPicture) {
    Image* away = Layer("Away", Sprite::Solid("s", 100, 100, Color(1, 0, 0, 1)), {100, 100}, {3000, 0, 0});
    Frames(1);
    EXPECT_TRUE(ScreenCapture::CaptureObject(*away->gameObject(), 100, 100, Color(0, 0, 0, 1)).empty());
    EXPECT_TRUE(ScreenCapture::CaptureObject(*away->gameObject(), 0, 100, Color(0, 0, 0, 1)).empty());
}
}  // namespace
