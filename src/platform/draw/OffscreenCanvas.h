#pragma once
#include <memory>

#include "platform/draw/Canvas.h"

// A canvas in memory, for pictures of the frame and for tests: the backend draws
// it on a software renderer that needs no display at all. 0: the screen's size.
std::unique_ptr<Canvas> CreateOffscreenCanvas(int width = 0, int height = 0);
