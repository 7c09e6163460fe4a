#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/draw/Sprite.h"

// One frame's drawing as plain data, recorded from the scene before any pixel is
// touched; every drawing backend reads it. The pictures it needs can then be made
// first, within a time budget, and a backend that keeps its pixels compares it with
// the list it drew before to redraw only where the frame differs.
class DrawList {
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
    };

    // `source` is a part of the sprite in fractions (x, y, w, h; y down); `destination`
    // is in screen pixels before rotating about its centre.
    void DrawSprite(const Sprite& sprite, Rect source, Rect destination, float rotation, Color tint, const Rect* clip);
    void FillRect(Rect destination, Color color, const Rect* clip);

    const std::vector<Command>& commands() const { return commands_; }
    // Rasterises the pictures still missing from command `from` on; false when `budgetMs`
    // ran out first, or a worker is still making one (0: no limit, and waits for workers).
    // Some art is made per call (a picture, or a part of a large one), so drawing always
    // advances.
    bool MakeArt(double budgetMs, size_t from = 0) const;
    // Disjoint rectangles (whole pixels) outside which this list draws exactly what
    // `before` drew: where commands appeared, went, changed places in the order, or
    // are marked in `redraw` (one flag for each of `before`'s commands, when given).
    std::vector<Rect> ChangedAreas(const DrawList& before, const std::vector<bool>* redraw = nullptr) const;
    // The last command that paints all of `area` opaque: nothing drawn before it shows there.
    std::optional<size_t> OpaqueCover(const Rect& area) const;

private:
    void Add(Command c);
    std::vector<Command> commands_;
};
