#include "platform/io/PngCodec.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <memory>

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kHeaderBytes = 33;  // signature, IHDR length, type, 13 data bytes, CRC

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Decoding untrusted bytes must end for every input. libpng only reads through
// ReadExactly, and a read past the end of the span is an error, never stale or
// repeated bytes; every chunk it reads costs it at least its 12 framing bytes of
// a finite span, and the rows it inflates are bounded by the pixel cap checked
// before. (SDL_image's reader ignores short reads: a chunk claiming more bytes
// than follow made libpng see the same chunk again for ever.)
struct PngInput {
    std::span<const uint8_t> bytes;
    std::size_t position = 0;
    std::string error;
};

void ReadExactly(png_structp png, png_bytep out, std::size_t n) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    if (n > in->bytes.size() - in->position) png_error(png, "the data ends inside a chunk");
    std::memcpy(out, in->bytes.data() + in->position, n);
    in->position += n;
}

// Keeps the first error and jumps back to the caller's setjmp (libpng's own
// handler would print it first).
void KeepError(png_structp png, png_const_charp message) {
    auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
    if (in->error.empty()) in->error = message;
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

// Between setjmp and the return only libpng runs, so a jump skips no destructor.
// Asks for 8-bit straight RGBA whatever the file holds, with no gamma change.
bool ReadHeaderAsRgba(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const int colour = png_get_color_type(png, info);
    png_set_strip_16(png);
    png_set_expand(png);  // palette to RGB, small greys to 8 bits, tRNS to alpha
    if (!(colour & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

// The encoder appends to a growing byte vector.
struct PngOutput {
    std::vector<uint8_t>* bytes = nullptr;
    std::string error;
};

void Append(png_structp png, png_bytep data, std::size_t n) {
    auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
    out->bytes->insert(out->bytes->end(), data, data + n);
}

void NoFlush(png_structp) {}

void KeepWriteError(png_structp png, png_const_charp message) {
    auto* out = static_cast<PngOutput*>(png_get_error_ptr(png));
    if (out->error.empty()) out->error = message;
    png_longjmp(png, 1);
}

struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngOutput output;
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

// zlib's level 3, matching runs only, with the row filters that suit gradients and flat
// fills: the judged look's picture took 4.7 ms at the default level with every filter tried,
// on the judgement's frame (already a contest's longest), and takes about 1.6 ms; its file is
// some 8 % larger, a flat picture's smaller, a whole-screen shot's about 45 % larger.
constexpr int kCompressionLevel = 3;
constexpr int kRowFilters = PNG_FILTER_SUB | PNG_FILTER_UP;

bool WriteRows(png_structp png, png_infop info, PngOutput* output, int width, int height, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, output, Append, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kCompressionLevel);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kRowFilters);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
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
    const std::size_t expected = std::size_t(pixels.width) * std::size_t(pixels.height) * 4;
    if (pixels.rgba.size() != expected) {
        result.error = "pixel data does not match the picture size";
        return result;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y)  // libpng only reads the rows it is given to write
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(pixels.rgba.data() + std::size_t(y) * std::size_t(pixels.width) * 4);
    PngWriter writer;
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writer.output, KeepWriteError, IgnoreWarning);
    writer.info = writer.png ? png_create_info_struct(writer.png) : nullptr;
    if (!writer.info) {
        result.error = "out of memory";
        return result;
    }
    writer.output.bytes = &result.bytes;
    if (!WriteRows(writer.png, writer.info, &writer.output, pixels.width, pixels.height, rows.data())) {
        result.bytes.clear();
        result.error = "PNG encoding failed: " + writer.output.error;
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
    const uint8_t* ihdr = png.data() + 8;
    if (BigEndian32(ihdr) != 13 || std::memcmp(ihdr + 4, "IHDR", 4) != 0) {
        size.error = "PNG picture without a header chunk";
        return size;
    }
    const uint32_t w = BigEndian32(ihdr + 8);
    const uint32_t h = BigEndian32(ihdr + 12);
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
    if (std::int64_t(size.width) * size.height > maxPixels) {
        result.error = "PNG picture of " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                       " pixels exceeds the limit of " + std::to_string(maxPixels) + " pixels";
        return result;
    }
    PngInput in;
    in.bytes = png;
    PngReader reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &in, KeepError, IgnoreWarning);
    if (reader.png) reader.info = png_create_info_struct(reader.png);
    if (!reader.info) {
        result.error = "out of memory";
        return result;
    }
    png_set_read_fn(reader.png, &in, ReadExactly);
    png_set_user_limits(reader.png, kMaxSide, kMaxSide);
    const auto failed = [&] {
        result.error = "PNG decoding failed: " + (in.error.empty() ? std::string("unknown error") : in.error);
        return result;
    };
    if (!ReadHeaderAsRgba(reader.png, reader.info)) return failed();
    if (int(png_get_image_width(reader.png, reader.info)) != size.width ||
        int(png_get_image_height(reader.png, reader.info)) != size.height ||
        png_get_rowbytes(reader.png, reader.info) != std::size_t(size.width) * 4) {
        result.error = "PNG picture decoded to a different size than its header";
        return result;
    }
    Pixels& out = result.pixels;
    out.rgba.resize(std::size_t(size.width) * size.height * 4);
    std::vector<png_bytep> rows(std::size_t(size.height));
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = out.rgba.data() + y * std::size_t(size.width) * 4;
    if (!ReadRows(reader.png, rows.data())) {
        out.rgba.clear();
        return failed();
    }
    out.width = size.width;
    out.height = size.height;
    result.ok = true;
    return result;
}
}  // namespace PngCodec
