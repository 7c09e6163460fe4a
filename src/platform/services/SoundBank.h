#pragma once
#include <string>
#include <vector>

#include "platform/services/Audio.h"

// The game's sounds, loaded once per engine on first use from the files rendered by
// tools/sound/render.py (made up here only when a file is missing). A sound whose file is
// still coming (Assets::Coming) is silent until Complete fills it in place: the same clip, so
// a source that holds it, a looping piece too, plays the real one from then on.
// Effects: click (= tap, every button's), select, purchase, reward, video, coin,
// star, win, lose, whoosh (the judges' reveal), tick, camera.
// Music loops: music_home (menus and the home room; also "music"), music_styling,
// music_judging.
namespace SoundBank {
AudioClipPtr Get(const std::string& name);
std::vector<std::string> Names();
// Fills the sounds that waited for their files: with the file now there, else made up.
void Complete();
}  // namespace SoundBank
