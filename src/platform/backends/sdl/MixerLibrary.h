#pragma once
#include <SDL_mixer.h>

// The SDL mixer's functions the game's sound uses. On the desktop the mixer is opened when
// the sound device first opens instead of before main: with its decoders and synthesiser
// (fluidsynth, jack, pulse's simple API, readline and the rest) it was 18 of the libraries
// loaded before main, about 5 ms of every start. In the browser it is linked in.
struct MixerLibrary {
    decltype(Mix_OpenAudio)* openAudio = nullptr;
    decltype(Mix_CloseAudio)* closeAudio = nullptr;
    decltype(Mix_Init)* init = nullptr;
    decltype(Mix_AllocateChannels)* allocateChannels = nullptr;
    decltype(Mix_LoadWAV_RW)* loadWavRw = nullptr;
    decltype(Mix_QuickLoad_RAW)* quickLoadRaw = nullptr;
    decltype(Mix_FreeChunk)* freeChunk = nullptr;
    decltype(Mix_PlayChannelTimed)* playChannelTimed = nullptr;
    decltype(Mix_HaltChannel)* haltChannel = nullptr;
    decltype(Mix_Playing)* playing = nullptr;
    decltype(Mix_Volume)* volume = nullptr;
    decltype(Mix_Pause)* pause = nullptr;
    decltype(Mix_Resume)* resume = nullptr;
    decltype(Mix_LoadMUS_RW)* loadMusRw = nullptr;
    decltype(Mix_FreeMusic)* freeMusic = nullptr;
    decltype(Mix_PlayMusic)* playMusic = nullptr;
    decltype(Mix_HaltMusic)* haltMusic = nullptr;
    decltype(Mix_PlayingMusic)* playingMusic = nullptr;
    decltype(Mix_VolumeMusic)* volumeMusic = nullptr;
    decltype(Mix_PauseMusic)* pauseMusic = nullptr;
    decltype(Mix_ResumeMusic)* resumeMusic = nullptr;

    // Opened by the first caller on any thread (others wait for it); nullptr, with one log
    // line, when it cannot be: the game then plays without sound.
    static const MixerLibrary* Get();
};
