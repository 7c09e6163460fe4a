#include "platform/Canvas.h"

#include <algorithm>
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

void Canvas::DrawScene(const Engine& engine) {
    Clear(Color(0, 0, 0, 1));
    for (auto& item : Collect(engine)) {
        ScreenBox box = Layout::BoxOf(item.graphic->gameObject());
        if (item.clipped && !item.clip.Overlaps(box.rect()) && box.rotation == 0) continue;
        item.graphic->Draw(*this, box, item.clipped ? &item.clip : nullptr);
    }
    Present();
}
