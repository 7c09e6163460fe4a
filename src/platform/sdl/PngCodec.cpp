/*
 * Converts between tightly packed RGBA pixels, four bytes each, and PNG bytes through SDL_image.
 * Encode checks the sizes, wraps the pixels in a surface and writes through an SDL stream that
 * grows the result's vector. Decode first has ReadSize check the header, so a picture over the
 * limit is refused before it is decompressed, then copies the converted surface out row by row.
 * Failures are reported as text in `error`, and `ok` is set to true only once the work is done.
 */
#include "platform/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kHeaderBytes = 33;  // signature, IHDR length, type, 13 data bytes, CRC

// PNG stores integers highest byte first; shifting gives the same value on any host and needs no
// alignment. Bytes 0, 0, 1, 44 give 256 + 44 = 300.
uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL stream that appends to a growing byte vector (SDL's memory streams are fixed-size).
struct VectorStream {
    // Borrowed, not owned: the vector must outlive the stream.
    std::vector<uint8_t>* out;
    std::size_t position = 0;
};

Sint64 StreamSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<VectorStream*>(rw->hidden.unknown.data1)->out->size());
}

// Seeking past the end is allowed; the next write grows the vector and the gap is filled with
// zeros. With 100 bytes, an offset of -4 from the end lands on 96. SDL_SetError returns -1, which
// is how a seek reports failure.
Sint64 StreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(s->position) : Sint64(s->out->size());
    Sint64 target = base + offset;
    if (target < 0) return SDL_SetError("seek before the start");
    s->position = static_cast<std::size_t>(target);
    return target;
}

size_t StreamRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

// Overwrites in place after a seek back and grows only for what passes the end: 20 bytes at
// position 90 of 100 resize it to 110. The data pointer is taken after the resize, which may move
// the storage. SDL expects the number of objects back, not bytes.
size_t StreamWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
    const std::size_t n = size * count;
    if (s->position + n > s->out->size()) s->out->resize(s->position + n);
    std::memcpy(s->out->data() + s->position, data, n);
    s->position += n;
    return count;
}

// Frees only SDL's handle; the VectorStream lives on Encode's stack and the bytes belong to its
// result.
int StreamClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}
}  // namespace

namespace PngCodec {
PngEncodeResult Encode(const Pixels& pixels) {
    PngEncodeResult result;
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.width > kMaxSide || pixels.height > kMaxSide) {
        result.error = "cannot encode a picture of " + std::to_string(pixels.width) + "x" +
                       std::to_string(pixels.height) + " pixels";
        return result;
    }
    // Widened before multiplying, so the product is not computed in int. SDL trusts the width,
    // height and pitch it is given, so a shorter vector would be read past its end.
    const std::size_t expected = std::size_t(pixels.width) * std::size_t(pixels.height) * 4;
    if (pixels.rgba.size() != expected) {
        result.error = "pixel data does not match the picture size";
        return result;
    }
    // SDL only reads from the pixels here, despite the non-const pointer it asks for.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                                          pixels.height, 32, pixels.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        result.error = std::string("cannot wrap the pixels: ") + SDL_GetError();
        return result;
    }
    VectorStream stream{&result.bytes};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        result.error = "out of memory";
        return result;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = StreamSize;
    rw->seek = StreamSeek;
    rw->read = StreamRead;
    rw->write = StreamWrite;
    rw->close = StreamClose;
    rw->hidden.unknown.data1 = &stream;
    // The final 1 makes SDL_image close the stream, which runs StreamClose, so rw must not be used
    // or closed afterwards.
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) {
        result.bytes.clear();
        result.error = std::string("PNG encoding failed: ") + IMG_GetError();
        return result;
    }
    result.ok = true;
    return result;
}

PngSize ReadSize(std::span<const uint8_t> png) {
    PngSize size;
    if (png.size() < kHeaderBytes || std::memcmp(png.data(), kSignature, sizeof kSignature) != 0) {
        size.error = "not a PNG picture";
        return size;
    }
    // From here the length is at 0, the type at 4, the width at 8 and the height at 12, all within
    // the 33 bytes checked above.
    const uint8_t* ihdr = png.data() + 8;
    if (BigEndian32(ihdr) != 13 || std::memcmp(ihdr + 4, "IHDR", 4) != 0) {
        size.error = "PNG picture without a header chunk";
        return size;
    }
    const uint32_t w = BigEndian32(ihdr + 8);
    const uint32_t h = BigEndian32(ihdr + 12);
    // Compared unsigned: a side of 2^31 or more would turn negative as an int and slip under the
    // limit. After this the casts to int fit.
    if (w == 0 || h == 0 || w > uint32_t(kMaxSide) || h > uint32_t(kMaxSide)) {
        size.error = "PNG picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is refused";
        return size;
    }
    size.ok = true;
    size.width = int(w);
    size.height = int(h);
    return size;
}

PngDecodeResult Decode(std::span<const uint8_t> png, std::int64_t maxPixels) {
    PngDecodeResult result;
    const PngSize size = ReadSize(png);
    if (!size.ok) {
        result.error = size.error;
        return result;
    }
    // Multiplied in 64 bits, as two int sides can overflow 32. A picture of exactly maxPixels
    // passes.
    if (std::int64_t(size.width) * size.height > maxPixels) {
        result.error = "PNG picture of " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                       " pixels exceeds the limit of " + std::to_string(maxPixels) + " pixels";
        return result;
    }
    // SDL takes the length as an int, so longer input is cut to the largest int instead of
    // becoming a negative length.
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), int(std::min<std::size_t>(png.size(), SDL_MAX_SINT32)));
    if (!rw) {
        result.error = std::string("cannot read the PNG data: ") + SDL_GetError();
        return result;
    }
    SurfacePtr loaded(IMG_LoadPNG_RW(rw));
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here, before the result is checked,
    // on success and failure alike.
    SDL_RWclose(rw);
    if (!loaded) {
        result.error = std::string("PNG decoding failed: ") + IMG_GetError();
        return result;
    }
    // The pixel limit was checked against the header's size, so it holds only if the decoded
    // picture has that size.
    if (loaded->w != size.width || loaded->h != size.height) {
        result.error = "PNG picture decoded to a different size than its header";
        return result;
    }
    // A PNG may decode to a palette or to pixels without alpha; RGBA32 fixes the byte order in
    // memory as R, G, B, A on any host.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        result.error = std::string("PNG conversion failed: ") + SDL_GetError();
        return result;
    }
    Pixels& out = result.pixels;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    const std::size_t row = std::size_t(out.width) * 4;
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    // Copied by rows because SDL may pad them: pitch can exceed width * 4, while the output has no
    // gaps.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + y * row, static_cast<const uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                    row);
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    result.ok = true;
    return result;
}
}  // namespace PngCodec
