#pragma once
#include <SDL.h>

#include <optional>

#include "platform/Bitmap.h"

// An SDL surface's pixels as the game's straight RGBA bitmap; the surface is freed.
std::optional<Bitmap> BitmapFromSurface(SDL_Surface* surface);
