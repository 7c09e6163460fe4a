/*
 * Flattens the tree of active objects into a list of enabled graphics, each with the clip it
 * inherited, then sorts that list by sorting order. Recording and the signature both start from
 * such a list, so they see the same graphics in the same order. Items hold bare pointers and must
 * not outlive the objects they came from; boxes are worked out afresh from the transforms.
 */
#include "platform/ui/SceneDrawing.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/Hash.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"

namespace SceneDrawing {
namespace {
using Hash::Bits;
using Hash::Mix;

// The clip is passed by value, so a mask narrows it for its own subtree and leaves siblings alone.
// It means nothing while clipped is false. The starting object's active state is not checked here:
// Collect tests its roots, CollectUnder takes a hidden object on purpose.
void Walk(const GameObject* o, Rect clip, bool clipped, std::vector<Item>& items) {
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

void SortByOrder(std::vector<Item>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.graphic->sortingOrder < b.graphic->sortingOrder; });
}

DrawList Record(const std::vector<Item>& items, const View& view) {
    DrawList list;
    // One scale for both axes, taken from the widths: 1080 pixels shown in 270 give 0.25, and a
    // point 400 right of the area's corner lands 100 right of the target's.
    float k = view.into.w / view.area.w;
    bool moved = k != 1 || view.area.x != view.into.x || view.area.y != view.into.y;
    auto place = [&](Vec2 p) { return Vec2{view.into.x, view.into.y} + (p - Vec2{view.area.x, view.area.y}) * k; };
    for (auto& item : items) {
        ScreenBox box = Layout::BoxOf(item.graphic->gameObject());
        Rect clip = item.clip;
        if (moved) {
            box.center = place(box.center), box.size = box.size * k, box.scale *= k;
            Vec2 corner = place({clip.x, clip.y});
            clip = {corner.x, corner.y, clip.w * k, clip.h * k};
        }
        // The rectangle ignores rotation, so a turned box may reach into the clip though its
        // rectangle does not; it is drawn anyway.
        if (item.clipped && !clip.Overlaps(box.rect()) && box.rotation == 0) continue;
        item.graphic->Draw(list, box, item.clipped ? &clip : nullptr);
    }
    return list;
}
}  // namespace

std::vector<Item> Collect(const Engine& engine) {
    std::vector<Item> items;
    for (auto& root : engine.roots())
        if (root->activeSelf()) Walk(root.get(), {}, false, items);
    SortByOrder(items);
    return items;
}

std::vector<Item> CollectUnder(const GameObject& object) {
    std::vector<Item> items;
    Walk(&object, {}, false, items);
    SortByOrder(items);
    return items;
}

uint64_t Signature(const Engine& engine) {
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
    // Zero is kept for animating scenes, so a hash that happens to be 0 becomes 1.
    return h == 0 ? 1 : h;
}

DrawList Record(const Engine& engine) { return Record(Collect(engine), View{}); }

DrawList RecordUnder(const GameObject& object, const View& view) { return Record(CollectUnder(object), view); }
}  // namespace SceneDrawing
