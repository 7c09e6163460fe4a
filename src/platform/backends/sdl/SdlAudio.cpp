#include "platform/backends/sdl/SdlAudio.h"

#include <SDL.h>

#include <map>

#include "platform/backends/sdl/MixerLibrary.h"
#include "platform/core/Log.h"

namespace {
class MixerDevice : public AudioDevice {
public:
    explicit MixerDevice(const MixerLibrary& mix) : mix_(mix) {}
    ~MixerDevice() override {
        StopMusic();
        mix_.haltChannel(-1);
        for (auto& [clip, made] : chunks_)
            if (made.chunk) mix_.freeChunk(made.chunk);
        mix_.closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const AudioClipPtr& clip, bool loop, float volume) override {
        // A sound still on its way: nothing is made from it, so its real one plays once filled in.
        if (clip->samples.empty() && clip->encoded.empty()) return -1;
        if (IsPiece(*clip)) return PlayMusic(clip, loop, volume);
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return -1;
        int channel = mix_.playChannelTimed(-1, chunk, loop ? -1 : 0, -1);
        if (channel >= 0) mix_.volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        return channel;
    }
    void Stop(int channel) override {
        if (channel < kMusicIds) mix_.haltChannel(channel);
        else if (channel == musicId_) StopMusic();
    }
    bool Playing(int channel) const override {
        if (channel < kMusicIds) return mix_.playing(channel) != 0;
        return channel == musicId_ && mix_.playingMusic() != 0;
    }
    void SetVolume(int channel, float volume) override {
        int level = static_cast<int>(volume * MIX_MAX_VOLUME);
        if (channel < kMusicIds) mix_.volume(channel, level);
        else if (channel == musicId_) mix_.volumeMusic(level);
    }
    void SetPaused(bool paused) override {
        paused ? mix_.pause(-1) : mix_.resume(-1);
        paused ? mix_.pauseMusic() : mix_.resumeMusic();
    }

private:
    // A music piece is seconds of sound: decoding it whole took tens of milliseconds of the
    // frame that started it and megabytes of samples, so it streams from its file's bytes on
    // the mixer's own thread instead. The mixer streams one piece at a time, as the game plays.
    static bool IsPiece(const AudioClip& clip) {
        return clip.samples.empty() && !clip.encoded.empty() && clip.encodedSeconds > kLongSeconds;
    }

    // The piece's id: apart from the channels, and new for every piece, so a source whose
    // piece another has replaced neither stops nor turns down the one playing now.
    int PlayMusic(const AudioClipPtr& clip, bool loop, float volume) {
        StopMusic();
        Mix_Music* music =
            mix_.loadMusRw(SDL_RWFromConstMem(clip->encoded.data(), static_cast<int>(clip->encoded.size())), 1);
        if (!music) {
            Log::Warning("music " + clip->name + " does not decode: " + SDL_GetError());
            return -1;
        }
        mix_.volumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
        if (mix_.playMusic(music, loop ? -1 : 1) != 0) {
            Log::Warning("music " + clip->name + " does not play: " + SDL_GetError());
            mix_.freeMusic(music);
            return -1;
        }
        music_ = music;
        musicClip_ = clip;  // the stream reads the clip's bytes as it plays
        musicId_ = ++lastMusicId_;
        return musicId_;
    }

    void StopMusic() {
        if (!music_) return;
        mix_.haltMusic();
        mix_.freeMusic(music_);
        music_ = nullptr;
        musicClip_.reset();
        musicId_ = -1;
    }

    Mix_Chunk* ChunkFor(const AudioClipPtr& shared) {
        // A chunk plays straight from its clip's samples: the clip stays as long as its chunk.
        auto it = chunks_.find(shared.get());
        if (it != chunks_.end()) return it->second.chunk;
        const AudioClip& clip = *shared;
        Mix_Chunk* chunk = nullptr;
        if (clip.samples.empty() && !clip.encoded.empty()) {
            chunk = mix_.loadWavRw(SDL_RWFromConstMem(clip.encoded.data(), static_cast<int>(clip.encoded.size())), 1);
            if (!chunk) Log::Warning("sound " + clip.name + " does not decode: " + SDL_GetError());
        } else {
            chunk = mix_.quickLoadRaw(reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip.samples.data())),
                                      static_cast<Uint32>(clip.samples.size() * sizeof(int16_t)));
        }
        chunks_[&clip] = {shared, chunk};
        return chunk;
    }

    const MixerLibrary& mix_;
    static constexpr float kLongSeconds = 5;
    static constexpr int kMusicIds = 1 << 20;  // above every channel the mixer has
    struct Made {
        AudioClipPtr clip;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<const AudioClip*, Made> chunks_;
    Mix_Music* music_ = nullptr;
    AudioClipPtr musicClip_;
    int musicId_ = -1, lastMusicId_ = kMusicIds;
};
}  // namespace

std::unique_ptr<AudioDevice> OpenMixerDevice() {
    const MixerLibrary* mix = MixerLibrary::Get();
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (mix->openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->allocateChannels(24);
    mix->init(MIX_INIT_OGG);
    return std::make_unique<MixerDevice>(*mix);
}
