#include "platform/PngCodec.h"

#include <gtest/gtest.h>

namespace {
Pixels Gradient(int w, int h) {
    Pixels p{w, h, std::vector<uint8_t>(std::size_t(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = &p.rgba[(std::size_t(y) * w + x) * 4];
            px[0] = uint8_t(x * 40);
            px[1] = uint8_t(y * 60);
            px[2] = uint8_t(x + y);
            px[3] = uint8_t(255 - x * 10);  // straight alpha must survive as is
        }
    return p;
}

// A valid signature and IHDR announcing w x h, then nothing decodable.
std::vector<uint8_t> HeaderOnly(uint32_t w, uint32_t h) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
    b.insert(b.end(), {8, 6, 0, 0, 0, 0xde, 0xad, 0xbe, 0xef});
    b.resize(b.size() + 64, 0xab);
    return b;
}
}  // namespace

TEST(PngCodec, RoundTripKeepsEveryPixel) {
    const Pixels in = Gradient(7, 5);  // odd width: rows are not padded
    PngEncodeResult png = PngCodec::Encode(in);
    ASSERT_TRUE(png.ok) << png.error;
    PngSize size = PngCodec::ReadSize(png.bytes);
    ASSERT_TRUE(size.ok);
    EXPECT_EQ(size.width, 7);
    EXPECT_EQ(size.height, 5);

    PngDecodeResult out = PngCodec::Decode(png.bytes);
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.pixels.width, 7);
    EXPECT_EQ(out.pixels.height, 5);
    EXPECT_EQ(out.pixels.rgba, in.rgba);
}

TEST(PngCodec, RefusesLargeHeaderBeforeDecoding) {
    // Only a header: decoding would fail differently, so the message proves the cap acted first.
    const auto big = HeaderOnly(5000, 5000);
    PngDecodeResult r = PngCodec::Decode(big, 4096LL * 4096LL);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("exceeds the limit"), std::string::npos) << r.error;
    EXPECT_TRUE(r.pixels.rgba.empty());

    // A real picture just over a small cap is refused too; at the cap it decodes.
    PngEncodeResult png = PngCodec::Encode(Gradient(10, 10));
    ASSERT_TRUE(png.ok);
    EXPECT_FALSE(PngCodec::Decode(png.bytes, 99).ok);
    EXPECT_TRUE(PngCodec::Decode(png.bytes, 100).ok);
}

TEST(PngCodec, GarbageFailsCleanly) {
    std::vector<uint8_t> truncated = HeaderOnly(4, 4);
    truncated.resize(20);
    std::vector<uint8_t> noise(200);
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = uint8_t(i * 37 + 11);
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        noise,
        HeaderOnly(4, 4),            // plausible header, corrupt rest
        HeaderOnly(0, 4),            // zero width
        HeaderOnly(0x80000000u, 1),  // width beyond any sane side
        truncated,
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        PngDecodeResult r = PngCodec::Decode(cases[i]);
        EXPECT_FALSE(r.ok) << "case " << i;
        EXPECT_FALSE(r.error.empty()) << "case " << i;
    }
}

TEST(PngCodec, EncodeRefusesInconsistentPixels) {
    Pixels p = Gradient(4, 4);
    p.rgba.pop_back();
    EXPECT_FALSE(PngCodec::Encode(p).ok);
    EXPECT_FALSE(PngCodec::Encode(Pixels{}).ok);
}
