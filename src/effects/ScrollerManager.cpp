#include "effects/ScrollerManager.h"

#include "platform/core/GameObject.h"

void ScrollerManager::Start() { initialPosition = transform().position(); }

void ScrollerManager::OnEnable() {
    // The first enabling comes before Start, while the position is still unknown (the origin).
    const Vec3 p = initialPosition;
    if (p.x * p.x + p.y * p.y + p.z * p.z >= 1e-10f) transform().SetPosition(initialPosition);
}
