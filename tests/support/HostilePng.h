#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/io/PngCodec.h"

// Broken PNG files cut and spliced from a good one the encoder made.
namespace HostilePng {
inline constexpr std::size_t kHead = 33;  // signature and header chunk

inline std::vector<uint8_t> Good(int w = 3, int h = 2) {
    Pixels p{w, h, std::vector<uint8_t>(std::size_t(w) * h * 4, 0x80)};
    return PngCodec::Encode(p).bytes;
}

inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
}

// A good signature and header, then `rest`.
inline std::vector<uint8_t> HeadThen(const std::vector<uint8_t>& rest) {
    std::vector<uint8_t> b = Good();
    b.resize(kHead);
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

// 49 bytes: an ancillary chunk that claims 1000 bytes, of which 8 follow.
inline std::vector<uint8_t> ChunkPastTheEnd() {
    std::vector<uint8_t> rest;
    Put32(rest, 1000);
    rest.insert(rest.end(), {'t', 'E', 'X', 't', 'T', 'i', 't', 'l', 'e', 0, 'a', 'b'});
    return HeadThen(rest);
}

// Offset of the first chunk of `type` (at its length field), or 0.
inline std::size_t Find(const std::vector<uint8_t>& png, const char* type) {
    for (std::size_t i = 8; i + 8 <= png.size();) {
        if (std::memcmp(&png[i + 4], type, 4) == 0) return i;
        i += 12 + ((std::size_t(png[i]) << 24) | (png[i + 1] << 16) | (png[i + 2] << 8) | png[i + 3]);
    }
    return 0;
}
}  // namespace HostilePng
