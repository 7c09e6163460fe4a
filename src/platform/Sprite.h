#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <cstdint>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Math.h"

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

    Sprite(std::string name, float width, float height, Rasterizer rasterizer, float rasterScale = 1);
    static std::shared_ptr<Sprite> FromBitmap(std::string name, Bitmap bitmap);
    static std::shared_ptr<Sprite> Solid(std::string name, float width, float height, Color color, float cornerRadius = 0);

    const std::string& name() const { return name_; }
    // Unique for the process, so drawing backends can key their copies by it.
    uint64_t serial() const { return serial_; }
    float width() const { return width_; }
    float height() const { return height_; }
    std::optional<SpriteFrame> frame;

    // Pixels at the sprite's logical size times its raster scale; empty if the source is bad.
    const Bitmap& pixels() const;
    bool rasterized() const { return rasterized_; }
    // The part with any visible pixel, as fractions of the sprite (x, y, w, h; y down).
    Rect visibleBounds() const;
    // Bumped when the pixels change, so drawing backends refresh their copy.
    int version() const { return version_; }
    void ReplacePixels(Bitmap bitmap);

private:
    std::string name_;
    uint64_t serial_;
    float width_, height_;
    Rasterizer rasterizer_;
    float rasterScale_;
    mutable Bitmap pixels_;
    mutable bool rasterized_ = false;
    mutable std::optional<Rect> bounds_;
    int version_ = 0;
};

using SpritePtr = std::shared_ptr<Sprite>;
