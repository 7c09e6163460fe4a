#!/usr/bin/env python3
"""The data the first screen does without (the sounds), in one file the page fetches behind it.

    later-pack.py FOLDER MOUNT PACK INDEX

Writes PACK, the folder's files one after another (sorted, so a build is repeatable), and INDEX,
a JSON list of [path under MOUNT, start, end] that the page uses to put each file in place.
"""
import json
import os
import sys


def main():
    folder, mount, pack, index = sys.argv[1:5]
    entries, at = [], 0
    with open(pack, "wb") as out:
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if not os.path.isfile(path):
                continue
            with open(path, "rb") as f:
                data = f.read()
            out.write(data)
            entries.append([f"{mount}/{name}", at, at + len(data)])
            at += len(data)
    with open(index, "w", encoding="utf-8") as f:
        json.dump(entries, f, separators=(",", ":"))


if __name__ == "__main__":
    main()
