#include "platform/draw/AtlasCanvas.h"

#include <algorithm>
#include <cmath>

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
    if (!screenCover) ClearFrame(background);
    const auto& commands = list.commands();
    for (size_t i = screenCover.value_or(0); i < commands.size(); ++i) {
        const DrawList::Command& c = commands[i];
        const Rect* clip = c.clipped ? &c.clip : nullptr;
        if (c.sprite) AddSprite(*c.sprite, c.level, c.source, c.destination, c.rotation, c.color, clip);
        else AddFill(c.destination, c.color, clip);
    }
    Present();
}

void AtlasCanvas::AddSprite(const Sprite& sprite, int level, Rect source, Rect dst, float rotation, Color tint,
                            const Rect* clip) {
    const Entry* e = EntryFor(sprite, level);
    if (!e || dst.w == 0 || dst.h == 0) return;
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
    Rect uv{static_cast<float>(x0 - e->x0), static_cast<float>(y0 - e->y0), static_cast<float>(x1 - x0),
            static_cast<float>(y1 - y0)};
    // Unturned pictures are clipped here, so a clip does not break the batch.
    if (rotation == 0 && clip && !ClipQuad(*clip, quad, uv)) return;
    uint8_t r = Color::Byte(tint.r), g = Color::Byte(tint.g), b = Color::Byte(tint.b), a = Color::Byte(tint.a);
    Vertex corners[4] = {{quad.x, quad.y, uv.x, uv.y, r, g, b, a},
                         {quad.x + quad.w, quad.y, uv.x + uv.w, uv.y, r, g, b, a},
                         {quad.x + quad.w, quad.y + quad.h, uv.x + uv.w, uv.y + uv.h, r, g, b, a},
                         {quad.x, quad.y + quad.h, uv.x, uv.y + uv.h, r, g, b, a}};
    if (rotation != 0) {
        // Turned about the destination's centre, counter-clockwise on screen as the angle grows.
        float angle = -rotation * 3.14159265f / 180, cs = std::cos(angle), sn = std::sin(angle);
        float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
        for (auto& v : corners) {
            float dx = v.x - cx, dy = v.y - cy;
            v.x = cx + dx * cs - dy * sn, v.y = cy + dx * sn + dy * cs;
        }
    }
    AddQuad(e->key, rotation != 0 ? clip : nullptr, corners);
}

void AtlasCanvas::AddFill(Rect dst, Color color, const Rect* clip) {
    if (clip) {
        dst = dst.Intersect(*clip);
        if (dst.w <= 0 || dst.h <= 0) return;
    }
    float w = kWhiteMiddle;
    uint8_t r = Color::Byte(color.r), g = Color::Byte(color.g), b = Color::Byte(color.b), a = Color::Byte(color.a);
    Vertex corners[4] = {{dst.x, dst.y, w, w, r, g, b, a},
                         {dst.x + dst.w, dst.y, w, w, r, g, b, a},
                         {dst.x + dst.w, dst.y + dst.h, w, w, r, g, b, a},
                         {dst.x, dst.y + dst.h, w, w, r, g, b, a}};
    AddQuad(0, nullptr, corners);
}

void AtlasCanvas::AddQuad(uint64_t key, const Rect* clip, const Vertex (&corners)[4]) {
    Quad& q = quads_.emplace_back();
    q.key = key;
    std::copy(std::begin(corners), std::end(corners), q.corners);
    q.clipped = clip != nullptr;
    q.clip = clip ? *clip : Rect{};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vertex& v : corners)
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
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
        int first = static_cast<int>(into->vertices.size());
        for (Vertex v : q.corners) {
            v.u += du, v.v += dv;
            into->vertices.push_back(v);
        }
        for (int i : {0, 1, 2, 0, 2, 3}) into->indices.push_back(first + i);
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
        DrawBatch(b.page, b.vertices, b.indices, b.clipped ? &b.clip : nullptr);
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
    lastPage_ = kNone;
    ShowFrame();
    copies_ = 0;
    ++frame_;
    Tidy();
}
