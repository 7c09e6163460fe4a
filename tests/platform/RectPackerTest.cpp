/*
 * Tests that rectangles given out by RectPacker stay on the page without overlapping, fill it
 * closely, and become one larger place again once neighbours are freed. The first test packs mixed
 * sizes and sums their areas; the second fills a page with four columns and frees the middle two.
 */
#include "platform/draw/RectPacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
bool Overlap(const RectPacker::Box& a, const RectPacker::Box& b) {
    // Strict comparisons let boxes share an edge: one at x 0 with w 250 and one at x 250 do not
    // overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void ExpectApartAndInside(const std::vector<RectPacker::Box>& boxes, int width, int height) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& a = boxes[i];
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= width && a.y + a.h <= height) << i;
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(Overlap(a, boxes[j])) << i << " and " << j;
    }
}

TEST(RectPackerTest, PacksPicturesOfEveryShapeTightlyAndApart) {
    // Tall model layers, wide bars, small thumbnails: as a contest screen has them.
    RectPacker packer(2048, 2048);
    std::vector<RectPacker::Box> boxes;
    std::vector<std::pair<int, int>> sizes = {{1081, 1921}, {755, 1226}, {435, 1437}, {1081, 421}};
    for (int i = 0; i < 40; ++i) sizes.push_back({60 + i * 37 % 200, 40 + i * 53 % 180});
    long area = 0;
    for (auto [w, h] : sizes) {
        auto box = packer.Insert(w, h);
        // The sizes add up to more than the page, so some are refused; only placed boxes count
        // towards the area.
        if (!box) continue;
        EXPECT_EQ(box->w, w);
        EXPECT_EQ(box->h, h);
        boxes.push_back(*box);
        area += static_cast<long>(w) * h;
    }
    ExpectApartAndInside(boxes, 2048, 2048);
    EXPECT_EQ(packer.Used(), area);
    EXPECT_GT(area, 0.85 * 2048 * 2048);  // a shelf packer left a third of this page empty
    EXPECT_FALSE(packer.Insert(2049, 1));
    EXPECT_FALSE(packer.Insert(0, 10));
}

TEST(RectPackerTest, PlacesGivenBackSideBySideServeOneLargerPicture) {
    RectPacker packer(1000, 1000);
    std::vector<RectPacker::Box> columns(4);
    for (int i = 0; i < 4; ++i) {
        auto box = packer.Insert(250, 1000);
        ASSERT_TRUE(box);
        // The columns may be placed in any order; indexing by x (500 / 250 = 2) makes columns 1
        // and 2 true neighbours.
        columns[box->x / 250] = *box;
    }
    EXPECT_FALSE(packer.Insert(1, 1));
    packer.Free(columns[1]);
    packer.Free(columns[2]);
    auto joined = packer.Insert(500, 1000);  // the two places freed, as one
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->x, 250);
    packer.Free({1, 2, 3, 4});  // never given: ignored
    // Two columns of 250000 and the joined 500000; counting the unknown 3 by 4 box would have
    // taken 12 off.
    EXPECT_EQ(packer.Used(), 1000L * 1000);
}
}  // namespace
