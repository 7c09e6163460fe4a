#!/usr/bin/env python3
"""A folder's files in one file the page fetches and puts in place: the first data (every asset but
the sounds) before the game starts, and the sounds behind the first screen.

    pack.py FOLDER MOUNT PACK INDEX [--except NAME ...]

Writes PACK, the files under FOLDER one after another (sorted, so a build is repeatable; the
subfolders named after --except left out), and INDEX, a JSON list of [path under MOUNT, start, end]
that the page uses to put each file in place.
"""
import json
import os
import sys


def main():
    folder, mount, pack, index = sys.argv[1:5]
    rest = sys.argv[5:]
    left_out = set(rest[rest.index("--except") + 1:]) if "--except" in rest else set()
    entries, at = [], 0
    with open(pack, "wb") as out:
        for here, folders, names in os.walk(folder):
            relative = os.path.relpath(here, folder)
            if relative == ".":
                folders[:] = [f for f in folders if f not in left_out]
            folders.sort()
            for name in sorted(names):
                with open(os.path.join(here, name), "rb") as f:
                    data = f.read()
                out.write(data)
                path = name if relative == "." else f"{relative}/{name}"
                entries.append([f"{mount}/{path}", at, at + len(data)])
                at += len(data)
    with open(index, "w", encoding="utf-8") as f:
        json.dump(entries, f, separators=(",", ":"))


if __name__ == "__main__":
    main()
