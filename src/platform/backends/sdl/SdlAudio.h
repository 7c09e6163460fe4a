#pragma once
#include <memory>

#include "platform/services/Audio.h"

// The SDL mixer as the game's audio device; null when no sound device opens.
std::unique_ptr<AudioDevice> OpenMixerDevice();
