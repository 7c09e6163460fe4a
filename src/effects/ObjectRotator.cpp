/*
 * Adds up an angle each frame and writes it over one axis of the angles kept at Start.
 */
#include "effects/ObjectRotator.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void ObjectRotator::Start() { OriginalRotate = transform().localEulerAngles; }

void ObjectRotator::Update() {
    // Kept within one turn, so it doesn't grow without end: 350 plus 20 becomes 10.
    rotateDegree = std::fmod(rotateDegree + RotarSpeed * Time::deltaTime(), 360.0f);
    Vec3 angles = OriginalRotate;
    switch (RotateAxis) {
        case Axis::Y: angles.y = rotateDegree; break;
        case Axis::Z: angles.z = rotateDegree; break;
        default: angles.x = rotateDegree; break;  // unknown axes turn about x
    }
    transform().localEulerAngles = angles;
}
