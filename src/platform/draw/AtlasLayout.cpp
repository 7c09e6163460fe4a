// Where the atlas canvas keeps its pictures: pages, places on them, and moving
// pictures so that memory follows what is shown and a frame switches pages seldom.
#include <algorithm>
#include <string>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/draw/AtlasCanvas.h"

namespace {
// A picture keeps one pixel of its surroundings (so filtering at its edges reads what it
// would on a texture of its own) and one empty pixel from its neighbours. Past the picture's
// own edge its surroundings are that edge again, as a texture of its own is clamped there: a
// small picture stretched wide (a plain shade) would otherwise fade into the empty pixel
// over half a stretched pixel at every edge, and a sliver of one would be half empty.
constexpr int kRim = 1, kGap = 1;
constexpr int kWhite = 4;  // the patch rectangles are filled from, at each page's corner
// Frames undrawn after which a picture goes: at any time; when a place is needed; when
// the pages are crowded (more than two) or nearly full.
constexpr uint64_t kEvictAfter = 120, kStaleAfter = 2, kCrowdedStaleAfter = 10;
constexpr double kNearlyFull = 0.8;
// How often the pages are looked at for packing onto fewer, and how full those may be.
constexpr uint64_t kCompactEvery = 30;
constexpr double kCompactFill = 0.9;
constexpr long PageArea() { return static_cast<long>(AtlasCanvas::kPageSize) * AtlasCanvas::kPageSize; }
constexpr size_t kPageBytes = static_cast<size_t>(PageArea()) * 4;
constexpr size_t kTwoPages = 2 * kPageBytes;
// A page made while two full ones are alive is only as large as its picture needs (in
// steps, at least this): it is packed away with the others soon after, and memory stays
// under three full pages.
constexpr int kOverflowSize = 1024, kOverflowStep = 256;

// Pixels of `b` from (x, y) on, each outside the picture taken from its nearest edge.
std::vector<uint8_t> ClampedPart(const Bitmap& b, int x, int y, int width, int height) {
    std::vector<uint8_t> part(static_cast<size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            int from = std::clamp(y + row, 0, b.height - 1) * b.width + std::clamp(x + col, 0, b.width - 1);
            std::copy_n(&b.rgba[static_cast<size_t>(from) * 4], 4, &part[(static_cast<size_t>(row) * width + col) * 4]);
        }
    return part;
}

bool Shared(int width, int height) { return width <= AtlasCanvas::kPageSize && height <= AtlasCanvas::kPageSize; }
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

void AtlasCanvas::DeviceLost() {
    DropPages();
    shown_.reset();  // the screen went with the device: the next frame is drawn whole
}

// The frame count moves on once a frame is shown: what the last frame drew was used one count ago.
void AtlasCanvas::ReleaseCaches() { EvictUnusedFor(2); }

int AtlasCanvas::NewPage(int width, int height) {
    size_t index = 0;
    while (index < pages_.size() && pages_[index].alive) ++index;
    if (index == pages_.size()) pages_.emplace_back();
    if (!MakePage(static_cast<int>(index), width, height)) {
        Log::Error("cannot make a texture page of " + std::to_string(width) + "x" + std::to_string(height));
        return kNone;
    }
    Page& p = pages_[index] = Page{width, height, true, RectPacker(width, height), 0};
    int u = 0, v = 0;
    PlaceOn(p, kWhite, kWhite, &u, &v);
    std::vector<uint8_t> white(static_cast<size_t>(kWhite + kGap) * (kWhite + kGap) * 4, 0);
    for (int y = 0; y < kWhite; ++y) std::fill_n(&white[static_cast<size_t>(y) * (kWhite + kGap) * 4], kWhite * 4, 255);
    Upload(static_cast<int>(index), u, v, kWhite + kGap, kWhite + kGap, white.data(), (kWhite + kGap) * 4);
    return static_cast<int>(index);
}

void AtlasCanvas::DropOne(int page) {
    DropPage(page);
    pages_[page] = Page{};
}

bool AtlasCanvas::PlaceOn(Page& p, int width, int height, int* u, int* v) {
    auto box = p.packer.Insert(width + kGap, height + kGap);
    if (!box) return false;
    *u = box->x, *v = box->y;
    ++p.live;
    return true;
}

bool AtlasCanvas::Place(int width, int height, int* page, int* u, int* v) {
    for (int pass = 0; pass < 3; ++pass) {
        if (lastPage_ >= 0 && pages_[lastPage_].alive && PlaceOn(pages_[lastPage_], width, height, u, v))
            return *page = lastPage_, true;
        for (size_t i = 0; i < pages_.size(); ++i)
            if (pages_[i].alive && PlaceOn(pages_[i], width, height, u, v)) return *page = static_cast<int>(i), true;
        // Before another page, what the last frames did not draw makes room; with two pages
        // already, all that this frame has not drawn (the scene before, when scenes change).
        if (pass == 0) EvictUnusedFor(kStaleAfter);
        else if (pass == 1 && PageBytes() >= kTwoPages) EvictUnusedFor(1);
        else break;
    }
    // A picture larger than a page gets one of its own size.
    int w = width + kGap, h = height + kGap + kWhite + kGap;
    auto roundUp = [](int n) {
        return std::max(kOverflowSize, (n + kOverflowStep - 1) / kOverflowStep * kOverflowStep);
    };
    if (w > kPageSize || h > kPageSize) *page = NewPage(w, h);
    else if (PageBytes() >= kTwoPages) *page = NewPage(roundUp(w), roundUp(h));
    else *page = NewPage(kPageSize, kPageSize);
    return *page != kNone && PlaceOn(pages_[*page], width, height, u, v);
}

void AtlasCanvas::Forget(uint64_t key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    const Entry& e = it->second;
    Page& p = pages_[e.page];
    p.packer.Free({e.u, e.v, e.x1 - e.x0 + kGap, e.y1 - e.y0 + kGap});
    entries_.erase(it);
    ++changes_;
    // A page with only its white patch left is dropped whole.
    if (--p.live <= 1) DropOne(static_cast<int>(&p - pages_.data()));
}

void AtlasCanvas::EvictUnusedFor(uint64_t frames) {
    std::vector<uint64_t> old;
    for (auto& [key, e] : entries_)
        if (frame_ - e.lastUse >= frames) old.push_back(key);
    for (uint64_t key : old) Forget(key);
}

const AtlasCanvas::Entry* AtlasCanvas::EntryFor(const Sprite& sprite, int level) {
    uint64_t key = sprite.serial() * Sprite::kLevels + static_cast<uint64_t>(level) + 1;  // 0 is a fill's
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
    Entry e{.key = key,
            .page = kNone,
            .u = 0,
            .v = 0,
            .x0 = c->x0 - kRim,
            .y0 = c->y0 - kRim,
            .x1 = c->x1 + kRim,
            .y1 = c->y1 + kRim,
            .width = b.width,
            .height = b.height,
            .version = sprite.version(),
            .lastUse = frame_};
    int w = e.x1 - e.x0, h = e.y1 - e.y0;
    if (!Place(w, h, &e.page, &e.u, &e.v)) return nullptr;
    // The stored part inside the picture straight from its rows (a copy would double a
    // backdrop's memory for a moment), the rim past its edges, then the empty gap to the
    // right and below.
    int inX = std::max(0, e.x0), inY = std::max(0, e.y0);
    int inW = std::min(b.width, e.x1) - inX, inH = std::min(b.height, e.y1) - inY;
    Upload(e.page, e.u + inX - e.x0, e.v + inY - e.y0, inW, inH,
           &b.rgba[(static_cast<size_t>(inY) * b.width + inX) * 4], b.width * 4);
    auto rim = [&](int x, int y, int rimW, int rimH) {
        std::vector<uint8_t> part = ClampedPart(b, x, y, rimW, rimH);
        Upload(e.page, e.u + x - e.x0, e.v + y - e.y0, rimW, rimH, part.data(), rimW * 4);
    };
    if (e.x0 < 0) rim(e.x0, e.y0, kRim, h);
    if (e.x1 > b.width) rim(b.width, e.y0, kRim, h);
    if (e.y0 < 0) rim(e.x0, e.y0, w, kRim);
    if (e.y1 > b.height) rim(e.x0, b.height, w, kRim);
    std::vector<uint8_t> empty(static_cast<size_t>(std::max(w, h) + kGap) * 4, 0);
    Upload(e.page, e.u + w, e.v, kGap, h + kGap, empty.data(), kGap * 4);
    Upload(e.page, e.u, e.v + h, w, kGap, empty.data(), (w + kGap) * 4);
    if (releaseUploaded_) sprite.ReleasePixels(level);
    ++changes_;
    return &(entries_[key] = e);
}

bool AtlasCanvas::NearlyFull() const {
    long used = 0, room = 0;
    for (const Page& p : pages_)
        if (p.alive) used += p.packer.Used(), room += static_cast<long>(p.width) * p.height;
    return used > kNearlyFull * static_cast<double>(room);
}

void AtlasCanvas::Tidy() {
    if (frame_ % kEvictAfter == 0) EvictUnusedFor(kEvictAfter);
    bool crowded = PageBytes() > kTwoPages;
    if (crowded || NearlyFull()) EvictUnusedFor(kCrowdedStaleAfter);
    if (crowded || frame_ % kCompactEvery == 0) compactDue_ = true;
}

int AtlasCanvas::CopyDraws(const std::vector<Move>& moves) {
    std::vector<std::pair<int, int>> pairs;
    for (const Move& m : moves)
        if (std::find(pairs.begin(), pairs.end(), std::pair{m.from, m.to}) == pairs.end())
            pairs.push_back({m.from, m.to});
    return static_cast<int>(pairs.size());
}

bool AtlasCanvas::FitsAfter(const std::vector<Move>& moves) {
    // The frame batched as it would be once they moved: the copies and its batches must fit
    // its draws together, or at least ask for fewer than it does now (a frame already over,
    // as when pictures arrive out of order, gets back under), or they wait for another frame.
    int now = 1 + static_cast<int>(batchCount_) + copies_;
    std::vector<Entry> before;
    before.reserve(moves.size());
    for (const Move& m : moves) {
        Entry& e = entries_.at(m.key);
        before.push_back(e);
        e.page = m.to, e.u = m.box.x, e.v = m.box.y;
    }
    MakeBatches();
    int draws = 1 + static_cast<int>(batchCount_) + copies_ + CopyDraws(moves);
    for (const Entry& e : before) entries_.at(e.key) = e;
    MakeBatches();
    return draws <= kDrawsAFrame || draws < now;
}

bool AtlasCanvas::CopyAll(const std::vector<Move>& moves) {
    // One draw for each page copied from to each copied to.
    std::vector<std::pair<int, int>> done;
    std::vector<PartCopy> parts;
    for (const Move& first : moves) {
        std::pair pair{first.from, first.to};
        if (std::find(done.begin(), done.end(), pair) != done.end()) continue;
        done.push_back(pair);
        parts.clear();
        for (const Move& m : moves) {
            if (m.from != first.from || m.to != first.to) continue;
            const Entry& e = entries_.at(m.key);
            parts.push_back({e.u, e.v, m.box.w, m.box.h, m.box.x, m.box.y});
        }
        ++copies_;
        if (!CopyParts(first.from, first.to, parts)) return false;
    }
    return true;
}

bool AtlasCanvas::Compact() {
    if (changes_ == compactedAt_) return false;  // nothing came or went since the last try
    compactedAt_ = changes_;
    // The shared pages (a picture larger than a page keeps its own): as few full-size
    // pages as will hold their pictures, when that is less memory, or else (when this
    // frame switches pages often) as many, laid out again in drawing order.
    std::vector<int> shared;
    long used = 0;
    size_t bytes = 0;
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].alive && Shared(pages_[i].width, pages_[i].height)) {
            shared.push_back(static_cast<int>(i));
            used += pages_[i].packer.Used();
            bytes += static_cast<size_t>(pages_[i].width) * pages_[i].height * 4;
        }
    if (shared.size() < 2) return false;
    size_t pages = 1;
    while (used > kCompactFill * static_cast<double>(pages) * PageArea()) ++pages;
    bool smaller = pages * kPageBytes < bytes;
    bool sameShape = pages == shared.size() && pages * kPageBytes == bytes;
    if (!smaller && !(sameShape && batchCount_ > kFewBatches)) return false;
    // The sparsest page emptied into the others' room first: no new page, nothing doubled.
    if (smaller) {
        auto sparsest = std::min_element(shared.begin(), shared.end(), [this](int a, int b) {
            return pages_[a].packer.Used() < pages_[b].packer.Used();
        });
        std::vector<uint64_t> keys;
        for (auto& [key, e] : entries_)
            if (e.page == *sparsest) keys.push_back(key);
        for (int to : shared)
            if (to != *sparsest && pages_[*sparsest].alive && MoveTo(keys, to)) {
                if (pages_[*sparsest].alive) compactedAt_ = changes_ - 1, compactDue_ = true;  // the rest next frame
                return true;
            }
    }

    // The pictures in the order this frame draws them, then the rest.
    std::vector<Entry*> order;
    std::unordered_set<uint64_t> listed;
    auto list = [&](Entry& e) {
        if (Shared(pages_[e.page].width, pages_[e.page].height) && listed.insert(e.key).second) order.push_back(&e);
    };
    for (size_t b = 0; b < batchCount_; ++b)
        for (uint64_t key : batches_[b].keys)
            if (auto it = entries_.find(key); it != entries_.end()) list(it->second);
    for (auto& [key, e] : entries_) list(e);

    auto area = [](const Entry* e) { return static_cast<long>(e->x1 - e->x0 + kGap) * (e->y1 - e->y0 + kGap); };
    auto tallestFirst = [](std::vector<Entry*>& run) {
        std::sort(run.begin(), run.end(), [](const Entry* l, const Entry* r) {
            int lh = l->y1 - l->y0, rh = r->y1 - r->y0;
            return lh != rh ? lh > rh : l->key < r->key;
        });
    };
    struct Planned {
        Entry* entry;
        size_t packer;
        RectPacker::Box box;
    };
    std::vector<RectPacker> packers;
    std::vector<Planned> moves;
    // Cut into one run a page, each about an equal share of what is left, so pictures drawn
    // one after another share a page; each run packed tallest first, which packs tightest,
    // and what does not fit goes on with the next run. With `inOrder` false, one run of
    // all, tallest first, each picture on the first page with room.
    auto layOut = [&](bool inOrder) {
        packers.clear();
        moves.clear();
        long left = 0;
        for (const Entry* e : order) left += area(e);
        std::vector<Entry*> carried;
        size_t next = 0;
        for (size_t n = 0; n < pages; ++n) {
            std::vector<Entry*> run = std::move(carried);
            carried.clear();
            long share = left / static_cast<long>(pages - n), inRun = 0;
            for (const Entry* e : run) inRun += area(e);
            while (next < order.size() && (!inOrder || n + 1 == pages || inRun + area(order[next]) <= share))
                inRun += area(order[next]), run.push_back(order[next++]);
            tallestFirst(run);
            RectPacker& packer = packers.emplace_back(kPageSize, kPageSize);
            packer.Insert(kWhite + kGap, kWhite + kGap);  // where every page has its white patch
            for (Entry* e : run) {
                std::optional<RectPacker::Box> box;
                size_t on = inOrder ? n : 0;
                for (; on <= n && !box; ++on) box = packers[on].Insert(e->x1 - e->x0 + kGap, e->y1 - e->y0 + kGap);
                if (box) moves.push_back({e, on - 1, *box}), left -= area(e);
                else carried.push_back(e);
            }
        }
        return carried.empty();
    };
    if (!layOut(true) && (!smaller || !layOut(false))) return false;

    // Every old page to every new one is a draw: a frame with too few left over packs later
    // (seen before any page is made when even one batch beside the copies would not fit).
    std::vector<Move> copies;
    copies.reserve(moves.size());
    for (const Planned& m : moves) copies.push_back({m.entry->key, m.entry->page, static_cast<int>(m.packer), m.box});
    int now = 1 + static_cast<int>(batchCount_) + copies_, least = 2 + copies_ + CopyDraws(copies);
    if (least > kDrawsAFrame && least >= now) {
        compactedAt_ = changes_ - 1;
        return false;
    }
    // New pages first, copied into on the card; the old ones go only once all is copied.
    std::vector<int> made;
    auto undo = [&] {
        for (int p : made) DropOne(p);
        return false;
    };
    for (size_t n = 0; n < packers.size(); ++n) {
        int page = NewPage(kPageSize, kPageSize);
        if (page == kNone) return undo();
        made.push_back(page);
    }
    for (Move& m : copies) m.to = made[static_cast<size_t>(m.to)];
    if (!FitsAfter(copies)) {
        compactedAt_ = changes_ - 1;
        return undo();
    }
    if (!CopyAll(copies)) return undo();
    for (int p : shared) DropOne(p);
    for (const Planned& m : moves) {
        m.entry->page = made[m.packer], m.entry->u = m.box.x, m.entry->v = m.box.y;
        ++pages_[made[m.packer]].live;
    }
    for (size_t n = 0; n < packers.size(); ++n) pages_[made[n]].packer = std::move(packers[n]);
    return true;
}

bool AtlasCanvas::Regroup() {
    for (size_t i = 1; i < batchCount_; ++i) {
        const Batch& b = batches_[i];
        int to = batches_[i - 1].page;
        if (to < 0 || b.page < 0 || b.page == to) continue;
        if (i + 1 < batchCount_ && batches_[i + 1].page != to) continue;
        std::vector<uint64_t> keys = b.keys;  // MoveTo batches the frame again
        if (MoveTo(keys, to)) return true;
    }
    return false;
}

bool AtlasCanvas::MoveTo(const std::vector<uint64_t>& keys, int to) {
    std::vector<Move> moves;
    auto undo = [&] {
        for (const Move& m : moves) pages_[to].packer.Free(m.box);
        return false;
    };
    for (uint64_t key : keys) {
        auto it = entries_.find(key);
        if (it == entries_.end() || it->second.page == to) continue;
        Entry& e = it->second;
        if (std::any_of(moves.begin(), moves.end(), [key](const Move& m) { return m.key == key; })) continue;
        auto box = pages_[to].packer.Insert(e.x1 - e.x0 + kGap, e.y1 - e.y0 + kGap);
        if (!box) return undo();
        moves.push_back({key, e.page, to, *box});
    }
    if (moves.empty() || !FitsAfter(moves) || !CopyAll(moves)) return undo();
    for (const Move& m : moves) {
        Entry& e = entries_.at(m.key);
        Page& from = pages_[e.page];
        from.packer.Free({e.u, e.v, m.box.w, m.box.h});
        e.page = to, e.u = m.box.x, e.v = m.box.y;
        ++pages_[to].live;
        if (--from.live <= 1) DropOne(static_cast<int>(&from - pages_.data()));
    }
    return true;
}
