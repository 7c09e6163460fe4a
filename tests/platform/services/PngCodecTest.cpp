#include "platform/io/PngCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/HostilePng.h"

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

// Every read past the end of the bytes must be an error: these once made the
// decoder re-read stale bytes for ever.
TEST(PngCodec, HostileChunksEndWithAnError) {
    using namespace HostilePng;
    const std::vector<uint8_t> good = Good();
    const std::size_t idat = Find(good, "IDAT");
    ASSERT_GE(idat, kHead);

    std::vector<uint8_t> text;  // a whole, well-checked ancillary chunk, then nothing
    Put32(text, 4);
    text.insert(text.end(), {'t', 'E', 'X', 't', 'a', 0, 'b', 'c', 0xb7, 0x6e, 0x7f, 0xe9});
    std::vector<uint8_t> cutInData(good.begin(), good.begin() + std::ptrdiff_t(idat + 8 + 4));
    std::vector<uint8_t> hugeLength = good;  // the largest length a chunk may claim, less a little
    hugeLength[idat] = 0x7f;
    hugeLength[idat + 1] = hugeLength[idat + 2] = 0xff;
    std::vector<uint8_t> noEnd(good.begin(), good.end() - 12);
    std::vector<uint8_t> noData = HeadThen(std::vector<uint8_t>(good.end() - 12, good.end()));
    std::vector<uint8_t> headerCut(good.begin(), good.begin() + kHead + 5);

    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"ancillary chunk longer than the file", ChunkPastTheEnd()},
        {"ends before the first image data", HeadThen(text)},
        {"cut inside the image data", cutInData},
        {"chunk length beyond any file", hugeLength},
        {"no end chunk", noEnd},
        {"no image data", noData},
        {"cut inside a chunk header", headerCut},
    };
    EXPECT_EQ(cases[0].bytes.size(), 49u);
    EXPECT_EQ(cases[1].bytes.size(), 49u);
    for (const auto& c : cases) {
        PngDecodeResult r = PngCodec::Decode(c.bytes);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
        EXPECT_TRUE(r.pixels.rgba.empty()) << c.name;
    }
}

TEST(PngCodec, BytesAfterTheEndChunkAreIgnored) {
    std::vector<uint8_t> png = HostilePng::Good(3, 2);
    png.insert(png.end(), {0, 0, 0, 9, 'j', 'u', 'n', 'k'});
    PngDecodeResult r = PngCodec::Decode(png);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.pixels.rgba, std::vector<uint8_t>(3 * 2 * 4, 0x80));
}

// The fuzzer's seeds: every colour type, bit depth, transparency and interlacing.
TEST(PngCodec, EveryKindOfPictureDecodesToStraightRgba) {
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DRESSUP_TESTS_DIR "/fuzz/corpus/png_decoder")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), {});
        PngDecodeResult r = PngCodec::Decode(png);
        ASSERT_TRUE(r.ok) << r.error;
        const PngSize size = PngCodec::ReadSize(png);
        EXPECT_EQ(r.pixels.rgba.size(), std::size_t(size.width) * size.height * 4);
        if (entry.path().filename() == "grey8-trns.png") {  // grey 2 is the transparent one
            for (std::size_t i = 0; i < r.pixels.rgba.size(); i += 4)
                EXPECT_EQ(r.pixels.rgba[i + 3], r.pixels.rgba[i] == 2 ? 0 : 255) << "pixel " << i / 4;
        }
        ++seen;
    }
    EXPECT_GE(seen, 10);
}

TEST(PngCodec, EncodeRefusesInconsistentPixels) {
    Pixels p = Gradient(4, 4);
    p.rgba.pop_back();
    EXPECT_FALSE(PngCodec::Encode(p).ok);
    EXPECT_FALSE(PngCodec::Encode(Pixels{}).ok);
}
