#pragma once
#include "platform/Math.h"

class GameObject;
class Button;

// Turns queued pointer events into button clicks, scroll drags and collider
// pointer events, once a frame before any behaviour runs.
namespace EventSystem {
void ProcessInput();
// The object whose graphic is topmost under the point among raycast targets, or null.
GameObject* RaycastTarget(Vec2 screenPoint);
// The button a press at this point would go to, or null.
Button* ButtonAt(Vec2 screenPoint);
void Reset();
}  // namespace EventSystem
