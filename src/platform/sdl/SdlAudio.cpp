/*
 * Plays clips on SDL_mixer channels, making a chunk from a clip on its first Play and keeping it
 * for later ones. OpenMixerDevice starts SDL audio, then the mixer, then makes the device, whose
 * destructor closes them in reverse. Chunks are shared through chunks_, while longChunks_ lists
 * the long decoded ones, which may be freed once silent to make room for another.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "platform/Log.h"

namespace {
class MixerDevice : public AudioDevice {
public:
    ~MixerDevice() override {
        // Sounds stop first, then chunks are freed while the mixer is still open. Raw samples
        // belong to the clips, which are let go after this body, when chunks_ is destroyed.
        Mix_HaltChannel(-1);
        for (auto& [clip, made] : chunks_)
            if (made.chunk) Mix_FreeChunk(made.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Returns the channel that the other methods take, or -1 when the clip has no chunk or no
    // channel is free.
    int Play(const AudioClipPtr& clip, bool loop, float volume) override {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return -1;
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        // A channel keeps its volume from the sound before, so it is set on each play: 0.5 of 128
        // gives 64.
        if (channel >= 0) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        return channel;
    }
    void Stop(int channel) override { Mix_HaltChannel(channel); }
    bool Playing(int channel) const override { return Mix_Playing(channel) != 0; }
    void SetVolume(int channel, float volume) override {
        Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    }
    void SetPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

private:
    Mix_Chunk* ChunkFor(const AudioClipPtr& shared) {
        // A chunk plays straight from its clip's samples: the clip stays as long as its chunk.
        auto it = chunks_.find(shared.get());
        // A failed decode is stored as null as well, so it is neither tried nor logged again.
        if (it != chunks_.end()) return it->second.chunk;
        const AudioClip& clip = *shared;
        Mix_Chunk* chunk = nullptr;
        if (clip.samples.empty() && !clip.encoded.empty()) {
            // Done before decoding, so idle pieces do not sit in memory beside the new one.
            if (clip.encodedSeconds > kLongSeconds) ReleaseIdleLongChunks();
            chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.encoded.data(), static_cast<int>(clip.encoded.size())), 1);
            if (!chunk) Log::Warning("sound " + clip.name + " does not decode: " + Mix_GetError());
            // Null chunks stay out of this list, so ReleaseIdleLongChunks has a real chunk to
            // compare and free.
            if (chunk && clip.encodedSeconds > kLongSeconds) longChunks_.push_back(&clip);
        } else {
            // Nothing is copied or converted here: the samples must already be in the format the
            // mixer was opened with. The length is in bytes, two per sample.
            chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip.samples.data())),
                                      static_cast<Uint32>(clip.samples.size() * sizeof(int16_t)));
        }
        // Sharing the clip also keeps its address, the key, from being reused by another clip.
        chunks_[&clip] = {shared, chunk};
        return chunk;
    }

    // A decoded music piece is megabytes: only the ones still sounding are kept.
    void ReleaseIdleLongChunks() {
        for (auto clip = longChunks_.begin(); clip != longChunks_.end();) {
            Mix_Chunk* chunk = chunks_[*clip].chunk;
            bool sounding = false;
            // Passing -1 asks for the channel count without changing it. A finished channel still
            // names its last chunk, so it must also be playing.
            for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
                sounding = sounding || (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk);
            if (sounding) {
                ++clip;
                continue;
            }
            Mix_FreeChunk(chunk);
            // The map entry goes first, while the iterator still names its key; the vector's erase
            // then gives the next one to look at.
            chunks_.erase(*clip);
            clip = longChunks_.erase(clip);
        }
    }

    static constexpr float kLongSeconds = 5;
    struct Made {
        AudioClipPtr clip;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<const AudioClip*, Made> chunks_;
    std::vector<const AudioClip*> longChunks_;
};
}  // namespace

std::unique_ptr<AudioDevice> OpenMixerDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // At most 24 sounds at once; Play returns -1 beyond that.
    Mix_AllocateChannels(24);
    Mix_Init(MIX_INIT_OGG);
    return std::make_unique<MixerDevice>();
}
