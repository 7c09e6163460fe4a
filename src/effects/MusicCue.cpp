/*
 * Hands its piece to BgSoundController each time the object is enabled.
 */
#include "effects/MusicCue.h"

#include "effects/BgSoundController.h"

void MusicCue::OnEnable() { BgSoundController::Cue(piece); }
