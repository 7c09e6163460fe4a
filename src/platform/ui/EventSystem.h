#pragma once
#include "platform/core/Math.h"

class GameObject;
class Button;

// Turns queued pointer events into button clicks, scroll drags and collider
// pointer events, once a frame before any behaviour runs.
namespace EventSystem {
// The smallest touch target in canvas pixels: 9 mm on a phone 68 mm wide.
inline constexpr float kMinTouchTarget = 140;

void ProcessInput();
// The object whose graphic is topmost under the point among raycast targets, or
// null. A press near a smaller button above that object goes to the nearest such
// button, so every button takes presses over at least kMinTouchTarget square.
GameObject* RaycastTarget(Vec2 screenPoint);
// The button a press at this point would go to, or null.
Button* ButtonAt(Vec2 screenPoint);
}  // namespace EventSystem
