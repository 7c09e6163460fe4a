#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Canvas.h"

// One frame's drawing, recorded before any pixel is touched. The pictures it needs
// can then be rasterised first, within a time budget, and a canvas that keeps its
// pixels redraws only where the frame differs from the one drawn before it.
class DrawList : public Canvas {
public:
    struct Command {
        const Sprite* sprite;  // none: a filled rectangle
        int level;             // which of the sprite's sizes is drawn
        Rect source, destination;
        float rotation;
        Color color;
        bool clipped;
        Rect clip;
        uint64_t key;  // everything that decides the pixels it draws
        Rect bounds;   // whole pixels it may touch
        bool rough;    // drawn the quick way: to be drawn again next frame
    };

    void Clear(Color) override {}
    void DrawSprite(const Sprite& sprite, Rect source, Rect destination, float rotation, Color tint,
                    const Rect* clip) override;
    void FillRect(Rect destination, Color color, const Rect* clip) override;
    Bitmap ReadPixels() override { return {}; }

    const std::vector<Command>& commands() const { return commands_; }
    // Rasterises the pictures still missing from command `from` on; false when `budgetMs`
    // ran out first (0: no limit). Some art is made per call (a picture, or a part of a
    // large one), so drawing always advances.
    bool MakeArt(double budgetMs, size_t from = 0) const;
    // Disjoint rectangles (whole pixels) outside which this list draws exactly what
    // `before` drew: where commands appeared, went, changed places in the order, or
    // were drawn roughly last time.
    std::vector<Rect> ChangedAreas(const DrawList& before) const;
    // The last command that paints all of `area` opaque: nothing drawn before it shows there.
    std::optional<size_t> OpaqueCover(const Rect& area) const;
    bool AnyRough() const;
    // Draws the commands from `from` on `target`; within `area` only, when one is given.
    void Replay(Canvas& target, const Rect* area, size_t from = 0);

private:
    void Add(Command c);
    std::vector<Command> commands_;
};
