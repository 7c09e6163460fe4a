// The scene-art worker and the main thread may both want an SVG picture at the same
// moment. Drawn side by side, pictures come out as they do drawn alone; under
// ThreadSanitizer this is also where the drawing libraries would be caught racing.
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/Raster.h"
#include "platform/io/Assets.h"

TEST(SvgRasterThreads, PicturesDrawnOnTwoThreadsAtOnceMatchThoseDrawnAlone) {
    // Gradients, paths, clips and strokes: what backdrops, the logo and panels hold.
    const char* files[] = {"art/backdrops/runway_1.svg", "art/frontend/logo.svg", "art/ui/panel.svg",
                           "art/ui/star_filled.svg"};
    std::vector<std::string> texts;
    std::vector<Bitmap> alone;
    for (const char* f : files) {
        auto text = Assets::ReadText(f);
        ASSERT_TRUE(text) << f;
        auto b = Raster::Svg(*text, 135, 240);
        ASSERT_TRUE(b) << f;
        texts.push_back(*text);
        alone.push_back(std::move(*b));
    }
    constexpr int kRounds = 6;
    std::latch start(2);
    auto drawAll = [&](std::vector<std::optional<Bitmap>>& out) {
        start.arrive_and_wait();
        for (int round = 0; round < kRounds; ++round)
            for (const std::string& t : texts) out.push_back(Raster::Svg(t, 135, 240));
    };
    std::vector<std::optional<Bitmap>> onWorker, onMain;
    std::thread worker([&] { drawAll(onWorker); });
    drawAll(onMain);
    worker.join();
    for (const auto* drawn : {&onWorker, &onMain}) {
        ASSERT_EQ(drawn->size(), kRounds * texts.size());
        for (size_t i = 0; i < drawn->size(); ++i) {
            ASSERT_TRUE((*drawn)[i]) << files[i % texts.size()];
            EXPECT_TRUE((*drawn)[i]->rgba == alone[i % texts.size()].rgba) << files[i % texts.size()];
        }
    }
}
