#include "platform/AtlasCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace {
// A picture keeps one pixel of its surroundings (so filtering at its edges reads what it
// would on a texture of its own) and one empty pixel from its neighbours.
constexpr int kRim = 1, kGap = 1;
constexpr int kWhite = 4;  // the patch rectangles are filled from, at each page's corner
constexpr uint64_t kEvictAfter = 120, kStaleAfter = 1;

// The part of `quad` (with its page coordinates) inside `clip`; false when nothing is.
bool ClipQuad(Rect clip, Rect& quad, Rect& uv) {
    Rect in = quad.Intersect(clip);
    if (in.w <= 0 || in.h <= 0) return false;
    float su = uv.w / quad.w, sv = uv.h / quad.h;
    uv = {uv.x + (in.x - quad.x) * su, uv.y + (in.y - quad.y) * sv, in.w * su, in.h * sv};
    quad = in;
    return true;
}
}  // namespace

size_t AtlasCanvas::PageBytes() const {
    size_t bytes = 0;
    for (auto& p : pages_)
        if (p.alive) bytes += static_cast<size_t>(p.width) * p.height * 4;
    return bytes;
}

void AtlasCanvas::DropPages() {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].alive) DropPage(static_cast<int>(i));
    pages_.clear();
    entries_.clear();
}

int AtlasCanvas::NewPage(int width, int height) {
    size_t index = 0;
    while (index < pages_.size() && pages_[index].alive) ++index;
    if (index == pages_.size()) pages_.emplace_back();
    if (!MakePage(static_cast<int>(index), width, height)) {
        Log::Error("cannot make a texture page of " + std::to_string(width) + "x" + std::to_string(height));
        return kNone;
    }
    Page& p = pages_[index] = Page{width, height, true, {}, 0, 0};
    int u, v;
    PlaceOn(p, kWhite, kWhite, &u, &v);
    std::vector<uint8_t> white(static_cast<size_t>(kWhite + kGap) * (kWhite + kGap) * 4, 0);
    for (int y = 0; y < kWhite; ++y) std::fill_n(&white[static_cast<size_t>(y) * (kWhite + kGap) * 4], kWhite * 4, 255);
    Upload(static_cast<int>(index), u, v, kWhite + kGap, kWhite + kGap, white.data());
    return static_cast<int>(index);
}

bool AtlasCanvas::PlaceOn(Page& p, int width, int height, int* u, int* v) {
    width += kGap, height += kGap;
    if (width > p.width) return false;
    // A place given back on a shelf of about this height first, as pictures of a kind come and go.
    for (auto& s : p.shelves) {
        if (s.height < height || s.height > height * 2) continue;
        for (auto& [x, w] : s.holes)
            if (w >= width) {
                *u = x, *v = s.y;
                x += width, w -= width;
                std::erase_if(s.holes, [](auto& h) { return h.second == 0; });
                ++p.live;
                return true;
            }
    }
    // The shelf wasting least height that still has room, else a new shelf.
    Shelf* best = nullptr;
    for (auto& s : p.shelves)
        if (s.height >= height && p.width - s.used >= width && (!best || s.height < best->height)) best = &s;
    if (!best || best->height > height * 2) {
        if (p.top + height <= p.height) {
            p.shelves.push_back({p.top, height, 0, {}});
            p.top += height;
            best = &p.shelves.back();
        } else if (!best) {
            return false;
        }
    }
    *u = best->used, *v = best->y;
    best->used += width;
    ++p.live;
    return true;
}

bool AtlasCanvas::Place(int width, int height, int* page, int* u, int* v) {
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < pages_.size(); ++i)
            if (pages_[i].alive && PlaceOn(pages_[i], width, height, u, v)) return *page = static_cast<int>(i), true;
        // Before another page, what the last frames did not draw makes room.
        if (pass == 0) EvictUnusedFor(kStaleAfter);
    }
    int size = std::max({kPageSize, width + kGap, height + kGap + kWhite + kGap});
    *page = NewPage(size == kPageSize ? size : width + kGap, size == kPageSize ? size : height + kGap + kWhite + kGap);
    return *page != kNone && PlaceOn(pages_[*page], width, height, u, v);
}

void AtlasCanvas::Forget(uint64_t key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    const Entry& e = it->second;
    Page& p = pages_[e.page];
    for (auto& s : p.shelves)
        if (s.y == e.v) {
            int width = e.x1 - e.x0 + kGap;
            // The shelf's end moves back; a place inside it waits for a picture that fits.
            if (e.u + width == s.used) s.used = e.u;
            else s.holes.push_back({e.u, width});
        }
    entries_.erase(it);
    // A page with only its white patch left is dropped whole.
    if (--p.live <= 1) {
        Flush();
        DropPage(static_cast<int>(&p - pages_.data()));
        p = Page{};
    }
}

void AtlasCanvas::EvictUnusedFor(uint64_t frames) {
    std::vector<uint64_t> old;
    for (auto& [key, e] : entries_)
        if (frame_ - e.lastUse >= frames) old.push_back(key);
    for (uint64_t key : old) Forget(key);
}

const AtlasCanvas::Entry* AtlasCanvas::EntryFor(const Sprite& sprite, int level) {
    uint64_t key = sprite.serial() * Sprite::kLevels + static_cast<uint64_t>(level);
    if (auto it = entries_.find(key); it != entries_.end()) {
        if (it->second.version == sprite.version()) {
            it->second.lastUse = frame_;
            return &it->second;
        }
        Forget(key);
    }
    const Bitmap& b = sprite.pixels(level);
    const Sprite::Coverage* c = sprite.coverage(level);
    if (b.empty() || !c || c->x1 <= c->x0) return nullptr;
    Entry e{kNone,
            0,
            0,
            std::max(0, c->x0 - kRim),
            std::max(0, c->y0 - kRim),
            std::min(b.width, c->x1 + kRim),
            std::min(b.height, c->y1 + kRim),
            b.width,
            b.height,
            sprite.version(),
            frame_};
    int w = e.x1 - e.x0, h = e.y1 - e.y0;
    if (!Place(w, h, &e.page, &e.u, &e.v)) return nullptr;
    // The stored part with its gap, in one upload.
    std::vector<uint8_t> part(static_cast<size_t>(w + kGap) * (h + kGap) * 4, 0);
    for (int y = 0; y < h; ++y)
        std::copy_n(&b.rgba[(static_cast<size_t>(e.y0 + y) * b.width + e.x0) * 4], static_cast<size_t>(w) * 4,
                    &part[static_cast<size_t>(y) * (w + kGap) * 4]);
    Upload(e.page, e.u, e.v, w + kGap, h + kGap, part.data());
    if (releaseUploaded_) sprite.ReleasePixels(level);
    return &(entries_[key] = e);
}

void AtlasCanvas::Flush() {
    if (batchPage_ == kNone || indices_.empty()) return;
    DrawBatch(batchPage_, vertices_, indices_, batchClipped_ ? &batchClip_ : nullptr);
    vertices_.clear();
    indices_.clear();
}

void AtlasCanvas::AddQuad(int page, const Rect* clip, const Vertex (&corners)[4]) {
    bool sameClip = clip ? batchClipped_ && batchClip_.x == clip->x && batchClip_.y == clip->y &&
                               batchClip_.w == clip->w && batchClip_.h == clip->h
                         : !batchClipped_;
    if (page != batchPage_ || !sameClip) {
        Flush();
        batchPage_ = page;
        batchClipped_ = clip != nullptr;
        batchClip_ = clip ? *clip : Rect{};
    }
    int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
}

void AtlasCanvas::Clear(Color color) {
    Flush();
    batchPage_ = kNone;
    ClearFrame(color);
}

void AtlasCanvas::DrawSprite(const Sprite& sprite, Rect source, Rect dst, float rotation, Color tint,
                             const Rect* clip) {
    int level = sprite.LevelFor(source.w, dst.w);
    const Entry* e = EntryFor(sprite, level);
    if (!e || dst.w == 0 || dst.h == 0) return;
    // The part of the picture asked for, in its pixels, as a texture of its own would take it.
    int sx = static_cast<int>(source.x * e->width), sy = static_cast<int>(source.y * e->height);
    int sw = std::max(1, static_cast<int>(std::lround(source.w * e->width)));
    int sh = std::max(1, static_cast<int>(std::lround(source.h * e->height)));
    // Only the stored part draws anything.
    int x0 = std::max(sx, e->x0), y0 = std::max(sy, e->y0);
    int x1 = std::min(sx + sw, e->x1), y1 = std::min(sy + sh, e->y1);
    if (x1 <= x0 || y1 <= y0) return;
    float kx = dst.w / sw, ky = dst.h / sh;
    Rect quad{dst.x + (x0 - sx) * kx, dst.y + (y0 - sy) * ky, (x1 - x0) * kx, (y1 - y0) * ky};
    Rect uv{static_cast<float>(e->u + x0 - e->x0), static_cast<float>(e->v + y0 - e->y0), static_cast<float>(x1 - x0),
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
    AddQuad(e->page, rotation != 0 ? clip : nullptr, corners);
}

void AtlasCanvas::FillRect(Rect dst, Color color, const Rect* clip) {
    if (clip) {
        dst = dst.Intersect(*clip);
        if (dst.w <= 0 || dst.h <= 0) return;
    }
    int page = batchPage_;
    if (page == kNone) {
        for (size_t i = 0; i < pages_.size() && page == kNone; ++i)
            if (pages_[i].alive) page = static_cast<int>(i);
        if (page == kNone) page = NewPage(kPageSize, kPageSize);
        if (page == kNone) return;
    }
    // The middle of the white patch: every texel filtering reads there is white.
    float w = kWhite / 2.0f;
    uint8_t r = Color::Byte(color.r), g = Color::Byte(color.g), b = Color::Byte(color.b), a = Color::Byte(color.a);
    Vertex corners[4] = {{dst.x, dst.y, w, w, r, g, b, a},
                         {dst.x + dst.w, dst.y, w, w, r, g, b, a},
                         {dst.x + dst.w, dst.y + dst.h, w, w, r, g, b, a},
                         {dst.x, dst.y + dst.h, w, w, r, g, b, a}};
    AddQuad(page, nullptr, corners);
}

void AtlasCanvas::Present() {
    Flush();
    batchPage_ = kNone;
    ShowFrame();
    ++frame_;
    // Pictures nobody drew for a while go, and with them pages, so memory follows what is shown.
    if (frame_ % kEvictAfter == 0) EvictUnusedFor(kEvictAfter);
}
