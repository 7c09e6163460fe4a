#include "platform/Canvas.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"

std::vector<DrawItem> Canvas::Collect(const Engine& engine) {
    std::vector<DrawItem> items;
    std::function<void(GameObject*, Rect, bool)> walk = [&](GameObject* o, Rect clip, bool clipped) {
        if (!o->activeSelf()) return;
        for (auto& c : o->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->enabled()) items.push_back({g, clip, clipped});
        }
        // A mask clips its children (a scroll view's viewport), not itself.
        if (auto* mask = o->GetComponent<RectMask>(); mask && mask->enabled()) {
            Rect own = Layout::BoxOf(o).rect();
            clip = clipped ? clip.Intersect(own) : own;
            clipped = true;
        }
        for (size_t i = 0; i < o->children().size(); ++i) walk(o->children()[i].get(), clip, clipped);
    };
    for (size_t i = 0; i < engine.roots().size(); ++i) walk(engine.roots()[i].get(), {}, false);
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.graphic->sortingOrder < b.graphic->sortingOrder; });
    return items;
}

namespace {
uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2))) * 0x100000001b3ull; }
uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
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

void Canvas::DrawScene(const Engine& engine) {
    Clear(Color(0, 0, 0, 1));
    for (auto& item : Collect(engine)) {
        ScreenBox box = Layout::BoxOf(item.graphic->gameObject());
        if (item.clipped && !item.clip.Overlaps(box.rect()) && box.rotation == 0) continue;
        item.graphic->Draw(*this, box, item.clipped ? &item.clip : nullptr);
    }
    Present();
}
