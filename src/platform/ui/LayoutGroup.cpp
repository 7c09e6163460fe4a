/*
 * Sizes the object along its direction from its active children, then places them in order,
 * centred on the object's origin; the cross size stays as it was.
 */
#include "platform/ui/LayoutGroup.h"

void LayoutGroup::Rebuild() {
    GameObject* self = gameObject();
    float length = padding;
    float thickness = 0;
    bool horizontal = direction == Direction::Horizontal;
    std::vector<GameObject*> shown;
    for (auto& c : self->children())
        if (c->activeSelf()) shown.push_back(c.get());
    for (size_t i = 0; i < shown.size(); ++i) {
        Vec2 s = shown[i]->transform.size;
        length += (horizontal ? s.x : s.y) + (i + 1 < shown.size() ? spacing : 0);
        thickness = std::max(thickness, horizontal ? s.y : s.x);
    }
    length += padding;
    Vec2& size = self->transform.size;
    if (horizontal) size.x = length;
    else size.y = length;
    // Widths 100 and 60 with spacing and padding 20 give length 220, so the cursor starts at -90
    // and the centres land at -40 and 60. In a column y runs upwards, so the same extents give 40
    // and -60.
    float cursor = -length / 2 + padding;
    for (GameObject* c : shown) {
        Vec2 s = c->transform.size;
        float extent = horizontal ? s.x : s.y;
        if (horizontal) c->transform.localPosition.x = cursor + extent / 2;
        else c->transform.localPosition.y = length / 2 - (cursor + length / 2) - extent / 2;
        cursor += extent + spacing;
    }
    (void)thickness;
}
