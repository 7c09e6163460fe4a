#pragma once
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

class Engine;
class Graphic;
struct ScreenBox;

// One thing to draw this frame, in drawing order.
struct DrawItem {
    Graphic* graphic;
    Rect clip;
    bool clipped;
};

// The drawing surface of the 1080×1920 canvas. Backends draw sprites and
// rectangles; walking the scene is shared here.
class Canvas {
public:
    virtual ~Canvas() = default;

    void DrawScene(const Engine& engine);
    // What is drawn, back to front: hierarchy order, then sorting order.
    static std::vector<DrawItem> Collect(const Engine& engine);
    // Changes whenever anything drawn would look different; 0 when something animates by itself.
    static uint64_t SceneSignature(const Engine& engine);

    virtual void Clear(Color color) = 0;
    // `source` is a part of the sprite in fractions (x, y, w, h; y down);
    // `destination` is in screen pixels before rotating about its centre.
    virtual void DrawSprite(const Sprite& sprite, Rect source, Rect destination, float rotation, Color tint,
                            const Rect* clip) = 0;
    virtual void FillRect(Rect destination, Color color, const Rect* clip) = 0;
    virtual void Present() {}
    // The pixels of the frame just drawn.
    virtual Bitmap ReadPixels() = 0;
};
