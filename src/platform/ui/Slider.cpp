/*
 * Turns a press or drag into a value from 0 to 1, moves the thumb and fill to match, and reports
 * whole percents to the bound operation. Showing and reporting are separate steps linked by the
 * last reported percent, which decides whether a change is news.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

Slider::Slider() { Op("SetPercent", &Slider::SetPercent); }

int Slider::percent() const { return static_cast<int>(std::lround(value_ * 100)); }

void Slider::Show(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    reported_ = percent();
    float width = gameObject()->transform.size.x;
    if (GameObject* t = thumb.get()) t->transform.localPosition.x = (value_ - 0.5f) * width;
    if (Image* f = fill.get()) f->fillAmount = value_;
}

void Slider::SetPercent(int p) {
    Show(static_cast<float>(std::clamp(p, 0, 100)) / 100);
    // No percent equals -1, so the operation is called even when the value stays the same.
    reported_ = -1;
    Report();
}

void Slider::Bind(Behaviour* target, const std::string& operation) {
    if (!target || !target->HasOperation(operation)) {
        Log::Error("slider " + gameObject()->name + " bound to unknown operation " + operation);
        return;
    }
    target_ = target;
    operation_ = operation;
}

void Slider::PressAt(Vec2 screenPoint) {
    held_ = true;
    DragTo(screenPoint);
}

void Slider::DragTo(Vec2 screenPoint) {
    ScreenBox box = Layout::BoxOf(gameObject());
    if (box.size.x <= 0) return;
    // Show overwrites the reported percent, so the old one is put back for Report to compare: from
    // 40, a drag to 0.404 stays quiet and 0.406 reports 41.
    int before = reported_;
    Show((screenPoint.x - (box.center.x - box.size.x / 2)) / box.size.x);
    reported_ = before;
    Report();
}

void Slider::Report() {
    // Only whole steps are news: a finger resting on the slider writes nothing.
    int now = percent();
    if (now == reported_) return;
    reported_ = now;
    if (Behaviour* t = target_.get()) t->CallOperation(operation_, now);
}
