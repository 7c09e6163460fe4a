#!/usr/bin/env python3
"""Composes the game's music and effects as MIDI and renders them with a General
MIDI soundfont into the Ogg Vorbis files under assets/sound.

Needs fluidsynth, fluid-soundfont-gm and vorbis-tools (oggenc); the game itself
only reads the rendered files. Each music piece is played twice and the second
pass is kept, so the ringing of its last bar is already under its first: the loop
has no seam.

    python3 tools/sound/render.py [--soundfont FILE] [--out assets/sound] [NAME...]
"""
import argparse
import array
import os
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
DRUMS = 9

# ---------------------------------------------------------------- MIDI bytes


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Song:
    """Notes in beats on up to sixteen channels; written as a one-track MIDI file."""

    PPQ = 480

    def __init__(self, bpm, programs):
        self.bpm = bpm
        self.programs = programs  # channel -> General MIDI program
        self.notes = []  # (beat, length, channel, pitch, velocity)
        self.controls = []  # (beat, channel, controller, value)

    def note(self, beat, length, channel, pitch, velocity=90):
        self.notes.append((beat, length, channel, pitch, velocity))

    def midi(self, passes=1, beats_per_pass=0, tail_beats=0):
        events = []  # (tick, order, bytes)
        for ch, program in self.programs.items():
            events.append((0, 0, bytes([0xC0 | ch, program])))
            events.append((0, 0, bytes([0xB0 | ch, 91, 40])))  # a little room
        for beat, ch, cc, value in self.controls:
            events.append((round(beat * self.PPQ), 1, bytes([0xB0 | ch, cc, value])))
        for p in range(passes):
            shift = p * beats_per_pass
            for beat, length, ch, pitch, vel in self.notes:
                on = round((beat + shift) * self.PPQ)
                off = round((beat + shift + length) * self.PPQ) - 1
                events.append((on, 2, bytes([0x90 | ch, pitch, vel])))
                events.append((max(off, on + 1), 1, bytes([0x80 | ch, pitch, 0])))
        end = round((passes * beats_per_pass + tail_beats) * self.PPQ)
        events.sort(key=lambda e: (e[0], e[1]))
        track = bytearray()
        tempo = round(60_000_000 / self.bpm)
        track += b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big")
        now = 0
        for tick, _, data in events:
            track += vlq(tick - now) + data
            now = tick
        track += vlq(max(0, end - now)) + b"\xff\x2f\x00"
        return b"MThd" + struct.pack(">IHHH", 6, 0, 1, self.PPQ) + b"MTrk" + struct.pack(">I", len(track)) + track


# ---------------------------------------------------------------- harmony helpers

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4', 'Bb3', 'F#5' -> MIDI number (C4 = 60)."""
    base = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return base + 12 * (int(rest) + 1)


def chord(root, quality="maj"):
    r = pitch(root)
    third = 3 if quality == "min" else 4
    return [r, r + third, r + 7]


def melody(song, ch, start, phrase, velocity=92):
    """phrase: 'pitch:beats' words; '-' rests."""
    beat = start
    for word in phrase.split():
        name, length = word.split(":")
        length = float(length)
        if name != "-":
            song.note(beat, length * 0.95, ch, pitch(name), velocity)
        beat += length
    return beat


# ---------------------------------------------------------------- the pieces


def home():
    """The menus and the home room: an easy-going F major tune with electric piano."""
    s = Song(100, {0: 4, 1: 33, 2: 73, 3: 11})
    prog = [("F3", "maj"), ("D3", "min"), ("Bb2", "maj"), ("C3", "maj")] * 4
    for bar, (root, q) in enumerate(prog):
        b = bar * 4
        tones = chord(root, q)
        for off in (0, 1.5, 2.5):  # a lilting comp
            for t in tones:
                s.note(b + off, 0.9, 0, t + 12, 62)
        bass = pitch(root) - 12
        s.note(b, 1.4, 1, bass, 92)
        s.note(b + 1.5, 0.5, 1, bass + 7, 80)
        s.note(b + 2, 1.4, 1, bass, 88)
        s.note(b + 3.5, 0.5, 1, bass + 12, 78)
        s.note(b, 0.5, DRUMS, 36, 70)
        s.note(b + 2, 0.5, DRUMS, 37, 60)
        for e in range(8):
            s.note(b + e * 0.5, 0.25, DRUMS, 42, 44 if e % 2 else 56)
    a = "A5:1 C6:0.5 A5:0.5 G5:1 F5:1 | D5:1.5 F5:0.5 A5:2 | Bb5:1 A5:0.5 G5:0.5 F5:1 D5:1 | E5:1 G5:1 C6:2"
    b = "C6:1.5 A5:0.5 F5:1 A5:1 | D6:1 C6:1 A5:2 | Bb5:0.5 A5:0.5 G5:1 F5:0.5 G5:0.5 A5:1 | G5:1 E5:1 F5:2"
    beat = 0
    for phrase in (a, b, a, b):
        beat = melody(s, 2, beat, phrase.replace("|", ""), 84)
    for bar in range(0, 16, 4):  # a glint at each phrase's turn
        s.note(bar * 4 + 3, 1, 3, pitch("C6"), 50)
        s.note(bar * 4 + 3.5, 0.5, 3, pitch("F6"), 50)
    return s, 64


def styling():
    """Styling the model: a bright 120 bpm groove in A minor and C, vibraphone lead."""
    s = Song(120, {0: 27, 1: 38, 2: 11, 3: 45})
    prog = [("A2", "min"), ("F2", "maj"), ("C3", "maj"), ("G2", "maj")] * 4
    for bar, (root, q) in enumerate(prog):
        b = bar * 4
        tones = chord(root, q)
        for off in (0, 0.75, 1.5, 2.5, 3.0):  # a strummed guitar
            for i, t in enumerate(tones):
                s.note(b + off + i * 0.02, 0.45, 0, t + 12, 58)
        bass = pitch(root)
        for e, step in enumerate((0, 0, 12, 0, 7, 0, 12, 7)):
            s.note(b + e * 0.5, 0.4, 1, bass - 12 + step, 86 if e % 2 == 0 else 70)
        for k in range(4):
            s.note(b + k, 0.4, DRUMS, 36, 84)
            s.note(b + k + 0.5, 0.25, DRUMS, 42, 58)
        s.note(b + 1, 0.4, DRUMS, 39, 66)
        s.note(b + 3, 0.4, DRUMS, 39, 66)
        if bar % 2:
            for e in range(4):  # pizzicato sparkle on the off bars
                s.note(b + e, 0.3, 3, tones[e % 3] + 24, 48)
    a = "E5:0.5 A5:0.5 C6:0.5 B5:0.5 A5:1 E5:1 | F5:0.5 A5:0.5 C6:1 A5:1 - :1 | G5:0.5 C6:0.5 E6:1 D6:0.5 C6:0.5 G5:1 | B5:1 D6:1 B5:1 G5:1"
    b = "C6:1 B5:0.5 A5:0.5 E5:1 A5:1 | C6:0.5 D6:0.5 C6:0.5 A5:0.5 F5:2 | E6:1 D6:0.5 C6:0.5 G5:1 C6:1 | D6:1.5 B5:0.5 G5:2"
    beat = 0
    for phrase in (a, b, a, b):
        beat = melody(s, 2, beat, phrase.replace("|", "").replace("- :1", "-:1"), 88)
    return s, 64


def judging():
    """The judges deciding: a held D minor under a pizzicato pulse and timpani."""
    s = Song(100, {0: 48, 1: 45, 2: 47, 3: 46, 4: 71})
    prog = [("D3", "min"), ("Bb2", "maj"), ("G2", "min"), ("A2", "maj")] * 2
    for bar, (root, q) in enumerate(prog):
        b = bar * 4
        tones = chord(root, q)
        for t in tones:
            s.note(b, 3.95, 0, t + 12, 64)
        s.note(b, 3.95, 0, pitch(root) - 12, 56)
        for e in range(8):
            s.note(b + e * 0.5, 0.3, 1, tones[(e * 2) % 3] + (12 if e >= 4 else 0), 70 if e % 2 == 0 else 56)
        s.note(b, 0.9, 2, pitch(root) - 12 if pitch(root) - 12 >= 40 else pitch(root), 92)
        s.note(b + 2.5, 0.4, 2, pitch(root) - 5 if pitch(root) - 5 >= 40 else pitch(root) + 7, 70)
        s.note(b + 3, 0.25, DRUMS, 45, 54)
        s.note(b + 3.5, 0.25, DRUMS, 47, 62)
        if bar % 4 == 3:
            for i, t in enumerate(chord("A3", "maj") + [pitch("A4"), pitch("C#5"), pitch("E5")]):
                s.note(b + 2 + i * 0.25, 0.6, 3, t + 12, 60)  # a harp rising to the next round
    melody(s, 4, 8, "A5:1.5 G5:0.5 F5:1 E5:1 D5:2 A4:2 Bb4:1 C5:1 D5:1 E5:1 C#5:4", 70)
    melody(s, 4, 24, "D6:1.5 C6:0.5 Bb5:1 A5:1 G5:2 Bb5:2 A5:2 G5:1 F5:1 E5:4", 70)
    return s, 32


# ---------------------------------------------------------------- effects


def fx(bpm, programs, notes, seconds):
    s = Song(bpm, programs)
    for n in notes:
        s.note(*n)
    return s, seconds


EFFECTS = {
    # The tap every button makes: a soft wood knock with a little glass on top.
    "tap": fx(60, {0: 9}, [(0, 0.2, DRUMS, 76, 80), (0, 0.15, 0, pitch("E6"), 46)], 0.25),
    # Choosing a category or an item: two rising marimba notes.
    "select": fx(60, {0: 12}, [(0, 0.2, 0, pitch("G5"), 90), (0.12, 0.3, 0, pitch("C6"), 96)], 0.45),
    # Paying coins: the bright two-step coin chime over a shaker.
    "purchase": fx(60, {0: 9, 1: 10}, [(0, 0.15, 0, pitch("B5"), 100), (0.16, 0.8, 0, pitch("E6"), 110),
                                        (0, 0.2, DRUMS, 69, 70), (0.16, 0.8, 1, pitch("E7"), 50)], 0.8),
    # A reward or a video's prize: a celesta arpeggio that opens up.
    "reward": fx(60, {0: 8, 1: 46}, [(i * 0.12, 0.9, 0, p, 96) for i, p in
                                      enumerate(map(pitch, ("C5", "E5", "G5", "C6", "E6")))] +
                 [(0, 1.4, 1, pitch("C4"), 70), (0.12, 1.3, 1, pitch("G4"), 70)], 1.3),
    "video": fx(60, {0: 46}, [(i * 0.1, 0.8, 0, p, 90) for i, p in
                              enumerate(map(pitch, ("G4", "C5", "E5", "G5", "C6")))], 1.0),
    "coin": fx(60, {0: 9}, [(0, 0.15, 0, pitch("B5"), 100), (0.14, 0.6, 0, pitch("E6"), 104)], 0.6),
    "star": fx(60, {0: 10}, [(0, 0.6, 0, pitch("E6"), 96), (0.1, 0.6, 0, pitch("B6"), 90),
                              (0, 0.3, DRUMS, 81, 60)], 0.7),
    # The judges' reveal: a timpani roll that lands on a cymbal.
    "whoosh": fx(60, {0: 47}, [(i * 0.0625, 0.07, 0, pitch("D3"), 40 + i * 5) for i in range(12)] +
                 [(0.8, 1.2, 0, pitch("D3"), 110), (0.8, 1.2, DRUMS, 49, 100)], 1.6),
    "tick": fx(60, {}, [(0, 0.1, DRUMS, 77, 90)], 0.12),
    # Winning: a brass fanfare in C. Losing: a muted trumpet falling away.
    "win": fx(60, {0: 61, 1: 56}, [(0, 0.3, 0, pitch("C4"), 100), (0, 0.3, 1, pitch("G5"), 96),
                                    (0.33, 0.3, 0, pitch("E4"), 100), (0.33, 0.3, 1, pitch("C6"), 96),
                                    (0.66, 0.3, 0, pitch("G4"), 100), (0.66, 0.3, 1, pitch("E6"), 96),
                                    (1.0, 1.6, 0, pitch("C5"), 110), (1.0, 1.6, 1, pitch("G6"), 104),
                                    (1.0, 0.5, 0, pitch("E4"), 96), (1.0, 1.6, DRUMS, 49, 100)], 2.2),
    # An unlock: a glittering run of celesta and glockenspiel rising over a chime.
    "sparkle": fx(60, {0: 8, 1: 9}, [(i * 0.06, 0.5, i % 2, p, 92) for i, p in
                                      enumerate(map(pitch, ("E6", "G#6", "B6", "E7", "G#7", "B7")))] +
                  [(0.36, 0.9, 1, pitch("E7"), 70), (0, 0.6, DRUMS, 81, 50)], 1.2),
    # A judge pleased with the round: a short burst of clapping.
    "applause": fx(60, {0: 126}, [(0, 1.2, 0, pitch("C4"), 100), (0.05, 1.1, 0, pitch("G4"), 80)], 1.3),
    # The crowd under the judging music: a soft murmur of hands and voices.
    "crowd": fx(60, {0: 126, 1: 52}, [(0, 4.0, 0, pitch("C3"), 40), (0, 4.0, 1, pitch("D3"), 22),
                                       (0.5, 3.5, 1, pitch("A3"), 18)], 4.0),
    "lose": fx(60, {0: 59}, [(0, 0.45, 0, pitch("G4"), 96), (0.5, 0.45, 0, pitch("F#4"), 92),
                              (1.0, 0.45, 0, pitch("F4"), 88), (1.5, 1.4, 0, pitch("E4"), 84)], 2.0),
}


# ---------------------------------------------------------------- rendering


def synth(midi_bytes, soundfont, folder, name, gain="0.5"):
    mid = os.path.join(folder, name + ".mid")
    wav = os.path.join(folder, name + ".wav")
    with open(mid, "wb") as f:
        f.write(midi_bytes)
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", gain, "-r", str(RATE), "-F", wav, "-T", "wav", soundfont, mid],
                   check=True, stdout=subprocess.DEVNULL)
    with wave.open(wav) as w:
        assert w.getframerate() == RATE and w.getnchannels() == 2 and w.getsampwidth() == 2
        frames = array.array("h", w.readframes(w.getnframes()))
    return frames


def write_ogg(samples, channels, path, quality):
    with tempfile.NamedTemporaryFile(suffix=".wav") as tmp:
        with wave.open(tmp.name, "wb") as w:
            w.setnchannels(channels)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(samples.tobytes())
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-o", path, tmp.name], check=True)


def render_music(name, song, beats, soundfont, folder, out):
    # Two passes and a tail; the second pass carries the first one's ringing.
    frames = synth(song.midi(passes=2, beats_per_pass=beats, tail_beats=4), soundfont, folder, name, "0.9")
    per_beat = RATE * 60 // song.bpm
    assert RATE * 60 % song.bpm == 0, "a beat must be a whole number of samples"
    start, length = beats * per_beat, beats * per_beat
    loop = frames[start * 2:(start + length) * 2]
    if len(loop) < length * 2:
        loop.extend([0] * (length * 2 - len(loop)))
    write_ogg(loop, 2, os.path.join(out, "music_" + name + ".ogg"), 0)


def render_effect(name, song_and_seconds, soundfont, folder, out):
    song, seconds = song_and_seconds
    frames = synth(song.midi(passes=1, beats_per_pass=0, tail_beats=seconds * song.bpm / 60), soundfont, folder, name)
    count = int(seconds * RATE)
    mono = array.array("h", [0]) * count
    peak = 1
    for i in range(min(count, len(frames) // 2)):
        mono[i] = (frames[2 * i] + frames[2 * i + 1]) // 2
        peak = max(peak, abs(mono[i]))
    gain = min(4.0, 26000 / peak)  # effects level with each other
    fade = int(0.05 * RATE)
    for i in range(count):
        k = gain * (min(1.0, (count - i) / fade))
        mono[i] = max(-32767, min(32767, int(mono[i] * k)))
    write_ogg(mono, 1, os.path.join(out, name + ".ogg"), 2)


def camera(out):
    """The shutter: two bursts of bright noise, the blade opening and closing."""
    import random
    rnd = random.Random(7)
    count = int(0.25 * RATE)
    mono = array.array("h", [0]) * count
    for at, length, level in ((0.0, 0.035, 24000), (0.085, 0.05, 20000)):
        begin, n = int(at * RATE), int(length * RATE)
        last = 0.0
        for i in range(n):
            white = rnd.uniform(-1, 1)
            last = white - 0.6 * last  # tilted towards the highs
            env = (1 - i / n) ** 3
            mono[begin + i] = max(-32767, min(32767, int(mono[begin + i] + last * env * level)))
    write_ogg(mono, 1, os.path.join(out, "camera.ogg"), 2)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--soundfont", default="/usr/share/sounds/sf2/FluidR3_GM.sf2")
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "sound"))
    parser.add_argument("names", nargs="*", help="only these sounds (default: all)")
    args = parser.parse_args()
    wanted = set(args.names)
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        for name, make in (("home", home), ("styling", styling), ("judging", judging)):
            if not wanted or "music_" + name in wanted:
                song, beats = make()
                render_music(name, song, beats, args.soundfont, folder, args.out)
        for name, effect in EFFECTS.items():
            if not wanted or name in wanted:
                render_effect(name, effect, args.soundfont, folder, args.out)
        if not wanted or "camera" in wanted:
            camera(args.out)
    for f in sorted(os.listdir(args.out)):
        print(f"{f:24} {os.path.getsize(os.path.join(args.out, f)) // 1024:5} KB")


if __name__ == "__main__":
    sys.exit(main())
