#pragma once
#include <memory>

#include "platform/Canvas.h"

// Drawing on an SDL renderer: the window's, or a software one on an offscreen
// surface that needs no display at all.
std::unique_ptr<Canvas> CreateOffscreenCanvas(int width = 1080, int height = 1920);
