#pragma once
#include <optional>

#include "platform/core/Bitmap.h"
#include "platform/core/Math.h"
#include "platform/draw/DrawList.h"

// A drawing backend for the screen (see Screen.h): it paints a frame's draw list. Making
// the list's art within the per-frame allowance is shared here; how the pixels are
// painted (and any shortcut a backend takes) is the backend's own.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Paints the frame `list` describes on `background`; false when its pictures were not
    // all ready within the per-frame allowance, so the picture before it stays up one frame more.
    bool Draw(DrawList list, Color background = Color(0, 0, 0, 1));
    // How long one frame may spend rasterising pictures (0: as long as it takes, as a
    // screenshot must). A window sets one, so a burst of new art never stalls it: about
    // what a 60 Hz frame leaves after its update and draw.
    void LimitArtPerFrame(double ms) { artBudgetMs_ = ms; }
    static constexpr double kInteractiveArtMs = 8;
    // Before a window's first picture nothing is on screen to keep moving: only the page must go on
    // answering, so a frame may take more (a task still well under 50 ms).
    static constexpr double kFirstPictureArtMs = 30;
    // The pixels of the frame just painted.
    virtual Bitmap ReadPixels() = 0;
    // The graphics device lost what it held (a phone's context reset): whatever a backend
    // kept there is made again as the next frames need it.
    virtual void DeviceLost() {}
    // The system is short of memory: whatever can be made again later goes now.
    virtual void ReleaseCaches() {}

protected:
    // The list with its art made; `screenCover`: its last command painting the whole
    // screen opaque, if any, before which nothing shows (and no art was made).
    virtual void Paint(DrawList& list, std::optional<size_t> screenCover, Color background) = 0;
    // A frame that must come out whole (a screenshot) allows no shortcuts at all.
    bool Interactive() const { return artBudgetMs_ > 0; }

private:
    double artBudgetMs_ = 0;
};
