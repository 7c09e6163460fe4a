#include "platform/draw/AtlasCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"

namespace {
constexpr int kRegroupTries = 4;
// How far back a quad may look for a batch to join.
constexpr size_t kLookBack = 32;
constexpr float kWhiteMiddle = 2;  // of the white patch at every page's corner: filtering reads white there

// The part of `quad` (with its page coordinates) inside `clip`; false when nothing is.
bool ClipQuad(Rect clip, Rect& quad, Rect& uv) {
    Rect in = quad.Intersect(clip);
    if (in.w <= 0 || in.h <= 0) return false;
    float su = uv.w / quad.w, sv = uv.h / quad.h;
    uv = {uv.x + (in.x - quad.x) * su, uv.y + (in.y - quad.y) * sv, in.w * su, in.h * sv};
    quad = in;
    return true;
}

bool SameClip(bool clipped, const Rect& clip, bool otherClipped, const Rect& other) {
    if (clipped != otherClipped) return false;
    return !clipped || (clip.x == other.x && clip.y == other.y && clip.w == other.w && clip.h == other.h);
}
}  // namespace

void AtlasCanvas::Paint(DrawList& list, std::optional<size_t> screenCover, Color background) {
    const auto& commands = list.commands();
    const Rect whole = Screen::Whole();
    // Where the screen still shows the last frame, only the part that changed is drawn (a
    // software GL pays for every pixel filled), within a clip: the pixels come out as a
    // whole redraw's, the pictures unclipped.
    redraw_.reset();
    if (shown_ && shownScreen_ == whole && FrameKept()) {
        Rect changed;
        for (const Rect& area : list.ChangedAreas(*shown_)) changed = changed.w > 0 ? changed.Union(area) : area;
        if (!(changed == whole)) redraw_ = changed;
    }
    if (!redraw_) {
        if (!screenCover) ClearFrame(background);
    } else if (!screenCover && redraw_->w > 0) {
        AddFill(*redraw_, Color(background.r, background.g, background.b, 1), nullptr);
    }
    for (size_t i = screenCover.value_or(0); i < commands.size(); ++i) {
        const DrawList::Command& c = commands[i];
        const Rect* clip = c.clipped ? &c.clip : nullptr;
        bool drawn = !redraw_ || redraw_->Overlaps(c.bounds);
        if (c.sprite) AddSprite(*c.sprite, c.level, c.source, c.destination, c.rotation, c.color, clip, drawn);
        else if (drawn) AddFill(c.destination, c.color, clip);
    }
    Present();
    shown_ = std::make_unique<DrawList>(std::move(list));
    shownScreen_ = whole;
}

void AtlasCanvas::AddSprite(const Sprite& sprite, int level, Rect source, Rect dst, float rotation, Color tint,
                            const Rect* clip, bool drawn) {
    // Made and kept on its page even when nothing of it is drawn this frame.
    const Entry* e = EntryFor(sprite, level);
    if (!e || !drawn || dst.w == 0 || dst.h == 0) return;
    lastPage_ = e->page;
    // The part of the picture asked for, in its pixels, as a texture of its own would take it.
    int sx = static_cast<int>(source.x * e->width), sy = static_cast<int>(source.y * e->height);
    int sw = std::max(1, static_cast<int>(std::lround(source.w * e->width)));
    int sh = std::max(1, static_cast<int>(std::lround(source.h * e->height)));
    // Only the stored part of the picture draws anything (not the rim past its edges).
    int x0 = std::max({sx, e->x0, 0}), y0 = std::max({sy, e->y0, 0});
    int x1 = std::min({sx + sw, e->x1, e->width}), y1 = std::min({sy + sh, e->y1, e->height});
    if (x1 <= x0 || y1 <= y0) return;
    float kx = dst.w / sw, ky = dst.h / sh;
    Rect quad{dst.x + (x0 - sx) * kx, dst.y + (y0 - sy) * ky, (x1 - x0) * kx, (y1 - y0) * ky};
    uint8_t r = Color::Byte(tint.r), g = Color::Byte(tint.g), b = Color::Byte(tint.b), a = Color::Byte(tint.a);
    // Turned about the destination's centre, counter-clockwise on screen as the angle grows.
    float angle = -rotation * 3.14159265f / 180, cs = std::cos(angle), sn = std::sin(angle);
    float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    size_t first = corners_.size();
    static const Sprite::Coverage unknown;  // drawn whole
    const Sprite::Coverage* coverage = sprite.coverage(level);
    for (const PartRect& p : DrawnParts(coverage ? *coverage : unknown, x0, y0, x1, y1)) {
        // Each edge from the same sum for both parts beside it, so they meet without a seam.
        float px0 = quad.x + static_cast<float>(p.x0 - x0) * kx, py0 = quad.y + static_cast<float>(p.y0 - y0) * ky;
        float px1 = p.x1 == x1 ? quad.x + quad.w : quad.x + static_cast<float>(p.x1 - x0) * kx;
        float py1 = p.y1 == y1 ? quad.y + quad.h : quad.y + static_cast<float>(p.y1 - y0) * ky;
        Rect part{px0, py0, px1 - px0, py1 - py0};
        Rect uv{static_cast<float>(p.x0 - e->x0), static_cast<float>(p.y0 - e->y0), static_cast<float>(p.x1 - p.x0),
                static_cast<float>(p.y1 - p.y0)};
        // Unturned pictures are clipped here, so a clip does not break the batch.
        if (rotation == 0 && clip && !ClipQuad(*clip, part, uv)) continue;
        AddCorners(part, uv, r, g, b, a, rotation, cs, sn, cx, cy);
    }
    if (corners_.size() > first) AddQuad(e->key, rotation != 0 ? clip : nullptr, first);
}

void AtlasCanvas::AddCorners(Rect part, Rect uv, uint8_t r, uint8_t g, uint8_t b, uint8_t a, float rotation, float cs,
                             float sn, float cx, float cy) {
    Vertex corners[4] = {{part.x, part.y, uv.x, uv.y, r, g, b, a},
                         {part.x + part.w, part.y, uv.x + uv.w, uv.y, r, g, b, a},
                         {part.x + part.w, part.y + part.h, uv.x + uv.w, uv.y + uv.h, r, g, b, a},
                         {part.x, part.y + part.h, uv.x, uv.y + uv.h, r, g, b, a}};
    for (Vertex& v : corners) {
        if (rotation != 0) {
            float dx = v.x - cx, dy = v.y - cy;
            v.x = cx + dx * cs - dy * sn, v.y = cy + dx * sn + dy * cs;
        }
        corners_.push_back(v);
    }
}

const std::vector<AtlasCanvas::PartRect>& AtlasCanvas::DrawnParts(const Sprite::Coverage& coverage, int x0, int y0,
                                                                  int x1, int y1) {
    parts_.clear();
    if (coverage.cells.empty()) {
        parts_.push_back({x0, y0, x1, y1});
        return parts_;
    }
    // Each row of squares as runs of drawn ones; a row with the runs of the row above lengthens its parts.
    constexpr int kCell = Sprite::Coverage::kCell;
    size_t rowStart = 0;
    above_.clear();
    for (int cy = y0 / kCell; cy * kCell < y1; ++cy) {
        int top = std::max(y0, cy * kCell), bottom = std::min(y1, cy * kCell + kCell);
        runs_.clear();
        for (int cx = x0 / kCell; cx * kCell < x1; ++cx) {
            if (!coverage.CellDrawn(cx, cy)) continue;
            int left = std::max(x0, cx * kCell), right = std::min(x1, cx * kCell + kCell);
            if (!runs_.empty() && runs_.back().second == left) runs_.back().second = right;
            else runs_.push_back({left, right});
        }
        if (!runs_.empty() && runs_ == above_) {
            for (size_t i = 0; i < runs_.size(); ++i) parts_[rowStart + i].y1 = bottom;
        } else {
            rowStart = parts_.size();
            for (auto [left, right] : runs_) parts_.push_back({left, top, right, bottom});
        }
        std::swap(runs_, above_);
    }
    return parts_;
}

void AtlasCanvas::AddFill(Rect dst, Color color, const Rect* clip) {
    if (clip) {
        dst = dst.Intersect(*clip);
        if (dst.w <= 0 || dst.h <= 0) return;
    }
    float w = kWhiteMiddle;
    uint8_t r = Color::Byte(color.r), g = Color::Byte(color.g), b = Color::Byte(color.b), a = Color::Byte(color.a);
    size_t first = corners_.size();
    corners_.insert(corners_.end(), {{dst.x, dst.y, w, w, r, g, b, a},
                                     {dst.x + dst.w, dst.y, w, w, r, g, b, a},
                                     {dst.x + dst.w, dst.y + dst.h, w, w, r, g, b, a},
                                     {dst.x, dst.y + dst.h, w, w, r, g, b, a}});
    AddQuad(0, nullptr, first);
}

void AtlasCanvas::AddQuad(uint64_t key, const Rect* clip, size_t first) {
    Quad& q = quads_.emplace_back();
    q.key = key;
    q.first = first;
    q.count = (corners_.size() - first) / 4;
    q.clipped = clip != nullptr;
    q.clip = clip ? *clip : Rect{};
    float x0 = corners_[first].x, y0 = corners_[first].y, x1 = x0, y1 = y0;
    for (size_t i = first; i < corners_.size(); ++i) {
        const Vertex& v = corners_[i];
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    // A pixel to spare: filtering at an edge touches the pixel beside it.
    q.bounds = Rect{x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
    if (clip) q.bounds = q.bounds.Intersect(*clip);
}

void AtlasCanvas::MakeBatches() {
    batchCount_ = 0;
    for (const Quad& q : quads_) {
        int page = kAny;
        float du = 0, dv = 0;
        if (q.key != 0) {
            auto it = entries_.find(q.key);
            if (it == entries_.end()) continue;
            page = it->second.page;
            du = static_cast<float>(it->second.u), dv = static_cast<float>(it->second.v);
        }
        // Back through the batches while the quad could be drawn before them unchanged.
        Batch* into = nullptr;
        for (size_t i = batchCount_; i-- > 0 && batchCount_ - i <= kLookBack;) {
            Batch& b = batches_[i];
            if ((b.page == page || b.page == kAny || page == kAny) && SameClip(b.clipped, b.clip, q.clipped, q.clip)) {
                into = &b;
                break;
            }
            if (b.bounds.Overlaps(q.bounds) &&
                std::any_of(b.quads.begin(), b.quads.end(), [&q](const Rect& r) { return r.Overlaps(q.bounds); }))
                break;
        }
        if (!into) {
            if (batchCount_ == batches_.size()) batches_.emplace_back();
            into = &batches_[batchCount_++];
            into->page = page;
            into->clipped = q.clipped;
            into->clip = q.clip;
            into->bounds = q.bounds;
            into->quads.clear();
            into->keys.clear();
            into->vertices.clear();
            into->indices.clear();
        }
        if (into->page == kAny) into->page = page;
        if (q.key != 0) into->keys.push_back(q.key);
        into->bounds = into->bounds.Union(q.bounds);
        into->quads.push_back(q.bounds);
        for (size_t part = 0; part < q.count; ++part) {
            int first = static_cast<int>(into->vertices.size());
            for (size_t k = 0; k < 4; ++k) {
                Vertex v = corners_[q.first + part * 4 + k];
                v.u += du, v.v += dv;
                into->vertices.push_back(v);
            }
            for (int i : {0, 1, 2, 0, 2, 3}) into->indices.push_back(first + i);
        }
    }
}

void AtlasCanvas::DrawBatches() {
    for (size_t i = 0; i < batchCount_; ++i) {
        Batch& b = batches_[i];
        if (b.page == kAny) {
            for (size_t p = 0; p < pages_.size() && b.page == kAny; ++p)
                if (pages_[p].alive) b.page = static_cast<int>(p);
            if (b.page == kAny) b.page = NewPage(kPageSize, kPageSize);
            if (b.page == kNone) continue;
        }
        if (!redraw_) {
            DrawBatch(b.page, b.vertices, b.indices, b.clipped ? &b.clip : nullptr);
            continue;
        }
        Rect clip = b.clipped ? b.clip.Intersect(*redraw_) : *redraw_;
        if (clip.w > 0 && clip.h > 0) DrawBatch(b.page, b.vertices, b.indices, &clip);
    }
}

void AtlasCanvas::Present() {
    MakeBatches();
    // Packing onto fewer pages, when Tidy asked for it: here, where the frame's own draws are known.
    if (compactDue_) {
        compactDue_ = false;
        if (Compact()) MakeBatches();
    }
    // A frame that switches pages often: its pictures move (a few tries) so that it already draws in few.
    for (int tries = 0; tries < kRegroupTries && batchCount_ > kFewBatches; ++tries) {
        if (!Regroup() && !Compact()) break;
        MakeBatches();
    }
    DrawBatches();
    quads_.clear();
    corners_.clear();
    lastPage_ = kNone;
    ShowFrame();
    copies_ = 0;
    ++frame_;
    Tidy();
}
