#pragma once
#include <memory>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

class DrawList;
class Engine;
class GameObject;
class Graphic;
struct ScreenBox;

// One thing to draw this frame, in drawing order.
struct DrawItem {
    Graphic* graphic;
    Rect clip;
    bool clipped;
};

// Which part of the 1080×1920 screen lands where on a canvas, scaled alike both ways:
// the whole screen as it is, unless a picture is drawn smaller.
struct CanvasView {
    Rect area{0, 0, kCanvasWidth, kCanvasHeight};
    Rect into{0, 0, kCanvasWidth, kCanvasHeight};
};

// The drawing surface of the 1080×1920 canvas. Backends draw sprites and
// rectangles; walking the scene is shared here.
class Canvas {
public:
    Canvas();
    virtual ~Canvas();

    // Draws the frame; false when its pictures were not all ready within the
    // per-frame allowance, so the picture before it stays up one frame more.
    bool DrawScene(const Engine& engine);
    // Draws only `object` and what is under it (even while it is hidden itself) on
    // a plain background: a picture of one thing, such as the model. Drawn small, its
    // art is made at the size it is drawn, not the size the screen shows it.
    bool DrawObject(const GameObject& object, Color background, const CanvasView& view = {});
    // How long one frame may spend rasterising pictures (0: as long as it takes, as a
    // screenshot must). A window sets one, so a burst of new art never stalls it: about
    // what a 60 Hz frame leaves after its update and draw.
    void LimitArtPerFrame(double ms) { artBudgetMs_ = ms; }
    static constexpr double kInteractiveArtMs = 8;
    // What is drawn, back to front: hierarchy order, then sorting order.
    static std::vector<DrawItem> Collect(const Engine& engine);
    static std::vector<DrawItem> CollectUnder(const GameObject& object);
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
    // Whether the pixels of one frame are still there for the next, so only what changed need be drawn.
    virtual bool KeepsPixels() const { return false; }
    // Whether the last sprite drawn took a quick shortcut that the next frame should draw properly.
    virtual bool LastDrawRough() const { return false; }
    // Whether the last frame was drawn with no shortcut left to mend in the next.
    bool Settled() const;

protected:
    // A frame that must come out whole (a screenshot) allows no shortcuts at all.
    bool Interactive() const { return artBudgetMs_ > 0; }
    // Where the frame being presented differs from the one before (whole pixels).
    const std::vector<Rect>& drawnAreas() const { return drawnAreas_; }

private:
    bool Draw(const std::vector<DrawItem>& items, Color background, const CanvasView& view = {});
    double artBudgetMs_ = 0;
    std::vector<Rect> drawnAreas_;
    std::unique_ptr<DrawList> lastDrawn_;
};
