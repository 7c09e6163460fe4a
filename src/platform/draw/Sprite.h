#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/Math.h"
#include "platform/draw/PictureJob.h"

// Where a layer sits inside a shared frame (paper-doll layers share the model's
// frame, so any combination stacks). Units are the frame's own.
struct SpriteFrame {
    float frameWidth = 0, frameHeight = 0;
    float x = 0, y = 0;  // top-left of the sprite inside the frame, y down
};

// A picture with a logical size in canvas units. Its pixels are made on first
// use (SVG is rasterised once, at the size it is shown) and kept with it.
class Sprite {
public:
    using Rasterizer = std::function<std::optional<Bitmap>(int width, int height)>;
    using Job = std::function<std::unique_ptr<PictureJob>(int width, int height)>;

    Sprite(std::string name, float width, float height, Rasterizer rasterizer, float rasterScale = 1);
    // Its pictures still queued for a worker are dropped: nobody will draw them.
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    // A picture whose pixels may be made over several frames (see MakeSome).
    static std::shared_ptr<Sprite> InParts(std::string name, float width, float height, Job start,
                                           float rasterScale = 1);
    static std::shared_ptr<Sprite> FromBitmap(std::string name, Bitmap bitmap);
    static std::shared_ptr<Sprite> Solid(std::string name, float width, float height, Color color,
                                         float cornerRadius = 0);

    const std::string& name() const { return name_; }
    // Unique for the process, so drawing backends can key their copies by it.
    uint64_t serial() const { return serial_; }
    float width() const { return width_; }
    float height() const { return height_; }
    std::optional<SpriteFrame> frame;

    // Pixels at the sprite's logical size times its raster scale; empty if the source is bad.
    const Bitmap& pixels() const { return pixels(0); }
    bool rasterized() const { return rasterized(0); }

    // A picture drawn at under half its size is rasterised again smaller rather than
    // shrunk: cheaper, sharper, and a thumbnail never makes the full-size pixels.
    // Level k is 1/2^k of the full size.
    static constexpr int kLevels = 4;
    // For a part `sourceWidth` wide (a fraction of the sprite) drawn `drawnWidth` pixels wide.
    int LevelFor(float sourceWidth, float drawnWidth) const;
    const Bitmap& pixels(int level) const;
    bool rasterized(int level) const { return rasterized_[Kept(level)]; }
    // Works on a size's pixels for about `ms` (0: to the end), always some: true once they are made.
    // A size a worker is making is taken once done, and is not waited for unless `ms` is 0.
    bool MakeSome(int level, double ms) const;
    // Starts making a size's pixels on a worker, for a picture that may be made off the main
    // thread; false when it is made or under way already, or must be made here.
    bool StartMaking(int level) const;
    // Whether a worker is making a size now (a frame need not spend its own time on it).
    bool MakingElsewhere(int level) const;
    // Whether a large size not begun should wait a frame: a worker is making another large
    // picture (one a scene just left may still be under way), and two at once would raise
    // the memory's peak by a backdrop's worth. Queued for a worker, it waits its turn there.
    bool WaitsForRoom(int level) const;
    // The full-size pixel width, known before rasterising.
    int PixelWidth() const;
    // The part with any visible pixel, as fractions of the sprite (x, y, w, h; y down).
    Rect visibleBounds() const { return visibleBounds(false); }
    // The same for the left half only: one of a pair drawn at both sides of the frame.
    Rect visibleBounds(bool leftHalf) const;
    // The size visibleBounds would make to measure from; none once they are known.
    std::optional<int> BoundsLevel(bool leftHalf) const;
    // Where a size's pixels draw anything at all (in its pixels, ends exclusive; empty when
    // x1 <= x0), and whether every pixel is opaque. Drawing uses it to redraw tightly and to
    // skip what an opaque picture hides. None until that size is made.
    struct Coverage {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool opaque = false;
        int width = 0, height = 0;  // of the size's pixels, known while they are let go
        // Squares of kCell pixels, row by row: whether any pixel within one of the square
        // (the reach of smooth scaling) is visible. A graphics card then fills only those.
        static constexpr int kCell = 32;
        int cellsAcross = 0;
        std::vector<bool> cells;
        bool CellDrawn(int cx, int cy) const { return cells[static_cast<size_t>(cy) * cellsAcross + cx]; }
    };
    const Coverage* coverage(int level) const;
    // Lets a size's pixels go once a graphics card holds them; they are made again if
    // asked for. Given or replaced pixels cannot be made again and stay.
    void ReleasePixels(int level) const;
    // Whether a size's pixels are there now, without making them.
    bool HasPixels(int level) const { return rasterized(level) && !released_[Kept(level)]; }
    // Time the main thread has spent on pictures (making them, or waiting for a worker's when
    // it must), so a frame's art can be told from its drawing. Workers' time is not in it.
    static double RasterSeconds();
    // Bumped when the pixels change, so drawing backends refresh their copy.
    int version() const { return version_; }
    void ReplacePixels(Bitmap bitmap);

private:
    std::string name_;
    uint64_t serial_;
    float width_, height_;
    Job start_;
    float rasterScale_;
    static int Clamp(int level) { return level < 0 ? 0 : level >= kLevels ? kLevels - 1 : level; }
    // The level actually kept for a request: replaced or given pixels come in one size.
    int Kept(int level) const { return !start_ || version_ > 0 ? 0 : Clamp(level); }
    void Measure(int level) const;
    std::pair<int, int> PixelSize(int level) const;
    std::unique_ptr<PictureJob> Start(int level) const;
    static Coverage CoverageOf(const Bitmap& b);
    struct Task;  // a size made on a worker

    mutable Bitmap levels_[kLevels];
    mutable std::unique_ptr<PictureJob> jobs_[kLevels];  // sizes under way
    mutable std::shared_ptr<Task> tasks_[kLevels];       // sizes under way on a worker
    mutable bool rasterized_[kLevels] = {};
    mutable bool released_[kLevels] = {};
    mutable Coverage coverage_[kLevels];
    mutable std::optional<Rect> bounds_[2];  // whole, left half
    int version_ = 0;
};

using SpritePtr = std::shared_ptr<Sprite>;
