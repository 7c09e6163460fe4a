// Any bytes as a PNG picture: decoding ends, never crashes, and a picture it
// accepts has the size its header announced and survives the encoder unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/io/PngCodec.h"

namespace {
void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_png_decoder: %s\n", what);
        std::abort();
    }
}

// An icon's cap, far below the default, keeps each run quick.
constexpr std::int64_t kMaxPixels = 512 * 512;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const PngDecodeResult decoded = PngCodec::Decode(bytes, kMaxPixels);
    if (!decoded.ok) {
        Check(!decoded.error.empty(), "a refusal without a reason");
        Check(decoded.pixels.rgba.empty(), "a refusal with pixels");
        return 0;
    }
    const Pixels& p = decoded.pixels;
    const PngSize header = PngCodec::ReadSize(bytes);
    Check(header.ok && header.width == p.width && header.height == p.height, "decoded to another size");
    Check(p.rgba.size() == std::size_t(p.width) * std::size_t(p.height) * 4, "pixels do not fill the picture");

    const PngEncodeResult encoded = PngCodec::Encode(p);
    Check(encoded.ok, "a decoded picture does not encode");
    const PngDecodeResult again = PngCodec::Decode(encoded.bytes, kMaxPixels);
    Check(again.ok && again.pixels.rgba == p.rgba, "pixels changed through the encoder");
    return 0;
}
