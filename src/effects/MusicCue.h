#pragma once
#include "platform/core/Behaviour.h"
#include "platform/services/Audio.h"

// Asks the music holder for a piece while its object shows: the styling piece on
// a contest scene, the judging piece on its judging area. A scene without a cue
// hears the holder's own piece, the menus' one.
class MusicCue : public Behaviour {
public:
    AudioClipPtr piece;
    void OnEnable() override;
};
