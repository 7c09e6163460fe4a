#pragma once
#include "platform/core/Behaviour.h"

// Lines up the active children in a row or a column and sizes this object to fit them.
class LayoutGroup : public Behaviour {
public:
    enum class Direction { Horizontal, Vertical };
    Direction direction = Direction::Horizontal;
    float spacing = 20;
    float padding = 20;

    void OnEnable() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }
    void Rebuild();
};
