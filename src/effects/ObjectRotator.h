#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

// A steady turn about one local axis; the other two angles stay as they started.
class ObjectRotator : public Behaviour {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    Axis RotateAxis = Axis::X;
    float RotarSpeed = 0;  // degrees per second of game time
    float rotateDegree = 0;
    Vec3 OriginalRotate{0, 0, 0};

    void Start() override;
    void Update() override;
};
