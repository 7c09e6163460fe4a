#!/usr/bin/python3
"""The game's font, from Debian's fonts-noto-core: Noto Sans with Noto Sans Devanagari merged
in, one file a weight, cut down to the letters the game shows, into assets/fonts/.

    apt-get install fonts-noto-core python3-fonttools
    /usr/bin/python3 tools/fonts/make_fonts.py [ASSETS]   (Debian's python, which has fontTools)

Signs that Noto Sans lacks (★) come from Noto Sans Symbols 2. Kept: printable ASCII and Latin-1 (numbers, and names that come from outside: the player's
models, the promotion's catalogue), and every character of the string tables
(assets/strings/*.json) and the credits; Devanagari comes in, with the shaping rules it needs,
only as far as a table uses it. The output is committed: run this again whenever a table gains
a character (FontCoverageTest says so).
"""
import glob
import json
import os
import sys

from fontTools import merge, subset
from fontTools.ttLib import TTFont

NOTO = "/usr/share/fonts/truetype/noto"
HERE = os.path.dirname(os.path.abspath(__file__))
ALWAYS = [(0x0020, 0x007E), (0x00A0, 0x00FF)]  # printable ASCII and Latin-1
DEVANAGARI = [(0x0900, 0x097F), (0x1CD0, 0x1CFF), (0xA8E0, 0xA8FF)]
# Shaping Devanagari needs these beside its letters: the joiners and the dotted circle.
DEVANAGARI_HELPERS = [0x200C, 0x200D, 0x25CC]


def texts(value):
    """Every string in a JSON value, keys included."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from texts(v)
    elif isinstance(value, list):
        for v in value:
            yield from texts(v)


def unicodes(assets):
    used = {c for lo, hi in ALWAYS for c in range(lo, hi + 1)}
    tables = sorted(glob.glob(os.path.join(assets, "strings", "*.json")))
    tables.append(os.path.join(assets, "credits", "credits.json"))
    for path in tables:
        with open(path, encoding="utf-8") as f:
            for text in texts(json.load(f)):
                used.update(ord(ch) for ch in text if ch not in "\n\t")
    if any(lo <= c <= hi for c in used for lo, hi in DEVANAGARI):
        used.update(DEVANAGARI_HELPERS)
    return sorted(used)


def make(weight, out, kept):
    latin = os.path.join(NOTO, f"NotoSans-{weight}.ttf")
    devanagari = os.path.join(NOTO, f"NotoSansDevanagari-{weight}.ttf")
    # Signs neither has (the star of a room task's price); the family draws them in one weight.
    symbols = os.path.join(NOTO, "NotoSansSymbols2-Regular.ttf")
    # Each is cut down first: merging takes fonts with the same glyph outlines kind and metrics.
    parts = []
    for source in (latin, devanagari, symbols):
        font = TTFont(source, recalcTimestamp=False)
        options = subset.Options()
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        options.glyph_names = False
        cutter = subset.Subsetter(options)
        cutter.populate(unicodes=kept)
        cutter.subset(font)
        path = out + "." + os.path.basename(source) + ".part"
        font.recalcTimestamp = False
        font.save(path)
        parts.append(path)
    merged = merge.Merger().merge(parts)
    for path in parts:
        os.remove(path)
    # The merged font keeps the Latin font's names; say it was made for the game.
    for record in merged["name"].names:
        if record.nameID in (3,):
            record.string = f"NotoSans-{weight}-DressUpContest"
    # The same output from the same packages: the date is the Latin font's own, never today's.
    original = TTFont(latin)["head"]
    merged["head"].created, merged["head"].modified = original.created, original.modified
    merged.recalcTimestamp = False
    merged.save(out)


def main():
    assets = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets"))
    folder = os.path.join(assets, "fonts")
    os.makedirs(folder, exist_ok=True)
    kept = unicodes(assets)
    for weight in ("Regular", "Bold"):
        out = os.path.join(folder, f"NotoSans-{weight}.ttf")
        make(weight, out, kept)
        print("wrote", out, os.path.getsize(out), "bytes")
    with open("/usr/share/doc/fonts-noto-core/copyright", encoding="utf-8") as f:
        text = f.read()
    # The licence's own text: the stanza that is "License: OFL-1.1" followed by its lines.
    body = text[text.index("\nLicense: OFL-1.1\n PREAMBLE") + len("\nLicense: OFL-1.1\n"):]
    lines = []
    for line in body.splitlines():
        if not line.startswith(" "):
            break
        lines.append("" if line.strip() == "." else line[1:])
    with open(os.path.join(folder, "LICENSE-OFL.txt"), "w", encoding="utf-8") as f:
        f.write("Noto Sans, Noto Sans Devanagari and Noto Sans Symbols 2: Copyright 2010, 2012-2020 Google Inc.; 2015-2020 Google LLC.\n"
                "Merged and cut down for this game. This Font Software is licensed under the SIL Open Font\n"
                "License, Version 1.1, as follows.\n\n")
        f.write("\n".join(lines) + "\n")

if __name__ == "__main__":
    main()
