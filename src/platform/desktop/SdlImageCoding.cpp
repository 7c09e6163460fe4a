// The desktop's SDL_image for what the browser does on libpng alone: raster files of any
// format it knows, and PNG encoding (the browser build leaves SDL_image out to stay small).
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "platform/PngCodec.h"
#include "platform/Raster.h"
#include "platform/sdl/SurfaceBitmap.h"

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL stream that appends to a growing byte vector (SDL's memory streams are fixed-size).
struct VectorStream {
    std::vector<uint8_t>* out;
    std::size_t position = 0;
};

Sint64 StreamSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<VectorStream*>(rw->hidden.unknown.data1)->out->size());
}

Sint64 StreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(s->position) : Sint64(s->out->size());
    Sint64 target = base + offset;
    if (target < 0) return SDL_SetError("seek before the start");
    s->position = static_cast<std::size_t>(target);
    return target;
}

size_t StreamRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t StreamWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
    const std::size_t n = size * count;
    if (s->position + n > s->out->size()) s->out->resize(s->position + n);
    std::memcpy(s->out->data() + s->position, data, n);
    s->position += n;
    return count;
}

int StreamClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

namespace Raster {
std::optional<Bitmap> Decode(const std::string& bytes, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    return BitmapFromSurface(s);
}
}  // namespace Raster

namespace PngCodec {
PngEncodeResult Encode(const Pixels& pixels) {
    PngEncodeResult result;
    result.error = Unencodable(pixels);
    if (!result.error.empty()) return result;
    // SDL only reads from the pixels here, despite the non-const pointer it asks for.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                                          pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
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
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) {
        result.bytes.clear();
        result.error = std::string("PNG encoding failed: ") + IMG_GetError();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace PngCodec
