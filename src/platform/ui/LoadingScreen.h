#pragma once
#include "platform/core/GameObject.h"

// Marks a scene's loading panel: while one is showing, the scene is on its way
// out and the back key does nothing (see BackKey).
class LoadingScreen : public Component {};
