#!/usr/bin/env python3
"""Writes the PNG decoder's fuzz seeds: one small picture of each colour type,
bit depth and option the decoder must handle. Usage: tools/png-seeds.py [FOLDER]"""
import os
import random
import struct
import sys
import zlib

CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}  # grey, RGB, palette, grey+alpha, RGBA
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def pack(samples, depth):
    if depth == 8:
        return bytes(samples)
    if depth == 16:
        return b"".join(struct.pack(">H", v) for v in samples)
    per = 8 // depth
    out = bytearray()
    for i in range(0, len(samples), per):
        byte = 0
        for k, v in enumerate(samples[i:i + per]):
            byte |= v << (8 - depth * (k + 1))
        out.append(byte)
    return bytes(out)


def scanlines(pixels, depth, xs, ys):
    return b"".join(b"\0" + pack([s for x in xs for s in pixels[y][x]], depth) for y in ys) if xs else b""


def png(width, height, colour, depth, top=None, extra=b"", interlace=False):
    top = (1 << depth) - 1 if top is None else top
    pixels = [[[random.randint(0, top) for _ in range(CHANNELS[colour])] for _ in range(width)] for _ in range(height)]
    if interlace:
        data = b"".join(scanlines(pixels, depth, range(x0, width, dx), range(y0, height, dy))
                        for x0, y0, dx, dy in ADAM7)
    else:
        data = scanlines(pixels, depth, range(width), range(height))
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, int(interlace))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(data, 9))
            + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../tests/fuzz/corpus/png_decoder")
    random.seed(7)
    palette = chunk(b"PLTE", bytes(random.randint(0, 255) for _ in range(16 * 3)))
    seeds = {
        "grey1": png(13, 9, 0, 1),
        "grey16": png(5, 3, 0, 16),
        "grey8-trns": png(7, 5, 0, 8, top=3, extra=chunk(b"tRNS", struct.pack(">H", 2))),
        "grey-alpha8": png(6, 4, 4, 8),
        "rgb8-trns": png(7, 5, 2, 8, top=1, extra=chunk(b"tRNS", struct.pack(">HHH", 1, 0, 1))),
        "rgb16-gamma": png(4, 4, 2, 16, extra=chunk(b"gAMA", struct.pack(">I", 45455))),
        "rgba8": png(6, 5, 6, 8),
        "rgba8-interlaced": png(11, 9, 6, 8, interlace=True),
        "palette2-interlaced": png(13, 9, 3, 2, extra=palette, interlace=True),
        "palette4-trns": png(9, 7, 3, 4, top=15, extra=palette + chunk(b"tRNS", bytes([0, 128, 255, 7]))),
    }
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name + ".png"), "wb") as f:
            f.write(data)


main()
