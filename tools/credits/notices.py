#!/usr/bin/env python3
"""The third-party notices, from the copyright files of the Debian packages the game is
built from (/usr/share/doc/PACKAGE/copyright).

    notices.py --summary assets/credits/credits.json   the short list the Credits panel shows
    notices.py --full FILE [--for desktop|web]          every notice in full, for the install and the web site

The full text is made at build time from this machine's packages, so it always matches
what was linked; the summary is kept in the tree and made again when a component changes.
"""
import argparse
import json
import os
import re
import sys

# name, what the game uses it for, Debian package, which builds carry it
COMPONENTS = [
    ("SDL2", "window, input and sound", "libsdl2-2.0-0", "desktop web"),
    ("nanosvg, from SDL2_image", "drawing the art in a browser", "libsdl2-image-2.0-0", "web"),
    ("SDL2_ttf", "text", "libsdl2-ttf-2.0-0", "desktop web"),
    ("SDL2_mixer", "sound and music", "libsdl2-mixer-2.0-0", "desktop web"),
    ("FreeType", "letters", "libfreetype6", "desktop web"),
    ("HarfBuzz", "text shaping", "libharfbuzz0b", "desktop"),
    ("zlib", "compression", "zlib1g", "desktop web"),
    ("libpng", "photos and pictures", "libpng16-16", "desktop web"),
    ("libogg", "sound files", "libogg0", "desktop"),
    ("libvorbis", "sound files", "libvorbis0a", "desktop"),
    ("librsvg", "drawing the art", "librsvg2-2", "desktop"),
    ("cairo", "drawing the art", "libcairo2", "desktop"),
    ("GLib", "drawing the art", "libglib2.0-0", "desktop"),
    ("libcurl", "downloads", "libcurl4", "desktop"),
    ("OpenSSL", "secure downloads and save stamps", "libssl3", "desktop"),
    ("JSON for Modern C++", "save files and tables", "nlohmann-json3-dev", "desktop web"),
    ("Noto Sans fonts", "the game's letters", "fonts-noto-core", "desktop web"),
    ("Fluid soundfont", "the instruments of the music", "fluid-soundfont-gm", "desktop web"),
    ("Emscripten", "the game in a browser", "emscripten", "web"),
]

# Copyright files that are not in the machine-readable form: what they say, in short.
KNOWN = {
    "libcairo2": ("LGPL-2.1 or MPL-1.1", "Copyright 2002-2005 Red Hat, Inc. and others"),
    "fluid-soundfont-gm": ("Expat", "Copyright 2000-2002, 2008 Frank Wen; 2008 Toby Smithe"),
    "fonts-noto-core": ("OFL-1.1", "Copyright 2010-2020 Google Inc. and Google LLC"),
}

# Debian's own header lines say where the package came from, not its licence.
HEADER = re.compile(r"^(Format|Upstream-Name|Upstream-Contact|Source|Files-Excluded|Comment):")


def copyright_text(package):
    # The soundfont's and the fonts' notices are kept here too: their packages are needed only
    # to make the music and the game's font files.
    for path in (os.path.join("/usr/share/doc", package, "copyright"),
                 os.path.join(os.path.dirname(os.path.abspath(__file__)), package + ".copyright")):
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            pass
    return None


def first_stanza(text):
    """The licence and first copyright line of the stanza for all files (Files: *)."""
    for stanza in re.split(r"\n\s*\n", text):
        if re.search(r"^Files:\s*\n?\s*\*\s*$", stanza, re.M) or re.search(r"^Files:\s*\*", stanza, re.M):
            licence = re.search(r"^License:\s*(.+)$", stanza, re.M)
            holder = re.search(r"^Copyright:\s*(.*)$", stanza, re.M)
            first = holder.group(1).strip() if holder else ""
            if not first and holder:  # the holders start on the next line
                rest = stanza[holder.end():].lstrip("\n").splitlines()
                first = rest[0].strip() if rest else ""
            return (licence.group(1).strip() if licence else "", first)
    return None


def without_header(text):
    lines = text.splitlines()
    out, skipping = [], False
    for line in lines:
        if HEADER.match(line):
            skipping = True
            continue
        if skipping and line.startswith(" "):
            continue
        skipping = False
        out.append(line)
    return "\n".join(out).strip() + "\n"


def short(text, most):
    """One line that fits the panel: cut at a word, the full notice is in the notices file."""
    text = re.sub(r"\s+", " ", text).strip()
    if len(text) <= most:
        return text
    cut = re.sub(r"(,|;|\s+and)+$", "", text[:most].rsplit(" ", 1)[0])
    return cut + " and others"


def licence_name(licence):
    terms = [t.strip() for t in re.split(r"\s+and\s+", licence.replace("~", " "))]
    return terms[0] + (" and others" if len(terms) > 2 else "" if len(terms) == 1 else " and " + terms[1])


def summary():
    entries = []
    for name, use, package, builds in COMPONENTS:
        text = copyright_text(package)
        facts = KNOWN.get(package) or (first_stanza(text) if text else None)
        if not facts:
            sys.exit(f"notices.py: no copyright facts for {package} (apt-get install {package})")
        licence, holder = facts
        holder = re.sub(r"^(Copyright\s*)?(\(c\)|©)?\s*", "", holder, flags=re.I)
        holder = re.sub(r"<[^>]*>|https?://\S+|\ball rights reserved\.?", "", holder, flags=re.I)
        holder = re.sub(r"(,\s*)+,", ",", holder.replace(" by ", " ")).strip(" ,.")
        holder = short(holder, 44)
        entries.append({"name": name, "use": use, "licence": short(licence_name(licence), 40),
                        "copyright": "© " + holder if holder else "", "builds": builds.split()})
    return {"game": ["Dress Up Contest: made by the studio's own team.",
                     "Art and music are made by code kept with the game."],
            "thirdParty": entries}


def full(build):
    parts = ["Third-party notices for Dress Up Contest", ""]
    for name, use, package, builds in COMPONENTS:
        if build not in builds.split():
            continue
        text = copyright_text(package)
        if text is None:
            sys.exit(f"notices.py: /usr/share/doc/{package}/copyright is missing (apt-get install {package})")
        parts += ["=" * 72, f"{name} ({use}), from Debian's package {package}", "=" * 72, "", without_header(text)]
    return "\n".join(parts)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--summary")
    ap.add_argument("--full")
    ap.add_argument("--for", dest="build", default="desktop", choices=["desktop", "web"])
    args = ap.parse_args()
    if args.summary:
        with open(args.summary, "w", encoding="utf-8") as f:
            json.dump(summary(), f, indent=2, ensure_ascii=False)
            f.write("\n")
    if args.full:
        with open(args.full, "w", encoding="utf-8") as f:
            f.write(full(args.build))


if __name__ == "__main__":
    main()
