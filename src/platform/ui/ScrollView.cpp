#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SceneArt.h"

void ScrollView::Awake() {
    if (!GetComponent<RectMask>()) gameObject()->AddComponent<RectMask>();
}

// A list shown starts making all its entries' pictures on the workers, so the ones a drag
// brings in are not made on the main thread in the middle of the drag.
void ScrollView::OnEnable() { SceneArt::StartUnder(Engine::Instance(), *gameObject()); }

void ScrollView::LateUpdate() {
    // The first frame shows the start of the content, once its layout has sized it.
    if (!placed_) {
        placed_ = true;
        ScrollToStart();
    }
    // Real time: a list still moves under a paused game's panel.
    float seconds = Time::unscaledDeltaTime();
    drag_.EndFrame(seconds);
    if (motion_ == Motion::Coasting) Coast(seconds);
    if (motion_ == Motion::Settling) Settle(seconds);
    Clamp();
}

void ScrollView::ScrollBy(float dx, float dy) {
    GameObject* c = content.get();
    if (!c) return;
    if (horizontal) c->transform.localPosition.x += dx;
    if (vertical) c->transform.localPosition.y += dy;
    Clamp();
}

void ScrollView::ScrollToStart() {
    GameObject* c = content.get();
    if (!c) return;
    // The first item at the left edge, or at the top.
    if (horizontal) c->transform.localPosition.x = 1e9f;
    if (vertical) c->transform.localPosition.y = -1e9f;
    Clamp();
}

void ScrollView::Drag(Vec2 screenDelta) {
    float k = std::max(1e-3f, Layout::BoxOf(gameObject()).scale);
    Vec2 moved{screenDelta.x / k, -screenDelta.y / k};
    motion_ = Motion::Still;
    drag_.Add(moved);
    ScrollBy(moved.x, moved.y);
}

void ScrollView::Hold() {
    motion_ = Motion::Still;
    drag_.Reset();
}

void ScrollView::Release() {
    speed_ = horizontal ? drag_.velocity.x : drag_.velocity.y;
    drag_.Reset();
    motion_ = Motion::Coasting;
}

float ScrollView::Along() const {
    const GameObject* c = content.get();
    return c ? (horizontal ? c->transform.localPosition.x : c->transform.localPosition.y) : 0;
}

void ScrollView::Coast(float seconds) {
    float before = Along();
    ScrollBy(horizontal ? speed_ * seconds : 0, vertical ? speed_ * seconds : 0);
    speed_ *= std::exp(-kFriction * seconds);
    // At an end the content stops there; slow enough, it settles on an item.
    if (std::fabs(Along() - before) < 1e-3f || std::fabs(speed_) < kSettleSpeed) motion_ = Motion::Settling;
}

void ScrollView::Settle(float seconds) {
    GameObject* c = content.get();
    if (!c) return;
    float target = NearestRest(), now = Along();
    float next = std::fabs(target - now) < 0.5f ? target : now + (target - now) * std::min(1.0f, seconds * 12);
    (horizontal ? c->transform.localPosition.x : c->transform.localPosition.y) = next;
    Clamp();
    // There, or held at an end short of it.
    if (Along() == target || std::fabs(Along() - now) < 1e-3f) motion_ = Motion::Still;
}

// Each item's start edge (left, or top) against the view's: the content's position that puts it
// there; the nearest of them. Past the far end the content's bounds hold it.
float ScrollView::NearestRest() const {
    const GameObject* c = content.get();
    float now = Along();
    if (!c) return now;
    Vec2 view = transform().size;
    float scale = horizontal ? c->transform.localScale.x : c->transform.localScale.y;
    float best = now, bestGap = -1;
    for (const auto& child : c->children()) {
        if (!child->activeSelf()) continue;
        const Transform& t = child->transform;
        float rest = horizontal ? -view.x / 2 - scale * (t.localPosition.x - t.size.x / 2)
                                : view.y / 2 - scale * (t.localPosition.y + t.size.y / 2);
        if (bestGap < 0 || std::fabs(rest - now) < bestGap) {
            best = rest;
            bestGap = std::fabs(rest - now);
        }
    }
    return best;
}

void ScrollView::Clamp() {
    GameObject* c = content.get();
    if (!c) return;
    Vec2 view = transform().size;
    Vec2 size{c->transform.size.x * c->transform.localScale.x, c->transform.size.y * c->transform.localScale.y};
    // Longer content moves until its far edge meets the view's far edge; shorter
    // content rests at the start (left edge, or top edge).
    auto& p = c->transform.localPosition;
    if (horizontal) {
        float start = size.x / 2 - view.x / 2, end = view.x / 2 - size.x / 2;
        p.x = size.x <= view.x ? start : std::clamp(p.x, end, start);
    }
    if (vertical) {
        float start = view.y / 2 - size.y / 2, end = size.y / 2 - view.y / 2;
        p.y = size.y <= view.y ? start : std::clamp(p.y, start, end);
    }
}
