#include "platform/Canvas.h"

#include <algorithm>
#include <typeinfo>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Hash.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"

namespace {
void Walk(const GameObject* o, Rect clip, bool clipped, std::vector<DrawItem>& items) {
    const Component* mask = nullptr;
    for (auto& owned : o->components()) {
        const Component& c = *owned;
        if (Graphic* g = owned->AsGraphic()) {
            if (g->enabled()) items.push_back({g, clip, clipped});
        } else if (!mask && !owned->AsBehaviour() && typeid(c) == typeid(RectMask)) {
            mask = &c;
        }
    }
    // A mask clips its children (a scroll view's viewport), not itself.
    if (mask && mask->enabled()) {
        Rect own = Layout::BoxOf(o).rect();
        clip = clipped ? clip.Intersect(own) : own;
        clipped = true;
    }
    for (auto& child : o->children())
        if (child->activeSelf()) Walk(child.get(), clip, clipped, items);
}

void SortByOrder(std::vector<DrawItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.graphic->sortingOrder < b.graphic->sortingOrder;
    });
}
}  // namespace

std::vector<DrawItem> Canvas::Collect(const Engine& engine) {
    std::vector<DrawItem> items;
    for (auto& root : engine.roots())
        if (root->activeSelf()) Walk(root.get(), {}, false, items);
    SortByOrder(items);
    return items;
}

std::vector<DrawItem> Canvas::CollectUnder(const GameObject& object) {
    std::vector<DrawItem> items;
    Walk(&object, {}, false, items);
    SortByOrder(items);
    return items;
}

namespace {
using Hash::Bits;
using Hash::Mix;
}  // namespace

uint64_t Graphic::Signature() const {
    uint64_t h = Mix(Bits(color.r), Bits(color.g));
    return Mix(Mix(h, Bits(color.b)), Bits(color.a));
}

uint64_t Canvas::SceneSignature(const Engine& engine) {
    uint64_t h = 1469598103934665603ull;
    for (auto& item : Collect(engine)) {
        if (item.graphic->Animating()) return 0;
        ScreenBox box = Layout::BoxOf(item.graphic->gameObject());
        h = Mix(h, item.graphic->GetInstanceID());
        h = Mix(h, item.graphic->Signature());
        for (float f : {box.center.x, box.center.y, box.size.x, box.size.y, box.rotation, item.clip.x, item.clip.y,
                        item.clip.w, item.clip.h})
            h = Mix(h, Bits(f));
    }
    return h == 0 ? 1 : h;
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

bool Canvas::Settled() const { return !lastDrawn_ || !lastDrawn_->AnyRough(); }

bool Canvas::DrawScene(const Engine& engine) { return Draw(Collect(engine), Color(0, 0, 0, 1)); }

bool Canvas::DrawObject(const GameObject& object, Color background, const CanvasView& view) {
    // Drawn whole, with nothing kept from or for another frame.
    double budget = artBudgetMs_;
    auto kept = std::move(lastDrawn_);
    artBudgetMs_ = 0;
    bool drawn = Draw(CollectUnder(object), background, view);
    artBudgetMs_ = budget;
    lastDrawn_ = std::move(kept);
    return drawn;
}

bool Canvas::Draw(const std::vector<DrawItem>& items, Color background, const CanvasView& view) {
    auto list = std::make_unique<DrawList>();
    float k = view.into.w / view.area.w;
    auto place = [&](Vec2 p) { return Vec2{view.into.x, view.into.y} + (p - Vec2{view.area.x, view.area.y}) * k; };
    for (auto& item : items) {
        ScreenBox box = Layout::BoxOf(item.graphic->gameObject());
        Rect clip = item.clip;
        if (k != 1 || view.area.x != view.into.x || view.area.y != view.into.y) {
            box.center = place(box.center), box.size = box.size * k, box.scale *= k;
            Vec2 corner = place({clip.x, clip.y});
            clip = {corner.x, corner.y, clip.w * k, clip.h * k};
        }
        if (item.clipped && !clip.Overlaps(box.rect()) && box.rotation == 0) continue;
        item.graphic->Draw(*list, box, item.clipped ? &clip : nullptr);
    }
    const Rect whole{0, 0, kCanvasWidth, kCanvasHeight};
    // What an opaque full-screen picture hides is neither made nor drawn.
    auto screenCover = list->OpaqueCover(whole);
    size_t first = screenCover.value_or(0);
    if (!list->MakeArt(artBudgetMs_, first)) return false;
    if (KeepsPixels()) {
        // A strip of rows at a time, so every layer drawn there finds its pixels still in the cache.
        constexpr float kStripRows = 128;
        drawnAreas_ = lastDrawn_ ? list->ChangedAreas(*lastDrawn_) : std::vector<Rect>{whole};
        for (const Rect& changed : drawnAreas_)
            for (float y = changed.y; y < changed.y + changed.h; y += kStripRows) {
                Rect area{changed.x, y, changed.w, std::min(kStripRows, changed.y + changed.h - y)};
                // Under an opaque backdrop neither the background nor anything before it shows.
                auto cover = list->OpaqueCover(area);
                if (!cover) FillRect(area, background, nullptr);
                list->Replay(*this, &area, cover.value_or(0));
            }
    } else {
        drawnAreas_ = {whole};
        if (!screenCover) Clear(background);
        list->Replay(*this, nullptr, first);
    }
    Present();
    // Only its keys and places are read again: the pictures it names may be gone by then.
    if (KeepsPixels()) lastDrawn_ = std::move(list);
    return true;
}
