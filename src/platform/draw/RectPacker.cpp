/*
 * Keeps two lists, the boxes handed out and the free rectangles, which may overlap one another.
 * Insert picks a free rectangle, puts the box in its top-left corner and has Cut take that area
 * out of every free rectangle it touches. Free drops the box and replays Cut for the remaining
 * ones over the full area.
 */
#include "platform/draw/RectPacker.h"

#include <algorithm>
#include <climits>

namespace {
bool Inside(const RectPacker::Box& a, const RectPacker::Box& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}
bool Overlap(const RectPacker::Box& a, const RectPacker::Box& b) {
    // Strict comparisons: boxes that only share an edge do not overlap, so Cut leaves such
    // neighbours whole.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

RectPacker::RectPacker(int width, int height) : width_(width), height_(height) {
    free_.push_back({0, 0, width, height});
}

std::optional<RectPacker::Box> RectPacker::Insert(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    const Box* best = nullptr;
    int bestShort = INT_MAX, bestLong = INT_MAX;
    for (const Box& f : free_) {
        if (f.w < w || f.h < h) continue;
        int a = f.w - w, b = f.h - h, shortSide = std::min(a, b), longSide = std::max(a, b);
        // For 40 × 20, a free 50 × 60 leaves 10 and 40, a free 45 × 100 leaves 5 and 80: the
        // second wins on 5.
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong))
            best = &f, bestShort = shortSide, bestLong = longSide;
    }
    if (!best) return std::nullopt;
    // Copied before Cut, which rebuilds free_ and leaves `best` dangling.
    Box placed{best->x, best->y, w, h};
    Cut(placed);
    used_.push_back(placed);
    return placed;
}

void RectPacker::Free(const Box& box) {
    // Matched on position and size; a box not currently placed changes nothing.
    auto it = std::find(used_.begin(), used_.end(), box);
    if (it == used_.end()) return;
    used_.erase(it);
    // The free space again from what is still placed: exact, and cheap at the tens of places a page holds.
    free_ = {{0, 0, width_, height_}};
    for (const Box& u : used_) Cut(u);
}

long RectPacker::Used() const {
    long area = 0;
    for (const Box& u : used_) area += static_cast<long>(u.w) * u.h;
    return area;
}

void RectPacker::Cut(const Box& placed) {
    // Each free rectangle the placed one cuts leaves up to four maximal pieces around it.
    std::vector<Box> next;
    next.reserve(free_.size() + 4);
    for (const Box& f : free_) {
        if (!Overlap(f, placed)) {
            next.push_back(f);
            continue;
        }
        int right = placed.x + placed.w, bottom = placed.y + placed.h;
        // Side pieces keep the full height, upper and lower ones the full width, so they overlap
        // at corners: 10 × 10 cut from the corner of 100 × 50 leaves 90 × 50 and 100 × 40.
        if (placed.x > f.x) next.push_back({f.x, f.y, placed.x - f.x, f.h});
        if (right < f.x + f.w) next.push_back({right, f.y, f.x + f.w - right, f.h});
        if (placed.y > f.y) next.push_back({f.x, f.y, f.w, placed.y - f.y});
        if (bottom < f.y + f.h) next.push_back({f.x, bottom, f.w, f.y + f.h - bottom});
    }
    // Pieces inside others add nothing.
    free_.clear();
    for (size_t i = 0; i < next.size(); ++i) {
        bool contained = false;
        // Of equal pieces the first stays; without `j < i` each would drop the other and the space
        // would be lost.
        for (size_t j = 0; j < next.size() && !contained; ++j)
            contained = j != i && Inside(next[i], next[j]) && (!(next[i] == next[j]) || j < i);
        if (!contained) free_.push_back(next[i]);
    }
}
