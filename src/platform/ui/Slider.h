#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Image;

// A horizontal slider that a finger or the mouse sets: a press anywhere along it puts the
// thumb there and a drag carries it on; the value runs from 0 at the left end to 1 at the
// right. Each change calls the bound operation with the value in hundredths (0 to 100).
//
// Use: on an object as wide as the thumb's travel and at least kMinHeight tall (it takes
// the presses), with the thumb as a child; optionally a fill image (filled to the value).
class Slider : public Behaviour {
public:
    // Canvas pixels: 132 is 44 CSS px on a phone 360 px wide, a finger's width.
    static constexpr float kThumb = 136;
    static constexpr float kMinHeight = 140;

    Slider();

    Ref<GameObject> thumb;
    Ref<Image> fill;

    float value() const { return value_; }
    int percent() const;
    // Shows a value without reporting it (the saved one, when the panel opens).
    void Show(float value);
    // Sets the value as the player does: shown and reported. Also the driver's way in.
    void SetPercent(int percent);
    void Bind(Behaviour* target, const std::string& operation);

    // The pointer, in screen pixels: pressed on the slider, moved while held, let go.
    void PressAt(Vec2 screenPoint);
    void DragTo(Vec2 screenPoint);
    void Release() { held_ = false; }
    // A finger is on it: what it sets may wait for the finger to lift before being written down.
    bool held() const { return held_; }

private:
    void Report();
    float value_ = 1;
    int reported_ = -1;
    bool held_ = false;
    Ref<Behaviour> target_;
    std::string operation_;
};
