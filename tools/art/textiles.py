"""Cloth that reads as cloth: fold shading over a skirt and the textile patterns
(brocade, block print, embroidered borders, sequins) laid inside its outline.

Patterns are plain shapes placed between a skirt's edges, never SVG patterns or
clip paths, which the browser's rasteriser does not draw.
"""
from svgkit import shade, lerp, edge_x, star_pts, Path


def fold_light(s, folds=7):
    """A fill that runs light, dark, light across a skirt: the folds of falling cloth."""
    stops = []
    for i in range(folds * 2 + 1):
        t = i / float(folds * 2)
        stops.append(("%d%%" % round(t * 100), "#FFFFFF" if i % 2 else "#000000", 0.13 if i % 2 else 0.2))
    return s.lin(stops, x1="0%", y1="0%", x2="100%", y2="0%")


def depth_light(s):
    """Light from above: the waist catches it, the hem falls into shade."""
    return s.lin([("0%", "#FFFFFF", 0.12), ("35%", "#FFFFFF", 0.0), ("80%", "#000000", 0.0), ("100%", "#000000", 0.28)])


def fold_lines(s, side, c, n=6, top=None):
    """Soft creases fanning out from the waist to the hem."""
    y0 = top if top is not None else side[0][1] + 30
    y1 = side[-1][1] - 6
    for i in range(1, n):
        t = i / float(n)
        xa = lerp(edge_x(side, y0) + 8, 900 - edge_x(side, y0) - 8, t)
        xb = lerp(edge_x(side, y1) + 10, 900 - edge_x(side, y1) - 10, t)
        mid = ((xa + xb) / 2.0 + (8 if i % 2 else -8), (y0 + y1) / 2.0)
        s.curve([(xa, y0), mid, (xb, y1)], shade(c, -0.45), 3, 0.35)
        s.curve([(xa + 5, y0 + 20), (mid[0] + 6, mid[1]), (xb + 7, y1 - 10)], shade(c, 0.45), 1.5, 0.3)


def _rows(side, y0, y1, rows, cols, inset):
    """Centres of a staggered grid inside a skirt's edges."""
    for i in range(rows):
        y = lerp(y0, y1, (i + 0.5) / rows)
        xl = edge_x(side, y) + inset
        for j in range(cols):
            off = 0.5 if i % 2 else 0.0
            yield i, j, lerp(xl, 900 - xl, (j + 0.5 + off) / (cols + 0.5)), y


def paisley(s, x, y, r, fill, line):
    """The mango motif of brocade: a tear that curls at its tip."""
    p = (Path().M(x, y + r).C(x - r * 1.1, y + r, x - r * 1.1, y - r * 0.4, x - r * 0.1, y - r * 0.9)
         .C(x + r * 0.3, y - r * 1.2, x + r * 0.9, y - r * 1.6, x + r * 0.6, y - r * 2.0)
         .C(x + r * 1.4, y - r * 1.2, x + r * 1.2, y + r * 0.9, x, y + r).Z())
    s.path(p, fill=fill, stroke=line, sw=1.2)
    s.circle(x, y + r * 0.1, r * 0.35, fill=line)


def brocade(s, side, y0, y1, rows, cols, metal, ground, inset=16, r=9):
    """Woven metal thread: paisleys on alternate rows, small four-petal flowers between."""
    light = shade(metal, 0.45)
    for i, j, x, y in _rows(side, y0, y1, rows, cols, inset):
        if i % 2 == 0:
            paisley(s, x, y, r, metal, shade(metal, -0.35))
            s.circle(x - r * 0.3, y - r * 0.2, r * 0.2, fill=light, op=0.9)
        else:
            for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
                s.ellipse(x + dx * r * 0.5, y + dy * r * 0.5, r * 0.35, r * 0.35, fill=metal)
            s.circle(x, y, r * 0.3, fill=shade(ground, -0.2))


def block_print(s, side, y0, y1, rows, cols, ink, second, inset=14, r=10):
    """Hand-stamped squares: a flower in one ink inside a frame of the other."""
    for i, j, x, y in _rows(side, y0, y1, rows, cols, inset):
        s.rect(x - r, y - r, r * 2, r * 2, stroke=second, sw=2, op=0.8, rx=2)
        s.polygon(star_pts(x, y, r * 0.85, r * 0.35, 4, -90 + (45 if (i + j) % 2 else 0)), fill=ink, op=0.9)
        s.circle(x, y, r * 0.25, fill=second)


def sequins(s, side, y0, y1, rows, cols, c, inset=10, r=3.2):
    """Little mirrors sewn on: each disc a colour, a rim of shade and a white glint."""
    for i, j, x, y in _rows(side, y0, y1, rows, cols, inset):
        jitter = ((i * 7 + j * 13) % 5 - 2) * 1.5
        x += jitter
        s.circle(x, y, r, fill=shade(c, 0.2), stroke=shade(c, -0.35), sw=0.8)
        if (i + j) % 3 == 0:
            s.circle(x - r * 0.35, y - r * 0.35, r * 0.4, fill="#FFFFFF", op=0.9)


def embroidery_border(s, side, y0, y1, thread, ground):
    """A hem border worked in thread: a scalloped edge, a zigzag and a row of knots."""
    xa, xb = edge_x(side, y0), edge_x(side, y1)
    s.polygon([(xa, y0), (900 - xa, y0), (900 - xb, y1), (xb, y1)], fill=ground)
    h = y1 - y0
    n = 14
    zig = []
    for k in range(n + 1):
        t = k / float(n)
        y = y0 + h * (0.3 if k % 2 else 0.7)
        x = lerp(edge_x(side, y) + 4, 900 - edge_x(side, y) - 4, t)
        zig.append((x, y))
    s.polyline(zig, thread, 2.5)
    for k in range(n):
        t = (k + 0.5) / float(n)
        ys = y0 + 2
        x = lerp(edge_x(side, ys) + 6, 900 - edge_x(side, ys) - 6, t)
        s.path(Path().M(x - 12, ys).Q(x, ys + 14, x + 12, ys), stroke=thread, sw=2)
        yk = y1 - h * 0.15
        s.circle(lerp(edge_x(side, yk) + 6, 900 - edge_x(side, yk) - 6, t), yk, 2.4, fill=thread)
