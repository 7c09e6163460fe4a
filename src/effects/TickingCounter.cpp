/*
 * Moves a displayed number towards a target from Update, working out each value from the start,
 * the span and the elapsed time, so rounding never builds up.
 */
#include "effects/TickingCounter.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Time.h"
#include "platform/services/Audio.h"
#include "platform/ui/Text.h"

void TickingCounter::Set(int value) {
    counting_ = false;
    from_ = to_ = value;
    Show(value);
}

void TickingCounter::TickTo(int value) {
    // Starts from the number on screen, so a new target in mid-count causes no jump back.
    from_ = shown_;
    to_ = value;
    elapsed_ = 0;
    counting_ = from_ != to_;
    if (!counting_) return Show(value);
    if (AudioSource* s = sound.get()) s->Play();
}

void TickingCounter::Update() {
    if (!counting_) return;
    elapsed_ += Time::unscaledDeltaTime();
    // With seconds at 1, 0.35 elapsed gives step 3, so a count from 100 to 200 shows 130.
    int step = seconds > 0 ? std::min(kSteps, static_cast<int>(elapsed_ / seconds * kSteps)) : kSteps;
    // 64-bit, so a step between two large balances never overflows.
    int64_t span = static_cast<int64_t>(to_) - from_;
    Show(static_cast<int>(from_ + span * step / kSteps));
    if (step == kSteps) counting_ = false;
}

void TickingCounter::Show(int value) {
    shown_ = value;
    if (Text* t = text.get()) t->text = std::to_string(value);
}
