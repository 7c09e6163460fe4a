// The browser's PNG coding on libpng alone: the game ships no raster picture of another
// format, and SDL_image (its own decoders, its SVG copy, its encoder) was download the
// first visit paid for.
#include <png.h>

#include <csetjmp>
#include <span>

#include "platform/PngCodec.h"
#include "platform/Raster.h"

namespace {
// libpng delivers the file in pieces; the io pointer is the result's byte vector, which grows in
// order.
void Append(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

void NoFlush(png_structp) {}

// An error handler must not return to libpng. The message is copied first, into the string that
// Encode owns, and the jump then lands in WriteRgba.
void KeepError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Frees both structs on every return from Encode. libpng skips null pointers here, so a failed
// creation needs no case of its own.
struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

// The rows come from the caller because a jump must not skip the destructor of a vector created
// after setjmp.
bool WriteRgba(png_structp png, png_infop info, const Pixels& pixels, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    // Four channels of 8 bits match Encode's stride: a row 100 pixels wide is 400 bytes.
    png_set_IHDR(png, info, png_uint_32(pixels.width), png_uint_32(pixels.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}
}  // namespace

namespace Raster {
std::optional<Bitmap> Decode(const std::string& bytes, std::string* error) {
    auto decoded = PngCodec::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!decoded.ok) {
        if (error) *error = decoded.error;
        return std::nullopt;
    }
    return std::move(decoded.pixels);
}
}  // namespace Raster

namespace PngCodec {
PngEncodeResult Encode(const Pixels& pixels) {
    PngEncodeResult result;
    // An empty message means the picture can be encoded; this comes before its sizes are cast and
    // used.
    result.error = Unencodable(pixels);
    if (!result.error.empty()) return result;
    const std::size_t stride = std::size_t(pixels.width) * 4;
    std::string error;
    PngWriter writer;
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, KeepError, IgnoreWarning);
    if (writer.png) writer.info = png_create_info_struct(writer.png);
    // Also catches a failed write struct, since info then stays null.
    if (!writer.info) {
        result.error = "out of memory";
        return result;
    }
    png_set_write_fn(writer.png, &result.bytes, Append, NoFlush);
    // libpng only reads from the rows, despite the non-const pointers it asks for.
    std::vector<png_bytep> rows(std::size_t(pixels.height));
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = const_cast<png_bytep>(pixels.rgba.data() + y * stride);
    if (!WriteRgba(writer.png, writer.info, pixels, rows)) {
        // An error midway leaves part of a file behind, which must not reach the caller.
        result.bytes.clear();
        result.error = "PNG encoding failed: " + (error.empty() ? std::string("unknown error") : error);
        return result;
    }
    result.ok = true;
    return result;
}
}  // namespace PngCodec
