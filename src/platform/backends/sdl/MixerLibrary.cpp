/*
 * Fills one table of SDL_mixer function pointers and hands out the same table to every caller.
 * Load binds the entries through DRESSUP_MIX, which takes the linked address in the browser and
 * looks the name up in the opened library on the desktop. Get runs Load on first use and passes on
 * its result, null included, so callers must test the pointer before they use the table.
 */
#include "platform/backends/sdl/MixerLibrary.h"

#ifndef __EMSCRIPTEN__
#include "platform/backends/desktop/LateLibrary.h"
#endif

namespace {
// Each function of the table by its name: linked in, in the browser; looked up, on the desktop.
#ifdef __EMSCRIPTEN__
#define DRESSUP_MIX(field, name) (mixer.field = &(name), true)
#else
constexpr const char* kWhat = "sound";
#define DRESSUP_MIX(field, name) LateLibrary::Bind(library, #name, mixer.field, kWhat)
#endif

const MixerLibrary* Load() {
#ifndef __EMSCRIPTEN__
    void* library = LateLibrary::Open("libSDL2_mixer-2.0.so.0", kWhat);
    if (!library) return nullptr;
#endif
    // Static, so the pointer handed out stays valid after Load returns.
    static MixerLibrary mixer;
    // The chain stops at the first function that cannot be bound, leaving the later fields null;
    // the table is then withheld as a whole, so a caller never meets a half-filled one.
    bool bound = DRESSUP_MIX(openAudio, Mix_OpenAudio) && DRESSUP_MIX(closeAudio, Mix_CloseAudio) &&
                 DRESSUP_MIX(init, Mix_Init) && DRESSUP_MIX(allocateChannels, Mix_AllocateChannels) &&
                 DRESSUP_MIX(loadWavRw, Mix_LoadWAV_RW) && DRESSUP_MIX(quickLoadRaw, Mix_QuickLoad_RAW) &&
                 DRESSUP_MIX(freeChunk, Mix_FreeChunk) && DRESSUP_MIX(playChannelTimed, Mix_PlayChannelTimed) &&
                 DRESSUP_MIX(haltChannel, Mix_HaltChannel) && DRESSUP_MIX(playing, Mix_Playing) &&
                 DRESSUP_MIX(volume, Mix_Volume) && DRESSUP_MIX(pause, Mix_Pause) && DRESSUP_MIX(resume, Mix_Resume) &&
                 DRESSUP_MIX(loadMusRw, Mix_LoadMUS_RW) && DRESSUP_MIX(freeMusic, Mix_FreeMusic) &&
                 DRESSUP_MIX(playMusic, Mix_PlayMusic) && DRESSUP_MIX(haltMusic, Mix_HaltMusic) &&
                 DRESSUP_MIX(playingMusic, Mix_PlayingMusic) && DRESSUP_MIX(volumeMusic, Mix_VolumeMusic) &&
                 DRESSUP_MIX(pauseMusic, Mix_PauseMusic) && DRESSUP_MIX(resumeMusic, Mix_ResumeMusic);
    return bound ? &mixer : nullptr;
}
#undef DRESSUP_MIX
}  // namespace

const MixerLibrary* MixerLibrary::Get() {
#ifdef __EMSCRIPTEN__
    static const MixerLibrary* mixer = Load();
    return mixer;
#else
    return LateLibrary::Once(Load);
#endif
}
