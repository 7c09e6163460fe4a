#pragma once
#include <string>

#include "platform/draw/Sprite.h"

// One promoted game from the catalogue.
struct GamesData {
    std::string appVersion;  // carried along; nothing reads it
    std::string appName;     // also the file name of its icon, without ".png"
    std::string appLink;     // what its icon button opens
    SpritePtr appIcon;       // never in the catalogue text; set when the picture arrives
};
