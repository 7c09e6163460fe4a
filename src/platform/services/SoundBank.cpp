/*
 * Hands out audio clips by name, cached per engine, so repeated requests for a name share one
 * clip. Get creates a clip on first use through Make, which tries the shipped Ogg file, then an
 * empty placeholder if that file is still on its way, then synthesised tones. Placeholders are
 * marked awaiting and are overwritten in place by a later Get or by Complete, so pointers already
 * handed out see the new sound. Shipped clips carry their encoded bytes and a length from
 * OggSeconds; synthesised ones hold 16-bit stereo samples from Render.
 */
#include "platform/services/SoundBank.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

namespace {
constexpr int kRate = 44100;
constexpr float kTau = 6.2831853f;

struct Note {
    float start, length, frequency, volume;
    float bend = 0;  // frequency change per second
};

// Adds the notes into one float buffer, so overlapping notes sum, then converts it to 16-bit
// stereo. A note running past total is cut: the music's last one starts at 7.75 s, lasts 0.3 s and
// stops at 8.
AudioClipPtr Render(const std::string& name, const std::vector<Note>& notes, float total, bool noise = false) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    size_t frames = static_cast<size_t>(total * kRate);
    std::vector<float> mix(frames, 0);
    uint32_t seed = 22222;
    for (const Note& n : notes) {
        size_t begin = static_cast<size_t>(n.start * kRate);
        size_t count = static_cast<size_t>(n.length * kRate);
        float phase = 0;
        for (size_t i = 0; i < count && begin + i < frames; ++i) {
            float t = static_cast<float>(i) / kRate;
            // Rises to full level in 5 ms, which avoids a click at the start, and decays to
            // exp(-4), about 2%, by the note's end.
            float env = std::min(1.0f, t * 200) * std::exp(-4.0f * t / n.length);
            float f = n.frequency + n.bend * t;
            // Phase is summed step by step because a bend changes f; using f times t instead would
            // bend the pitch twice as far.
            phase += kTau * f / kRate;
            float v = std::sin(phase) * 0.7f + std::sin(phase * 2) * 0.2f;
            if (noise) {
                seed = seed * 1664525u + 1013904223u;
                v = v * 0.3f + (static_cast<float>(seed >> 8) / 16777216.0f * 2 - 1) * 0.7f;
            }
            mix[begin + i] += v * env * n.volume;
        }
    }
    clip->samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        // Summed notes can pass 1, and converting an out-of-range float to int16_t is undefined,
        // so the clamp comes first; peaks end at 26000, below the 32767 limit.
        auto s = static_cast<int16_t>(std::clamp(mix[i], -1.0f, 1.0f) * 26000);
        clip->samples[i * 2] = clip->samples[i * 2 + 1] = s;
    }
    return clip;
}

// The play length of an Ogg Vorbis file: its last page's sample position over the
// rate in its identification header. Zero when the bytes are not such a file.
float OggSeconds(const std::string& bytes) {
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
        return v;
    };
    size_t id = bytes.find("\x01vorbis");
    if (bytes.compare(0, 4, "OggS") != 0 || id == std::string::npos || id + 16 > bytes.size()) return 0;
    uint32_t rate = u32(id + 12);
    // The first four bytes are OggS by now, so rfind finds a page. Its 64-bit position at offset 6
    // counts samples per channel: 88200 at a rate of 44100 gives 2 seconds.
    size_t last = bytes.rfind("OggS");
    if (rate == 0 || last + 14 > bytes.size()) return 0;
    uint64_t granule = u32(last + 6) | static_cast<uint64_t>(u32(last + 10)) << 32;
    return static_cast<float>(static_cast<double>(granule) / rate);
}

// A rendered file under assets/sound, or null when it is missing or unreadable.
AudioClipPtr Shipped(const std::string& name, const std::string& file) {
    std::string path = "sound/" + file + ".ogg";
    if (!Assets::Exists(path)) return nullptr;
    auto bytes = Assets::ReadText(path, 2 << 20);
    float seconds = bytes ? OggSeconds(*bytes) : 0;
    if (seconds <= 0) {
        Log::Warning("sound " + path + " is not an Ogg Vorbis file; a made-up one plays instead");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->encoded = std::move(*bytes);
    clip->encodedSeconds = seconds;
    return clip;
}

// The shipped file a sound plays; the tap is every button's click.
std::string FileOf(const std::string& name) {
    if (name == "click" || name == "tap") return "tap";
    if (name == "music") return "music_home";
    return name;
}

// Made here only when its file is missing, so a broken install still sounds.
AudioClipPtr Make(const std::string& name) {
    if (auto clip = Shipped(name, FileOf(name))) return clip;
    // Must come before the synthesised sounds: a made-up clip is not awaiting, so Get and Complete
    // would never swap in the real file.
    if (Assets::Coming("sound/" + FileOf(name) + ".ogg")) {
        auto waiting = std::make_shared<AudioClip>();
        waiting->name = name;
        waiting->awaiting = true;
        return waiting;
    }
    if (name == "click" || name == "tap") return Render(name, {{0, 0.06f, 880, 0.5f}}, 0.08f);
    if (name == "select") return Render(name, {{0, 0.08f, 660, 0.45f}, {0.05f, 0.1f, 990, 0.4f}}, 0.18f);
    if (name == "purchase")
        return Render(name, {{0, 0.1f, 784, 0.5f}, {0.08f, 0.1f, 988, 0.5f}, {0.16f, 0.2f, 1319, 0.5f}}, 0.4f);
    if (name == "reward" || name == "coin")
        return Render(name, {{0, 0.08f, 1568, 0.4f}, {0.07f, 0.25f, 2093, 0.45f}}, 0.35f);
    if (name == "video")
        return Render(name, {{0, 0.15f, 523, 0.4f}, {0.12f, 0.15f, 659, 0.4f}, {0.24f, 0.3f, 784, 0.45f}}, 0.6f);
    if (name == "star") return Render(name, {{0, 0.3f, 1175, 0.45f, 600}}, 0.32f);
    if (name == "win")
        return Render(name,
                      {{0, 0.15f, 523, 0.5f},
                       {0.15f, 0.15f, 659, 0.5f},
                       {0.3f, 0.15f, 784, 0.5f},
                       {0.45f, 0.5f, 1047, 0.55f}},
                      1.0f);
    if (name == "lose") return Render(name, {{0, 0.25f, 392, 0.45f}, {0.22f, 0.45f, 330, 0.45f, -60}}, 0.7f);
    if (name == "whoosh") return Render(name, {{0, 0.35f, 300, 0.35f, 900}}, 0.36f, true);
    if (name == "tick") return Render(name, {{0, 0.05f, 1200, 0.4f}}, 0.06f);
    if (name == "camera") return Render(name, {{0, 0.05f, 2000, 0.4f}, {0.06f, 0.12f, 180, 0.5f}}, 0.2f, true);
    if (name.rfind("music", 0) == 0) {
        // A gentle four-bar loop: chord tones over a soft bass, 8 seconds.
        const float chords[4][3] = {{523, 659, 784}, {440, 523, 659}, {349, 440, 523}, {392, 494, 587}};
        const float bass[4] = {131, 110, 87, 98};
        std::vector<Note> notes;
        for (int bar = 0; bar < 4; ++bar)
            for (int step = 0; step < 8; ++step) {
                // Bars last 2 s and steps 0.25 s: bar 1, step 4 lands at 3 s and plays 523 Hz,
                // with a 110 Hz bass since 4 % 4 is 0.
                float t = bar * 2.0f + step * 0.25f;
                notes.push_back({t, 0.3f, chords[bar][step % 3], 0.12f});
                if (step % 4 == 0) notes.push_back({t, 0.9f, bass[bar], 0.22f});
            }
        return Render(name, notes, 8.0f);
    }
    // Get keeps this beep, so an unknown name warns on its first request and not on later ones.
    Log::Warning("no sound named " + name);
    return Render(name, {{0, 0.05f, 440, 0.3f}}, 0.06f);
}
}  // namespace

namespace SoundBank {
AudioClipPtr Get(const std::string& name) {
    auto& clip = Engine::Instance().context().assets.sounds[name];
    if (!clip) clip = Make(name);
    else if (clip->awaiting) *clip = *Make(name);  // its file may have come since
    return clip;
}

void Complete() {
    for (auto& [name, clip] : Engine::Instance().context().assets.sounds)
        if (clip && clip->awaiting) *clip = *Make(name);
}

std::vector<std::string> Names() {
    return {"click", "tap",    "select", "purchase", "reward",     "video",         "coin",          "star", "win",
            "lose",  "whoosh", "tick",   "camera",   "music_home", "music_styling", "music_judging", "music"};
}
}  // namespace SoundBank
