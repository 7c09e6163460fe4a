// SVG into pixels in the browser build, on the nanosvg headers deps.sh installs: no librsvg
// stack to build for the browser, and each picture is still drawn at the size it is
// shown, so close-ups stay sharp. nanosvg is several times slower than librsvg, so a
// large picture is drawn a band of rows at a time over several frames.
#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/draw/Raster.h"

#define NANOSVG_IMPLEMENTATION
#include <nanosvg/nanosvg.h>
#define NANOSVGRAST_IMPLEMENTATION
#include <nanosvg/nanosvgrast.h>

namespace {
class NanoSvgJob : public PictureJob {
public:
    NanoSvgJob(std::string svgText, int width, int height) : width_(width), height_(height) {
        if (width <= 0 || height <= 0) {
            error_ = "empty size";
            return;
        }
        image_ = nsvgParse(svgText.data(), "px", 96.0f);  // parsing writes into the text
        if (!image_ || image_->width <= 0 || image_->height <= 0) {
            error_ = "not an SVG document";
            return;
        }
        rasterizer_ = nsvgCreateRasterizer();
        if (!rasterizer_) {
            error_ = "out of memory";
            return;
        }
        // nanosvg keeps the aspect of the view box; the rest of the size stays clear.
        scale_ = std::min(width / image_->width, height / image_->height);
        // Room only: each band is appended as drawn, in order, so no row is cleared first for
        // nothing (clearing a full-screen picture was tens of milliseconds of a slow phone's frame).
        pixels_ = Bitmap{width, height, {}};
        pixels_.rgba.reserve(static_cast<size_t>(width) * height * 4);
    }
    ~NanoSvgJob() override { End(); }

    bool Continue(double ms) override {
        using Clock = std::chrono::steady_clock;
        auto start = Clock::now();
        while (rasterizer_ && next_ < height_) {
            double spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            int rows = height_ - next_;
            if (ms > 0) {
                if (spent > 0 && spent + kMinRows * msPerRow_ > ms) break;  // one band done at least
                if (msPerRow_ > 0) rows = std::clamp(static_cast<int>((ms - spent) / msPerRow_), kMinRows, rows);
                else rows = std::min(kFirstRows, rows);
            }
            auto bandStart = Clock::now();
            Band(next_, next_ + rows);
            double took = std::chrono::duration<double, std::milli>(Clock::now() - bandStart).count();
            msPerRow_ = took / rows;
            next_ += rows;
        }
        if (next_ >= height_) End();
        return !rasterizer_;
    }

    std::optional<Bitmap> Take(std::string* error) override {
        Continue(0);
        if (!error_.empty()) {
            if (error) *error = error_;
            return std::nullopt;
        }
        return std::move(pixels_);
    }

private:
    static constexpr int kFirstRows = 32, kMinRows = 8;

    // Rows [y0, y1): the same picture drawn into a buffer that many rows high, shifted up.
    // nanosvg fills a clear pixel's colour from its neighbours, with the second row as the
    // first it reads, so the buffer takes two rows more above and one below.
    void Band(int y0, int y1) {
        int from = std::max(0, y0 - 2), to = std::min(height_, y1 + 1);
        size_t stride = static_cast<size_t>(width_) * 4;
        band_.resize(stride * (to - from));
        nsvgRasterize(rasterizer_, image_, 0, static_cast<float>(-from), scale_, band_.data(), width_, to - from,
                      static_cast<int>(stride));
        pixels_.rgba.insert(pixels_.rgba.end(), band_.begin() + static_cast<ptrdiff_t>((y0 - from) * stride),
                            band_.begin() + static_cast<ptrdiff_t>((y1 - from) * stride));
    }

    void End() {
        if (rasterizer_) nsvgDeleteRasterizer(rasterizer_);
        if (image_) nsvgDelete(image_);
        rasterizer_ = nullptr, image_ = nullptr;
        band_ = {};
    }

    int width_, height_, next_ = 0;
    NSVGimage* image_ = nullptr;
    NSVGrasterizer* rasterizer_ = nullptr;
    float scale_ = 1;
    double msPerRow_ = 0;
    Bitmap pixels_;
    std::vector<unsigned char> band_;
    std::string error_;
};
}  // namespace

namespace Raster {
std::optional<Bitmap> Svg(const std::string& svgText, int width, int height, std::string* error) {
    NanoSvgJob job(svgText, width, height);
    return job.Take(error);
}

std::unique_ptr<PictureJob> SvgInParts(std::string svgText, int width, int height) {
    return std::make_unique<NanoSvgJob>(std::move(svgText), width, height);
}
}  // namespace Raster
