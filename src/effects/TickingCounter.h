#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class AudioSource;
class Text;

// A number that counts up (or down) to a new value in ten even steps instead of
// jumping, so a payment is seen arriving. Counts real time, like the coin counter.
class TickingCounter : public Behaviour {
public:
    Ref<Text> text;
    Ref<AudioSource> sound;  // played as a count starts
    float seconds = 1.0f;
    static constexpr int kSteps = 10;

    // Shows `value` at once and ends any count.
    void Set(int value);
    // Counts from what is shown to `value`.
    void TickTo(int value);
    int shown() const { return shown_; }
    int target() const { return to_; }

    void Update() override;

private:
    void Show(int value);
    int from_ = 0, to_ = 0, shown_ = 0;
    float elapsed_ = 0;
    bool counting_ = false;
};
