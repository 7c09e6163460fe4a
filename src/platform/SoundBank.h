#pragma once
#include <string>
#include <vector>

#include "platform/Audio.h"

// The game's sounds, synthesised once on first use: short effects and a music loop.
// Names: click, select, purchase, reward, video, coin, star, win, lose, whoosh,
// tick, camera, music.
namespace SoundBank {
AudioClipPtr Get(const std::string& name);
std::vector<std::string> Names();
}  // namespace SoundBank
