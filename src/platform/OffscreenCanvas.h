#pragma once
#include <memory>

#include "platform/Canvas.h"

// A canvas in memory, for pictures of the frame and for tests: the backend draws
// it on a software renderer that needs no display at all.
std::unique_ptr<Canvas> CreateOffscreenCanvas(int width = 1080, int height = 1920);
