#pragma once
#include <string>
#include <vector>

#include "platform/Audio.h"

// The game's sounds, loaded once per engine on first use from the files rendered by
// tools/sound/render.py (made up here only when a file is missing).
// Effects: click (= tap, every button's), select, purchase, reward, video, coin,
// star, win, lose, whoosh (the judges' reveal), tick, camera.
// Music loops: music_home (menus and the home room; also "music"), music_styling,
// music_judging.
namespace SoundBank {
AudioClipPtr Get(const std::string& name);
std::vector<std::string> Names();
}  // namespace SoundBank
