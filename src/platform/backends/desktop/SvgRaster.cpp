// SVG into pixels, on librsvg and cairo: several times faster than a scanline
// rasteriser for the large gradient fills of backdrops and the model.
#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

#include "platform/backends/desktop/RsvgLibrary.h"
#include "platform/draw/Raster.h"

namespace {
// Cairo keeps premultiplied, native-endian ARGB; pictures here are straight RGBA bytes.
void ToStraightRgba(Bitmap& b) {
    static const auto reciprocal = [] {
        std::array<uint32_t, 256> r{};
        for (uint32_t a = 1; a < 256; ++a) r[a] = (255u << 16) / a;
        return r;
    }();
    auto* px = reinterpret_cast<uint32_t*>(b.rgba.data());
    size_t n = static_cast<size_t>(b.width) * b.height;
    for (size_t i = 0; i < n; ++i) {
        uint32_t p = px[i], a = p >> 24;
        if (a == 0) {
            px[i] = 0;
            continue;
        }
        uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, bl = p & 0xff;
        if (a != 255) {
            uint32_t k = reciprocal[a];
            r = std::min(255u, (r * k + 0x8000) >> 16);
            g = std::min(255u, (g * k + 0x8000) >> 16);
            bl = std::min(255u, (bl * k + 0x8000) >> 16);
        }
        uint8_t* out = reinterpret_cast<uint8_t*>(px + i);
        out[0] = static_cast<uint8_t>(r), out[1] = static_cast<uint8_t>(g), out[2] = static_cast<uint8_t>(bl);
        out[3] = static_cast<uint8_t>(a);
    }
}

// Cairo promises safety across threads only for objects no two threads use at once,
// which holds here, but librsvg documents no promise for drawing on two threads, and
// their shared insides (pools, glyph caches) were caught racing under ThreadSanitizer.
// So one picture is drawn at a time, whichever thread asks (the scene-art worker or
// the main thread); the colour conversion after it runs in parallel.
std::mutex& LibraryLock() {
    static std::mutex lock;
    return lock;
}

// Draws into b (width × height, zeroed); false with the reason on failure.
bool Draw(const std::string& svgText, Bitmap& b, std::string* error) {
    const RsvgLibrary* rsvg = RsvgLibrary::Get();
    if (!rsvg) {
        if (error) *error = "the SVG library is missing";
        return false;
    }
    std::lock_guard<std::mutex> hold(LibraryLock());
    GError* gerror = nullptr;
    RsvgHandle* handle =
        rsvg->handleNewFromData(reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &gerror);
    auto fail = [&](const char* what) {
        if (error) *error = gerror ? gerror->message : what;
        if (gerror) rsvg->errorFree(gerror);
        if (handle) rsvg->objectUnref(handle);
        return false;
    };
    if (!handle) return fail("not an SVG document");

    cairo_surface_t* surface =
        rsvg->imageSurfaceCreateForData(b.rgba.data(), CAIRO_FORMAT_ARGB32, b.width, b.height, b.width * 4);
    cairo_t* cr = rsvg->create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(b.width), static_cast<double>(b.height)};
    bool drawn = rsvg->handleRenderDocument(handle, cr, &viewport, &gerror);
    cairo_status_t status = rsvg->status(cr);
    rsvg->destroy(cr);
    rsvg->surfaceFinish(surface);
    rsvg->surfaceDestroy(surface);
    if (!drawn) return fail("cannot draw the document");
    if (status != CAIRO_STATUS_SUCCESS) return fail(rsvg->statusToString(status));
    rsvg->objectUnref(handle);
    return true;
}
}  // namespace

namespace Raster {
std::optional<Bitmap> Svg(const std::string& svgText, int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "empty size";
        return std::nullopt;
    }
    Bitmap b{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    if (!Draw(svgText, b, error)) return std::nullopt;
    ToStraightRgba(b);
    return b;
}

std::unique_ptr<PictureJob> SvgInParts(std::string svgText, int width, int height) {
    // Its own copy of the text and a handle of its own: safe on a worker.
    return std::make_unique<WholePicture>([text = std::move(svgText), width,
                                           height](std::string* error) { return Svg(text, width, height, error); },
                                          true);
}
}  // namespace Raster
