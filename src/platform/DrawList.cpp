/*
 * Records drawing calls as commands, each with a hash key and pixel bounds, and plays them onto a
 * real canvas later. Add drops commands that touch no pixel, so the other methods see only visible
 * ones. MakeArt rasterises missing pictures ahead of Replay. ChangedAreas matches keys against an
 * earlier list and returns the rectangles to redraw, which Replay can take one at a time. Replay
 * also notes rough draws in its commands, so the list given as `before` must be the one that was
 * replayed.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_map>

#include "platform/Hash.h"

namespace {
using Hash::Bits;
using Hash::Mix;

// The whole pixels a rectangle turned about its centre may touch, with a pixel to
// spare for the rounding of each backend.
Rect PixelBounds(Rect r, float rotation) {
    // A turned box grows around the same centre: 100 by 20 at (0, 0) turned 90 degrees becomes 20
    // by 100 at (40, -40).
    if (rotation != 0) {
        float a = rotation * 3.14159265f / 180, c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
        float w = r.w * c + r.h * s, h = r.w * s + r.h * c;
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    float x0 = std::floor(r.x) - 1, y0 = std::floor(r.y) - 1;
    float x1 = std::ceil(r.x + r.w) + 1, y1 = std::ceil(r.y + r.h) + 1;
    return Rect{x0, y0, x1 - x0, y1 - y0}.Intersect({0, 0, kCanvasWidth, kCanvasHeight});
}

Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Gaps are compared strictly: with a margin of 24, boxes 20 pixels apart are near and boxes
// exactly 24 apart are not.
bool Near(const Rect& a, const Rect& b, float margin) {
    return a.x - margin < b.x + b.w && b.x - margin < a.x + a.w && a.y - margin < b.y + b.h && b.y - margin < a.y + a.h;
}

// Past this many separate areas, or this share of the screen, one whole redraw is cheaper.
constexpr size_t kMaxAreas = 6;
constexpr float kWholeScreenShare = 0.6f;
constexpr float kMergeMargin = 24;
}  // namespace

void DrawList::Add(Command c) {
    // The sprite's version is hashed beside its serial, so a new version counts as a changed
    // command even at the same place. Anything new that affects the drawn pixels must join this
    // hash, or ChangedAreas will leave old pixels standing.
    uint64_t h = Mix(c.sprite ? c.sprite->serial() : 0, c.sprite ? static_cast<uint64_t>(c.sprite->version()) : 0);
    h = Mix(h, static_cast<uint64_t>(c.level));
    for (float f : {c.source.x, c.source.y, c.source.w, c.source.h, c.destination.x, c.destination.y, c.destination.w,
                    c.destination.h, c.rotation, c.color.r, c.color.g, c.color.b, c.color.a})
        h = Mix(h, Bits(f));
    if (c.clipped)
        for (float f : {c.clip.x, c.clip.y, c.clip.w, c.clip.h}) h = Mix(h, Bits(f));
    c.key = h;
    c.bounds = PixelBounds(c.destination, c.rotation);
    if (c.clipped) c.bounds = c.bounds.Intersect(PixelBounds(c.clip, 0));
    if (c.bounds.w <= 0 || c.bounds.h <= 0) return;  // off screen or clipped away
    commands_.push_back(c);
}

void DrawList::DrawSprite(const Sprite& sprite, Rect source, Rect destination, float rotation, Color tint,
                          const Rect* clip) {
    // The key, bounds and rough flag are placeholders here; Add works out the first two. The
    // sprite is kept by address and must outlive the list's use.
    Add({&sprite, sprite.LevelFor(source.w, destination.w), source, destination, rotation, tint, clip != nullptr,
         clip ? *clip : Rect{}, 0, {}, false});
}

void DrawList::FillRect(Rect destination, Color color, const Rect* clip) {
    Add({nullptr, 0, {}, destination, 0, color, clip != nullptr, clip ? *clip : Rect{}, 0, {}, false});
}

bool DrawList::MakeArt(double budgetMs) const {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    bool madeOne = false;
    for (const Command& c : commands_) {
        if (!c.sprite || c.sprite->rasterized(c.level)) continue;
        // The clock is checked only once a picture has been made, so each call makes progress and
        // may overrun. With a budget of 4 ms and pictures of 3 ms, two are made and the third
        // waits.
        if (budgetMs > 0 && madeOne &&
            std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= budgetMs)
            return false;
        c.sprite->pixels(c.level);
        madeOne = true;
    }
    return true;
}

std::vector<Rect> DrawList::ChangedAreas(const DrawList& before) const {
    std::vector<Rect> changed;
    // Match each command to the same one drawn before (duplicates in their order).
    std::unordered_map<uint64_t, std::vector<size_t>> earlier;
    // Filled from the last command to the first, so back() gives the earliest unused index: a key
    // at 2 and 5 is stored as {5, 2} and matched as 2, then 5.
    for (size_t i = before.commands_.size(); i-- > 0;) earlier[before.commands_[i].key].push_back(i);
    std::vector<bool> kept(before.commands_.size(), false);
    size_t latest = 0;
    bool any = false;
    for (const Command& c : commands_) {
        auto it = earlier.find(c.key);
        if (it == earlier.end() || it->second.empty()) {
            changed.push_back(c.bounds);
            continue;
        }
        size_t i = it->second.back();
        it->second.pop_back();
        kept[i] = true;
        if (before.commands_[i].rough) changed.push_back(c.bounds);
        // Drawn before something it used to follow: where they overlap the order changed.
        if (any && i < latest) changed.push_back(c.bounds);
        // The highest earlier index matched so far. If A, B becomes B, A, B sets it to 1 and A, at
        // index 0, is marked; A's bounds contain any overlap with B.
        latest = any ? std::max(latest, i) : i;
        any = true;
    }
    for (size_t i = 0; i < before.commands_.size(); ++i)
        if (!kept[i]) changed.push_back(before.commands_[i].bounds);

    const Rect whole{0, 0, kCanvasWidth, kCanvasHeight};
    float area = 0;
    for (const Rect& r : changed) area += r.w * r.h;
    // Overlaps are counted twice in this sum, so it can only overstate the area. The limit of 64
    // also bounds the pairwise merging below.
    if (changed.size() > 64 || area > kWholeScreenShare * whole.w * whole.h) return {whole};

    // A few areas: those close together become one.
    for (bool merged = true; merged;) {
        // The search starts again after each merge, because the grown rectangle may now be near
        // one already passed over. Each merge removes an entry, so the loop ends, and the areas
        // left do not overlap.
        merged = false;
        for (size_t i = 0; i < changed.size() && !merged; ++i)
            for (size_t j = i + 1; j < changed.size() && !merged; ++j)
                if (Near(changed[i], changed[j], kMergeMargin)) {
                    changed[i] = Union(changed[i], changed[j]);
                    changed.erase(changed.begin() + static_cast<long>(j));
                    merged = true;
                }
    }
    area = 0;
    for (const Rect& r : changed) area += r.w * r.h;
    if (changed.size() > kMaxAreas || area > kWholeScreenShare * whole.w * whole.h) return {whole};
    return changed;
}

void DrawList::Replay(Canvas& target, const Rect* area) {
    for (Command& c : commands_) {
        if (area && !area->Overlaps(c.bounds)) continue;
        Rect clip = c.clipped ? c.clip : Rect{};
        if (area) clip = c.clipped ? clip.Intersect(*area) : *area;
        const Rect* limit = c.clipped || area ? &clip : nullptr;
        if (c.sprite) {
            target.DrawSprite(*c.sprite, c.source, c.destination, c.rotation, c.color, limit);
            // Read straight after the draw it describes. The flag stays set once any area was
            // drawn roughly, even if a later area was not.
            c.rough = c.rough || target.LastDrawRough();
        } else {
            target.FillRect(c.destination, c.color, limit);
        }
    }
}
