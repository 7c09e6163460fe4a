#pragma once
#include <cstddef>
#include <string>

#include "platform/core/Object.h"
#include "platform/services/Audio.h"
#include "platform/ui/Image.h"
#include "platform/ui/SceneHelpers.h"
#include "platform/ui/Text.h"

// Small null-safe steps shared by the level screens (beside Show, Play, Stop and SetText):
// every scene reference is optional, so each is tested before use.
namespace LevelUi {
inline void SetFill(const Ref<Image>& image, float amount) {
    if (Image* i = image.get()) i->fillAmount = amount;
}
// A switched-off source stays silent whoever asks it to play.
inline void SwitchOff(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.get()) {
        s->Stop();
        s->mute = true;
        s->SetEnabled(false);
    }
}

// A loading screen's reading of a background load: ready (0.9) reads as done.
struct LoadReading {
    std::string text;
    float fill = 0;
};
LoadReading ReadProgress(float progress);

// `index` when it names one of `count` entries; otherwise 0, with one log line
// naming `what` (an index from the save file or the session must never crash a screen).
int CheckedIndex(int index, size_t count, const std::string& what);
}  // namespace LevelUi
