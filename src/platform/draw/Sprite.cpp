#include "platform/draw/Sprite.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <malloc.h>

#include "platform/core/Log.h"
#include "platform/core/WorkerPool.h"

namespace {
// Unique for the process, not the engine: drawing backends key their copies by it.
uint64_t nextSerial = 1;
// The process's running total, for benchmarks to tell art from drawing.
double rasterSeconds = 0;

// Pictures are large, short-lived blocks (a full-screen one is 8 MB). Kept out of the
// heap, each goes back to the system when its scene ends, instead of the heap growing
// as glibc raises its threshold after the first large free.
const bool bigBlocksMapped = [] {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    return true;
}();

// Bytes of large pictures a worker is making right now (a begun picture always ends).
std::atomic<size_t> largeInTheMaking{0};
// A quarter of a full-screen backdrop: a smaller picture never waits.
constexpr size_t kLargePicture = size_t{2} << 20;
}  // namespace

// Everything a worker makes, measured there too, so the main thread only takes it.
struct Sprite::Task : WorkerPool::Task {
    Task(std::unique_ptr<PictureJob> job, size_t bytes)
        : job(std::move(job)), large(bytes >= kLargePicture ? bytes : 0) {}
    void Work() override {
        largeInTheMaking += large;
        pixels = job->Take(&error);
        job.reset();
        coverage = CoverageOf(pixels ? *pixels : Bitmap{});
        largeInTheMaking -= large;
    }
    std::unique_ptr<PictureJob> job;
    std::optional<Bitmap> pixels;
    std::string error;
    Coverage coverage;
    size_t large;
};

namespace {
size_t PixelBytes(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }
}  // namespace

Sprite::Sprite(std::string name, float width, float height, Rasterizer rasterizer, float rasterScale)
    : name_(std::move(name)), serial_(nextSerial++), width_(width), height_(height), rasterScale_(rasterScale) {
    if (rasterizer)
        start_ = [rasterizer = std::move(rasterizer)](int w, int h) {
            return std::make_unique<WholePicture>([rasterizer, w, h](std::string*) { return rasterizer(w, h); });
        };
}

Sprite::~Sprite() {
    for (auto& task : tasks_)
        if (task) task->Drop();
}

SpritePtr Sprite::InParts(std::string name, float width, float height, Job start, float rasterScale) {
    auto sprite = std::make_shared<Sprite>(std::move(name), width, height, nullptr, rasterScale);
    sprite->start_ = std::move(start);
    return sprite;
}

SpritePtr Sprite::FromBitmap(std::string name, Bitmap bitmap) {
    float w = static_cast<float>(bitmap.width), h = static_cast<float>(bitmap.height);
    auto sprite = std::make_shared<Sprite>(std::move(name), w, h, nullptr);
    sprite->levels_[0] = std::move(bitmap);
    sprite->rasterized_[0] = true;
    sprite->Measure(0);
    return sprite;
}

SpritePtr Sprite::Solid(std::string name, float width, float height, Color color, float radius) {
    auto raster = [color, radius, width, height](int w, int h) -> std::optional<Bitmap> {
        Bitmap b{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
        float r = radius * w / std::max(1.0f, width);
        (void)height;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float cover = 1;
                if (r > 0) {
                    // Soft rounded corners: distance from the nearest corner circle.
                    float cx = std::clamp(x + 0.5f, r, w - r), cy = std::clamp(y + 0.5f, r, h - r);
                    float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                    // Off the corners one distance is zero and hypot is exactly the other: a
                    // full-screen panel was 2 ms of hypot calls on its first frame.
                    float d = dx == 0 ? std::fabs(dy) : dy == 0 ? std::fabs(dx) : std::hypot(dx, dy);
                    cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
                }
                uint8_t* p = &b.rgba[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = static_cast<uint8_t>(color.r * 255);
                p[1] = static_cast<uint8_t>(color.g * 255);
                p[2] = static_cast<uint8_t>(color.b * 255);
                p[3] = static_cast<uint8_t>(color.a * cover * 255);
            }
        return b;
    };
    // Plain shapes are cheap: rasterise small and let drawing stretch them, unless rounded.
    float scale = radius > 0 ? 1.0f : std::min(1.0f, 8.0f / std::max(1.0f, std::max(width, height)));
    return std::make_shared<Sprite>(std::move(name), width, height, raster, scale);
}

int Sprite::PixelWidth() const { return std::max(1, static_cast<int>(std::lround(width_ * rasterScale_))); }

int Sprite::LevelFor(float sourceWidth, float drawnWidth) const {
    if (!start_ || version_ > 0) return 0;  // replaced pixels come in one size
    float drawScale = drawnWidth / std::max(1e-3f, sourceWidth * static_cast<float>(PixelWidth()));
    int level = 0;
    while (level + 1 < kLevels && drawScale > 0 && drawScale <= 0.5f / static_cast<float>(1 << level)) ++level;
    return level;
}

const Bitmap& Sprite::pixels(int level) const {
    level = Kept(level);
    // Pixels let go after an upload are made again for whoever asks (a software canvas).
    if (released_[level]) rasterized_[level] = released_[level] = false;
    if (!rasterized_[level]) MakeSome(level, 0);
    return levels_[level];
}

bool Sprite::MakeSome(int level, double ms) const {
    level = Kept(level);
    if (rasterized_[level]) return true;
    auto start = std::chrono::steady_clock::now();
    if (tasks_[level]) {
        Task& task = *tasks_[level];
        // Not begun yet: made here, as if never handed over.
        if (!task.DoneOrDoHere()) {
            if (ms > 0) return false;
            task.Finish();
        }
        if (task.pixels) levels_[level] = std::move(*task.pixels);
        else Log::Error("cannot draw picture " + name_ + (task.error.empty() ? "" : ": " + task.error));
        coverage_[level] = task.coverage;
        tasks_[level].reset();
        rasterized_[level] = true;
        rasterSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return true;
    }
    std::unique_ptr<PictureJob>& job = jobs_[level];
    if (!job && start_) job = Start(level);
    bool done = !job || job->Continue(ms);
    if (done && job) {
        std::string error;
        if (auto b = job->Take(&error)) levels_[level] = std::move(*b);
        else Log::Error("cannot draw picture " + name_ + (error.empty() ? "" : ": " + error));
        job.reset();
    }
    rasterSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!done) return false;
    rasterized_[level] = true;
    Measure(level);
    return true;
}

std::pair<int, int> Sprite::PixelSize(int level) const {
    float scale = rasterScale_ / static_cast<float>(1 << level);
    return {std::max(1, static_cast<int>(std::lround(width_ * scale))),
            std::max(1, static_cast<int>(std::lround(height_ * scale)))};
}

std::unique_ptr<PictureJob> Sprite::Start(int level) const {
    auto [w, h] = PixelSize(level);
    return start_(w, h);
}

bool Sprite::StartMaking(int level) const {
    level = Kept(level);
    if (!start_ || !WorkerPool::Available() || rasterized_[level] || jobs_[level] || tasks_[level]) return false;
    std::unique_ptr<PictureJob> job = Start(level);
    if (!job->AnyThread()) {
        jobs_[level] = std::move(job);  // begun all the same, for the main thread to go on with
        return false;
    }
    auto [w, h] = PixelSize(level);
    tasks_[level] = std::make_shared<Task>(std::move(job), PixelBytes(w, h));
    return WorkerPool::Run(tasks_[level]);
}

bool Sprite::WaitsForRoom(int level) const {
    level = Kept(level);
    if (rasterized_[level] || jobs_[level] || !start_ || largeInTheMaking == 0) return false;
    if (tasks_[level] && tasks_[level]->Begun()) return false;
    auto [w, h] = PixelSize(level);
    return PixelBytes(w, h) >= kLargePicture;
}

bool Sprite::MakingElsewhere(int level) const {
    const auto& task = tasks_[Kept(level)];
    return task && task->Running();
}

void Sprite::ReleasePixels(int level) const {
    level = Kept(level);
    if (!start_ || version_ > 0 || !rasterized_[level] || levels_[level].empty()) return;
    levels_[level] = {};
    released_[level] = true;
}

double Sprite::RasterSeconds() { return rasterSeconds; }

const Sprite::Coverage* Sprite::coverage(int level) const {
    level = Kept(level);
    return rasterized_[level] ? &coverage_[level] : nullptr;
}

void Sprite::Measure(int level) const { coverage_[level] = CoverageOf(levels_[level]); }

Sprite::Coverage Sprite::CoverageOf(const Bitmap& b) {
    Coverage c;
    c.width = b.width, c.height = b.height;
    c.x0 = b.width, c.y0 = b.height;
    c.opaque = !b.empty();
    constexpr int kCell = Coverage::kCell;
    c.cellsAcross = (b.width + kCell - 1) / kCell;
    c.cells.assign(static_cast<size_t>(c.cellsAcross) * ((b.height + kCell - 1) / kCell), false);
    auto mark = [&c](int cx, int cy) { c.cells[static_cast<size_t>(cy) * c.cellsAcross + cx] = true; };
    for (int y = 0; y < b.height; ++y) {
        const uint8_t* row = b.rgba.data() + static_cast<size_t>(y) * b.width * 4;
        int first = 0, last = b.width - 1;
        while (first < b.width && row[first * 4 + 3] == 0) ++first;
        if (first == b.width) {
            c.opaque = false;
            continue;
        }
        while (row[last * 4 + 3] == 0) --last;
        c.x0 = std::min(c.x0, first), c.x1 = std::max(c.x1, last + 1);
        c.y0 = std::min(c.y0, y), c.y1 = y + 1;
        for (int x = 0; x < b.width && c.opaque; ++x) c.opaque = row[x * 4 + 3] == 255;
        // A visible pixel marks the squares within a pixel of it: each square looks a pixel
        // past its sides, and the row marks the squares of the rows beside it too.
        int cy0 = std::max(0, y - 1) / kCell, cy1 = std::min(b.height - 1, y + 1) / kCell;
        for (int cx = std::max(0, first - 1) / kCell; cx <= std::min(b.width - 1, last + 1) / kCell; ++cx) {
            int end = std::min(last, cx * kCell + kCell);
            int x = std::max(first, cx * kCell - 1);
            while (x <= end && row[x * 4 + 3] == 0) ++x;
            if (x > end) continue;
            for (int cy = cy0; cy <= cy1; ++cy) mark(cx, cy);
        }
    }
    if (c.x1 <= c.x0) {
        c.x0 = c.y0 = c.x1 = c.y1 = 0;
        c.opaque = false;
    }
    return c;
}

std::optional<int> Sprite::BoundsLevel(bool leftHalf) const {
    if (bounds_[leftHalf ? 1 : 0]) return std::nullopt;
    // The finest pixels there are, else the quarter size thumbnails are drawn from
    // (or finer, for a small picture).
    int level = 0;
    while (level + 1 < kLevels && !rasterized_[level]) ++level;
    if (!rasterized_[level])
        for (level = 2; level > 0 && (PixelWidth() >> level) < 64; --level) {}
    return level;
}

Rect Sprite::visibleBounds(bool leftHalf) const {
    std::optional<Rect>& bounds = bounds_[leftHalf ? 1 : 0];
    if (bounds) return *bounds;
    int level = *BoundsLevel(leftHalf);
    // Pixels let go to a graphics card go again once measured.
    bool letGo = rasterized(level) && !HasPixels(level);
    bounds = [&b = pixels(level), leftHalf] {
        if (b.empty()) return Rect{0, 0, 1, 1};
        int x0 = b.width, y0 = b.height, x1 = -1, y1 = -1;
        int width = leftHalf ? b.width / 2 : b.width;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < width; ++x)
                if (b.rgba[(static_cast<size_t>(y) * b.width + x) * 4 + 3] > 8) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        if (x1 < 0) return Rect{0, 0, 1, 1};
        float W = static_cast<float>(b.width), H = static_cast<float>(b.height);
        return Rect{x0 / W, y0 / H, (x1 - x0 + 1) / W, (y1 - y0 + 1) / H};
    }();
    if (letGo) ReleasePixels(level);
    return *bounds;
}

void Sprite::ReplacePixels(Bitmap bitmap) {
    for (int level = 1; level < kLevels; ++level) levels_[level] = {}, rasterized_[level] = false, jobs_[level].reset();
    jobs_[0].reset();
    for (auto& task : tasks_) task.reset();
    for (bool& r : released_) r = false;
    levels_[0] = std::move(bitmap);
    rasterized_[0] = true;
    Measure(0);
    for (auto& b : bounds_) b.reset();
    ++version_;
}
