/*
 * Finds overlaps between colliders as upright rectangles in screen space. Step compares the pairs
 * touching now with those stored in the engine's context by the step before, and from the
 * difference reports enter, stay and exit to the behaviours on both objects. ColliderAt answers
 * pointer queries from the same rectangles.
 */
#include "platform/ui/Collider2D.h"

#include <set>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Guarded.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

Rect Collider2D::ScreenRect() const {
    ScreenBox box = Layout::BoxOf(gameObject());
    // A size of its own counts only if both sides are positive. It is in the object's units and
    // scales with the box: an object 100 wide drawn 200 pixels wide, with size 50, gives 100
    // pixels. The floor avoids dividing by zero.
    if (size.x > 0 && size.y > 0) {
        Vec2 self = transform().size;
        box.size = {box.size.x * size.x / std::max(1e-3f, self.x), box.size.y * size.y / std::max(1e-3f, self.y)};
    }
    // The offset's y is subtracted because screen y grows downwards.
    box.center = {box.center.x + offset.x * box.scale, box.center.y - offset.y * box.scale};
    return box.rect();
}

namespace {
PhysicsState& S() { return Engine::Instance().context().physics; }

std::vector<Collider2D*> ActiveColliders() {
    std::vector<Collider2D*> out;
    Engine::Instance().ForEachObject(
        [&](GameObject* o) {
            if (!o->activeInHierarchy()) return;
            for (auto* c : o->GetComponents<Collider2D>())
                if (c->enabled()) out.push_back(c);
        },
        false);
    return out;
}

void Tell(Collider2D* self, Collider2D* other, void (Behaviour::*event)(Collider2D*)) {
    for (auto* b : self->gameObject()->GetComponents<Behaviour>())
        if (b->isActiveAndEnabled()) Guarded("trigger contact", b, [b, event, other] { (b->*event)(other); });
}
}  // namespace

namespace Physics2D {
void Step() {
    auto colliders = ActiveColliders();
    std::vector<Rect> rects;
    rects.reserve(colliders.size());
    // Rectangles are measured once, before any callback, so a handler that moves an object cannot
    // change this step's overlaps.
    for (auto* c : colliders) rects.push_back(c->ScreenRect());
    std::set<std::pair<uint64_t, uint64_t>> now;
    // Held as references because a callback may destroy a collider that a later pair still names;
    // such pairs are skipped.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> entered, stayed;
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            if (!colliders[i]->isTrigger && !colliders[j]->isTrigger) continue;
            // Colliders on the same object never touch each other.
            if (colliders[i]->gameObject() == colliders[j]->gameObject()) continue;
            if (!rects[i].Overlaps(rects[j])) continue;
            auto key = std::make_pair(colliders[i]->GetInstanceID(), colliders[j]->GetInstanceID());
            now.insert(key);
            (S().contacts.count(key) ? stayed : entered).emplace_back(colliders[i], colliders[j]);
        }
    std::vector<std::pair<uint64_t, uint64_t>> exited;
    for (auto& key : S().contacts)
        if (!now.count(key)) exited.push_back(key);
    // Stored before the callbacks run, so the record is already this step's when game code is
    // called.
    S().contacts = now;
    for (auto& [a, b] : entered)
        if (a && b)
            Tell(a.get(), b.get(), &Behaviour::OnTriggerEnter2D), Tell(b.get(), a.get(), &Behaviour::OnTriggerEnter2D);
    for (auto& [a, b] : stayed)
        if (a && b)
            Tell(a.get(), b.get(), &Behaviour::OnTriggerStay2D), Tell(b.get(), a.get(), &Behaviour::OnTriggerStay2D);
    // Past contacts are kept as ids alone, so both must still resolve to colliders; otherwise the
    // pair ends without a call.
    for (auto& [ia, ib] : exited) {
        auto* a = dynamic_cast<Collider2D*>(Object::FindById(ia));
        auto* b = dynamic_cast<Collider2D*>(Object::FindById(ib));
        if (a && b) Tell(a, b, &Behaviour::OnTriggerExit2D), Tell(b, a, &Behaviour::OnTriggerExit2D);
    }
}

Collider2D* ColliderAt(Vec2 point) {
    Collider2D* best = nullptr;
    int bestOrder = 0;
    for (auto* c : ActiveColliders()) {
        if (!c->ScreenRect().Contains(point)) continue;
        auto* g = c->gameObject()->GetComponent<Graphic>();
        int order = g ? g->sortingOrder : 0;
        // Using >= lets the later collider win a tie. One without a graphic counts as order 0.
        if (!best || order >= bestOrder) best = c, bestOrder = order;
    }
    return best;
}

}  // namespace Physics2D
