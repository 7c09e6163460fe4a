#!/usr/bin/python3
"""The game's font, from Debian's fonts-noto-core: Noto Sans with Noto Sans Devanagari merged
in, one file a weight, cut down to the letters the game can show, into assets/fonts/.

    apt-get install fonts-noto-core python3-fonttools
    /usr/bin/python3 tools/fonts/make_fonts.py [ASSETS]   (Debian's python, which has fontTools)

Kept: Latin with its accents, punctuation and currency signs (₹ too), and all of Devanagari with
the shaping rules it needs. The output is committed; run this again only to change what is kept.
"""
import os
import sys

from fontTools import merge, subset
from fontTools.ttLib import TTFont

NOTO = "/usr/share/fonts/truetype/noto"
HERE = os.path.dirname(os.path.abspath(__file__))
KEPT = [
    (0x0020, 0x007E), (0x00A0, 0x017F),  # Latin, Latin-1 and Latin Extended-A
    (0x0900, 0x097F), (0x1CD0, 0x1CFF), (0xA8E0, 0xA8FF),  # Devanagari and its extensions
    (0x200B, 0x200D), (0x2010, 0x2027), (0x2030, 0x205E),  # joiners, dashes, quotes, ellipsis
    (0x20A0, 0x20C0), (0x2122, 0x2122), (0x2190, 0x2193), (0x25CC, 0x25CC), (0x00D7, 0x00D7),
]


def unicodes():
    return [c for lo, hi in KEPT for c in range(lo, hi + 1)]


def make(weight, out):
    latin = os.path.join(NOTO, f"NotoSans-{weight}.ttf")
    devanagari = os.path.join(NOTO, f"NotoSansDevanagari-{weight}.ttf")
    # Each is cut down first: merging takes fonts with the same glyph outlines kind and metrics.
    parts = []
    for source in (latin, devanagari):
        font = TTFont(source, recalcTimestamp=False)
        options = subset.Options()
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        options.glyph_names = False
        cutter = subset.Subsetter(options)
        cutter.populate(unicodes=unicodes())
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
    for weight in ("Regular", "Bold"):
        out = os.path.join(folder, f"NotoSans-{weight}.ttf")
        make(weight, out)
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
        f.write("Noto Sans and Noto Sans Devanagari: Copyright 2010, 2012-2020 Google Inc.; 2015-2020 Google LLC.\n"
                "Merged and cut down for this game. This Font Software is licensed under the SIL Open Font\n"
                "License, Version 1.1, as follows.\n\n")
        f.write("\n".join(lines) + "\n")

if __name__ == "__main__":
    main()
