#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/ui/Layout.h"
#include "platform/ui/RectMask.h"

void ScrollView::Awake() {
    if (!GetComponent<RectMask>()) gameObject()->AddComponent<RectMask>();
}

void ScrollView::LateUpdate() {
    // The first frame shows the start of the content, once its layout has sized it.
    if (!placed_) {
        placed_ = true;
        ScrollToStart();
    }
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
    ScrollBy(screenDelta.x / k, -screenDelta.y / k);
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
