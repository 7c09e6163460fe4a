#pragma once
#include "platform/draw/Sprite.h"

class GameObject;

// Shared helpers of the screens.
class Helper {
public:
    // Puts `refTextures` on every material named with "_Body" of the skinned mesh
    // renderers, then the plain mesh renderers, among the active objects of
    // `refObject` and its descendants. Other materials are left as they are.
    static void SetTextures(GameObject* refObject, const SpritePtr& refTextures);
};
