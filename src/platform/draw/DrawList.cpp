#include "platform/draw/DrawList.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_map>

#include "platform/core/Hash.h"
#include "platform/core/Screen.h"

namespace {
using Hash::Bits;
using Hash::Mix;

// The whole pixels a rectangle turned about its centre may touch, with a pixel to
// spare for the rounding of each backend.
Rect PixelBounds(Rect r, float rotation) {
    if (rotation != 0) {
        float a = rotation * 3.14159265f / 180, c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
        float w = r.w * c + r.h * s, h = r.w * s + r.h * c;
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    float x0 = std::floor(r.x) - 1, y0 = std::floor(r.y) - 1;
    float x1 = std::ceil(r.x + r.w) + 1, y1 = std::ceil(r.y + r.h) + 1;
    return Rect{x0, y0, x1 - x0, y1 - y0}.Intersect(Screen::Whole());
}

// The part of a destination a sprite's pixels can touch: its drawn pixels, with two
// source pixels to spare for the rounding of the source and the smoothing of a stretch.
Rect DrawnPart(const Sprite& sprite, int level, Rect source, Rect destination) {
    const Sprite::Coverage* c = sprite.coverage(level);
    if (!c || source.w <= 0 || source.h <= 0) return destination;
    if (c->x1 <= c->x0) return {};
    // The size from the coverage: the pixels themselves may have gone to a graphics card.
    float W = static_cast<float>(c->width), H = static_cast<float>(c->height);
    float x0 = std::max(source.x, (c->x0 - 2) / W), x1 = std::min(source.x + source.w, (c->x1 + 2) / W);
    float y0 = std::max(source.y, (c->y0 - 2) / H), y1 = std::min(source.y + source.h, (c->y1 + 2) / H);
    if (x1 <= x0 || y1 <= y0) return {};
    float sx = destination.w / source.w, sy = destination.h / source.h;
    return {destination.x + (x0 - source.x) * sx, destination.y + (y0 - source.y) * sy, (x1 - x0) * sx, (y1 - y0) * sy};
}

bool IsWhole(float v) { return v == std::floor(v); }

// Changed areas are gathered on a grid of tiles this size, then handed out as rows of
// runs, rows alike merged: disjoint, few, and no bigger than the changes by more than a tile.
constexpr int kTile = 32;
constexpr int kTilesAcross = (static_cast<int>(Screen::kMaxWidth) + kTile - 1) / kTile;
constexpr int kTilesDown = (static_cast<int>(Screen::kMaxHeight) + kTile - 1) / kTile;
// Past this many areas, or this share of the screen, one whole redraw is cheaper.
constexpr size_t kMaxAreas = 48;
constexpr float kWholeScreenShare = 0.85f;

// The tiles `changed` touches, as disjoint rectangles: each tile row's runs, a run
// carried down while the rows below repeat the same runs. `total`: their area.
std::vector<Rect> Tiled(const std::vector<Rect>& changed, float* total) {
    std::vector<bool> dirty(static_cast<size_t>(kTilesAcross) * kTilesDown, false);
    for (const Rect& r : changed) {
        if (r.w <= 0 || r.h <= 0) continue;
        int tx0 = std::max(0, static_cast<int>(r.x) / kTile), ty0 = std::max(0, static_cast<int>(r.y) / kTile);
        int tx1 = std::min(kTilesAcross, static_cast<int>(std::ceil((r.x + r.w) / kTile)));
        int ty1 = std::min(kTilesDown, static_cast<int>(std::ceil((r.y + r.h) / kTile)));
        for (int ty = ty0; ty < ty1; ++ty)
            for (int tx = tx0; tx < tx1; ++tx) dirty[ty * kTilesAcross + tx] = true;
    }
    const Rect whole = Screen::Whole();
    std::vector<Rect> areas;
    std::vector<std::pair<int, int>> runs, above;  // tile columns [first, end) of this row and the one above
    std::vector<size_t> aboveAreas;
    for (int ty = 0; ty < kTilesDown; ++ty) {
        runs.clear();
        for (int tx = 0; tx < kTilesAcross; ++tx) {
            if (!dirty[ty * kTilesAcross + tx]) continue;
            if (!runs.empty() && runs.back().second == tx) ++runs.back().second;
            else runs.push_back({tx, tx + 1});
        }
        float y0 = static_cast<float>(ty * kTile), y1 = std::min(whole.h, static_cast<float>((ty + 1) * kTile));
        if (runs != above) aboveAreas.clear();
        for (size_t i = 0; i < runs.size(); ++i) {
            float x0 = static_cast<float>(runs[i].first * kTile);
            float x1 = std::min(whole.w, static_cast<float>(runs[i].second * kTile));
            *total += (x1 - x0) * (y1 - y0);
            if (runs == above) {
                areas[aboveAreas[i]].h = y1 - areas[aboveAreas[i]].y;
            } else {
                aboveAreas.push_back(areas.size());
                areas.push_back({x0, y0, x1 - x0, y1 - y0});
            }
        }
        above = runs;
    }
    return areas;
}
}  // namespace

void DrawList::Add(Command c) {
    uint64_t h = Mix(c.sprite ? c.sprite->serial() : 0, c.sprite ? static_cast<uint64_t>(c.sprite->version()) : 0);
    h = Mix(h, static_cast<uint64_t>(c.level));
    for (float f : {c.source.x, c.source.y, c.source.w, c.source.h, c.destination.x, c.destination.y, c.destination.w,
                    c.destination.h, c.rotation, c.color.r, c.color.g, c.color.b, c.color.a})
        h = Mix(h, Bits(f));
    if (c.clipped)
        for (float f : {c.clip.x, c.clip.y, c.clip.w, c.clip.h}) h = Mix(h, Bits(f));
    c.key = h;
    bool tight = c.sprite && c.rotation == 0;
    c.bounds = PixelBounds(tight ? DrawnPart(*c.sprite, c.level, c.source, c.destination) : c.destination, c.rotation);
    if (c.clipped) c.bounds = c.bounds.Intersect(PixelBounds(c.clip, 0));
    if (c.bounds.w <= 0 || c.bounds.h <= 0) return;  // off screen or clipped away
    commands_.push_back(c);
}

void DrawList::DrawSprite(const Sprite& sprite, Rect source, Rect destination, float rotation, Color tint,
                          const Rect* clip) {
    Add({&sprite,
         sprite.LevelFor(source.w, destination.w),
         source,
         destination,
         rotation,
         tint,
         clip != nullptr,
         clip ? *clip : Rect{},
         0,
         {}});
}

void DrawList::FillRect(Rect destination, Color color, const Rect* clip) {
    Add({nullptr, 0, {}, destination, 0, color, clip != nullptr, clip ? *clip : Rect{}, 0, {}});
}

bool DrawList::MakeArt(double budgetMs, size_t from) const {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    bool madeSome = false, ready = true;
    for (size_t i = from; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (!c.sprite || c.sprite->rasterized(c.level)) continue;
        // A worker is on it: the frame waits for it, and its allowance goes to what only this thread makes;
        // a large picture waits too while a worker holds another.
        if (budgetMs > 0 && (c.sprite->MakingElsewhere(c.level) || c.sprite->WaitsForRoom(c.level))) {
            ready = false;
            continue;
        }
        double left = budgetMs - std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (budgetMs > 0 && madeSome && left <= 0) return false;
        // A large picture may take several frames, a part each.
        if (!c.sprite->MakeSome(c.level, budgetMs > 0 ? std::max(left, 0.1) : 0)) return false;
        madeSome = true;
    }
    return ready;
}

std::vector<Rect> DrawList::ChangedAreas(const DrawList& before, const std::vector<bool>* redraw) const {
    std::vector<Rect> changed;
    // Match each command to the same one drawn before (duplicates in their order).
    std::unordered_map<uint64_t, std::vector<size_t>> earlier;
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
        if (redraw && i < redraw->size() && (*redraw)[i]) changed.push_back(c.bounds);
        // Drawn before something it used to follow: where they overlap the order changed.
        if (any && i < latest) changed.push_back(c.bounds);
        latest = any ? std::max(latest, i) : i;
        any = true;
    }
    for (size_t i = 0; i < before.commands_.size(); ++i)
        if (!kept[i]) changed.push_back(before.commands_[i].bounds);

    const Rect whole = Screen::Whole();
    if (changed.size() > 256) return {whole};
    float total = 0;
    std::vector<Rect> areas = Tiled(changed, &total);
    if (areas.size() > kMaxAreas || total > kWholeScreenShare * whole.w * whole.h) return {whole};
    return areas;
}

std::optional<size_t> DrawList::OpaqueCover(const Rect& area) const {
    for (size_t i = commands_.size(); i-- > 0;) {
        const Command& c = commands_[i];
        if (!c.sprite || c.rotation != 0 || c.color.a < 1) continue;
        const Sprite::Coverage* coverage = c.sprite->coverage(c.level);
        if (!coverage || !coverage->opaque) continue;
        // Whole pixels only, so every backend fills exactly this rectangle.
        const Rect& d = c.destination;
        if (!IsWhole(d.x) || !IsWhole(d.y) || !IsWhole(d.w) || !IsWhole(d.h)) continue;
        auto covers = [&area](const Rect& r) {
            return r.x <= area.x && r.y <= area.y && r.x + r.w >= area.x + area.w && r.y + r.h >= area.y + area.h;
        };
        if (covers(d) && (!c.clipped || covers(c.clip))) return i;
    }
    return std::nullopt;
}
