#pragma once
#include "platform/core/GameObject.h"

// Clips the drawing and the pointer hits of this object's children to its rectangle.
class RectMask : public Component {};
