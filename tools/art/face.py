"""Face layers: eyes, lips, bindis, nose rings, glasses, earrings."""
from svgkit import Svg, shade, lerp, star_pts, Path
from figure import CX, EYE_Y, EYE_DX, BROW_Y, NOSE_Y, MOUTH_Y, LOBE
from dresses import GOLD, GOLD_D


# ---------------------------------------------------------------- eyes
EYES = [
    # iris, liner, shadow, lash, wing
    ("#6B4226", "#2A1A12", None, 2, 0),
    ("#3B2416", "#111111", None, 3, 14),
    ("#5A3A26", "#1A1A1A", "#5B4A5E", 3, 8),
    ("#7A4A1E", "#2A1208", "#D4A03A", 4, 6),
    ("#4A2E1C", "#1A1014", "#E57BA6", 5, 10),
    ("#2F7F8C", "#102030", "#3F8FC0", 3, 4),
    ("#4E7A3A", "#1E2410", "#B06A3A", 3, 0),
    ("#5A3A26", "#201018", "#9C6ADE", 4, 12),
]


def eyes(idx):
    s = Svg()
    iris, liner, shadow, lashes, wing = EYES[idx]

    def eye():
        x, y = CX - EYE_DX, EYE_Y
        if shadow:
            s.shape([(x - 22, y - 2), (x - 8, y - 22), (x + 12, y - 22), (x + 24, y - 4), (x + 10, y - 10),
                     (x - 10, y - 10)], fill=shadow, op=0.75)
        s.shape([(x - 20, y + 1), (x - 7, y - 11), (x + 9, y - 11), (x + 20, y), (x + 7, y + 10), (x - 9, y + 10)],
                fill="#FFFFFF", stroke=shade(liner, 0.3), sw=1)
        s.circle(x + 1, y, 9.5, fill=s.rad([("0%", shade(iris, 0.35)), ("100%", shade(iris, -0.3))]))
        s.circle(x + 1, y, 4.6, fill="#0E0806")
        s.circle(x + 4, y - 3.5, 2.6, fill="#FFFFFF")
        s.circle(x - 2.5, y + 3, 1.2, fill="#FFFFFF")
        s.curve([(x - 21, y + 1), (x - 7, y - 12), (x + 10, y - 12), (x + 21, y - 1)], liner, 3.2)
        s.curve([(x - 17, y + 5), (x - 4, y + 10), (x + 10, y + 9)], liner, 1.4, 0.6)
        if wing:
            s.polygon([(x - 18, y - 3), (x - 20 - wing, y - 9 - wing * 0.3), (x - 21, y + 2)], fill=liner)
        for k in range(lashes):
            lx = x - 18 + k * 4
            s.line(lx, y - 2 - k, lx - 5, y - 8 - k * 1.5, liner, 1.6)
    s.both(eye)
    return s


# ---------------------------------------------------------------- lips
LIPS = [
    ("#C4182E", "classic"), ("#E86A92", "gloss"), ("#B97A6E", "small"), ("#7B1E3A", "ombre"),
    ("#F0634E", "smile"), ("#8E2A5A", "heart"), ("#E8743A", "gloss"), ("#9E1030", "classic"),
]


def lips(idx):
    s = Svg()
    c, kind = LIPS[idx]
    y = MOUTH_Y
    w = {"small": 17, "heart": 18}.get(kind, 22)
    if kind == "smile":
        s.path(Path().M(CX - 24, y - 3).C(CX - 12, y - 9, CX + 12, y - 9, CX + 24, y - 3)
               .C(CX + 14, y + 16, CX - 14, y + 16, CX - 24, y - 3).Z(), fill=c, stroke=shade(c, -0.35), sw=1.2)
        s.path(Path().M(CX - 18, y - 2).C(CX - 8, y - 4, CX + 8, y - 4, CX + 18, y - 2)
               .C(CX + 10, y + 5, CX - 10, y + 5, CX - 18, y - 2).Z(), fill="#FFFFFF")
        return s
    bow = 3 if kind != "heart" else 6
    up = Path().M(CX - w, y).C(CX - w * 0.6, y - 8, CX - w * 0.3, y - 10, CX, y - 10 + bow) \
        .C(CX + w * 0.3, y - 10, CX + w * 0.6, y - 8, CX + w, y).C(CX + w * 0.4, y + 1, CX - w * 0.4, y + 1, CX - w, y).Z()
    lo_h = 12 if kind != "small" else 9
    lo = Path().M(CX - w, y).C(CX - w * 0.4, y + 2, CX + w * 0.4, y + 2, CX + w, y) \
        .C(CX + w * 0.6, y + lo_h, CX - w * 0.6, y + lo_h, CX - w, y).Z()
    fill = c
    if kind == "ombre":
        fill = s.rad([("0%", shade(c, 0.45)), ("100%", c)])
    s.path(up, fill=fill, stroke=shade(c, -0.35), sw=1.2)
    s.path(lo, fill=fill, stroke=shade(c, -0.35), sw=1.2)
    s.line(CX - w + 2, y, CX + w - 2, y, shade(c, -0.45), 1.4)
    if kind == "gloss":
        s.ellipse(CX + 5, y + 5, 8, 2.6, fill="#FFFFFF", op=0.7)
        s.ellipse(CX - 8, y - 5, 4, 1.6, fill="#FFFFFF", op=0.6)
    return s


# ---------------------------------------------------------------- bindi
def bindi(idx):
    s = Svg()
    x, y = CX, BROW_Y - 2
    if idx == 0:
        s.circle(x, y, 7, fill="#C8102E", stroke="#8A0A1E", sw=1)
    elif idx == 1:   # teardrop
        s.path(Path().M(x, y - 14).C(x + 8, y - 2, x + 7, y + 6, x, y + 7).C(x - 7, y + 6, x - 8, y - 2, x, y - 14).Z(),
               fill="#7A0F2E", stroke=GOLD, sw=1.5)
    elif idx == 2:   # crystal cluster
        s.circle(x, y, 5.5, fill="#E63950", stroke=GOLD, sw=1.5)
        for k in range(6):
            dx, dy = [(0, -10), (9, -5), (9, 5), (0, 10), (-9, 5), (-9, -5)][k]
            s.circle(x + dx, y + dy, 2.6, fill="#FFFFFF", stroke="#C0C0D0", sw=0.8)
    elif idx == 3:   # crescent with dot
        s.path(Path().M(x - 9, y - 6).C(x - 6, y + 4, x + 6, y + 4, x + 9, y - 6).C(x + 4, y, x - 4, y, x - 9, y - 6).Z(),
               fill=GOLD, stroke=GOLD_D, sw=1)
        s.circle(x, y + 6, 4, fill="#C8102E")
    elif idx == 4:   # gold line with dot
        s.rect(x - 2.5, y - 22, 5, 24, fill=GOLD, rx=2.5)
        s.circle(x, y + 6, 4.5, fill="#B0102A")
    elif idx == 5:   # star
        s.polygon(star_pts(x, y, 10, 4.4), fill="#5E2B97", stroke=GOLD, sw=1)
    elif idx == 6:   # heart
        s.path(Path().M(x, y + 8).C(x - 12, y - 1, x - 7, y - 10, x, y - 4).C(x + 7, y - 10, x + 12, y - 1, x, y + 8).Z(),
               fill="#E0245E", stroke="#9A1040", sw=1)
    else:            # diamond with drops
        s.polygon([(x, y - 11), (x + 7, y), (x, y + 11), (x - 7, y)], fill="#0F7B6C", stroke=GOLD, sw=1.5)
        for dx in (-11, 11):
            s.circle(x + dx, y, 2.6, fill=GOLD)
    return s


# ---------------------------------------------------------------- nose ring
def nose_ring(idx):
    s = Svg()
    nx, ny = CX - 11, NOSE_Y + 7
    if idx == 0:     # bridal nath with chain to the ear
        s.path(Path().M(nx, ny).C(nx - 30, ny + 4, nx - 34, ny + 40, nx - 10, ny + 46).C(nx + 8, ny + 48, nx + 10, ny + 30,
               nx + 2, ny + 18), stroke=GOLD, sw=3.5)
        for k in range(7):
            t = k / 6.0
            s.circle(lerp(nx - 26, nx + 4, t), ny + 14 + 30 * (1 - (2 * t - 1) ** 2) ** 0.5, 2.8, fill="#FFFFFF",
                     stroke=GOLD_D, sw=0.8)
        s.circle(nx - 22, ny + 34, 5, fill="#C8102E", stroke=GOLD, sw=1.5)
        s.curve([(nx - 28, ny + 26), (nx - 60, ny + 10), (372, 440)], GOLD, 1.8)
        for k in range(4):
            s.circle(lerp(nx - 34, 374, k / 3.0), lerp(ny + 22, 442, k / 3.0) - 6, 2, fill="#FFFFFF")
    elif idx == 1:   # simple stud
        s.circle(nx, ny - 2, 3.8, fill="#FFFFFF", stroke=GOLD, sw=1.6)
    elif idx == 2:   # small hoop
        s.path(Path().M(nx + 2, ny - 2).C(nx - 14, ny - 2, nx - 14, ny + 16, nx, ny + 16).C(nx + 8, ny + 16, nx + 9, ny + 8,
               nx + 6, ny + 4), stroke=GOLD, sw=2.8)
    elif idx == 3:   # septum ring
        s.path(Path().M(CX - 8, ny + 2).C(CX - 9, ny + 14, CX + 9, ny + 14, CX + 8, ny + 2), stroke="#D9DDE6", sw=3)
        s.circle(CX, ny + 12, 2.6, fill="#D9DDE6")
    elif idx == 4:   # flower stud
        for k in range(6):
            dx, dy = [(0, -4), (3.5, -2), (3.5, 2), (0, 4), (-3.5, 2), (-3.5, -2)][k]
            s.circle(nx + dx, ny - 2 + dy, 2.2, fill="#FFFFFF", stroke=GOLD_D, sw=0.6)
        s.circle(nx, ny - 2, 2, fill="#E63950")
    elif idx == 5:   # hoop with hanging pearl
        s.path(Path().M(nx + 2, ny - 2).C(nx - 18, ny, nx - 16, ny + 24, nx, ny + 22).C(nx + 8, ny + 20, nx + 8, ny + 8,
               nx + 5, ny + 4), stroke=GOLD, sw=3)
        s.circle(nx - 8, ny + 28, 4, fill="#FFFFFF", stroke=GOLD_D, sw=1)
    elif idx == 6:   # gem stud in red
        s.polygon([(nx, ny - 8), (nx + 5, ny - 2), (nx, ny + 4), (nx - 5, ny - 2)], fill="#C8102E", stroke=GOLD, sw=1.5)
    else:            # double ring
        for r, c in ((8, GOLD), (12, "#D9DDE6")):
            s.path(Path().M(nx + 2, ny - 2).C(nx - r, ny - 2, nx - r, ny + r, nx, ny + r).C(nx + 4, ny + r, nx + 6, ny + 4,
                   nx + 5, ny + 2), stroke=c, sw=2.2)
    return s


# ---------------------------------------------------------------- glasses
GLASSES = [
    ("aviator", "#C9A227", "#3A4A5A", 0.75), ("cateye", "#111111", "#2A2A2A", 0.8),
    ("round", "#7B4A2A", "#E8F4FF", 0.25), ("square", "#1E1E1E", "#E8F4FF", 0.2),
    ("heart", "#E0245E", "#FF7AA2", 0.6), ("shield", "#D9DDE6", "#6A4FD0", 0.7),
    ("round", "#C9A227", "#8A5A2A", 0.7), ("cateye", "#B0124A", "#E8F4FF", 0.2),
]


def glasses(idx):
    s = Svg()
    kind, frame, lens, op = GLASSES[idx]
    y = EYE_Y + 2

    def lens_shape(x):
        if kind == "aviator":
            return [(x - 28, y - 16), (x + 26, y - 18), (x + 24, y + 8), (x + 4, y + 26), (x - 18, y + 20), (x - 28, y)]
        if kind == "cateye":
            return [(x - 34, y - 22, 1), (x + 22, y - 14), (x + 26, y + 2), (x + 10, y + 18), (x - 16, y + 16), (x - 26, y)]
        if kind == "round":
            return None
        if kind == "square":
            return [(x - 27, y - 17, 1), (x + 25, y - 17, 1), (x + 25, y + 17, 1), (x - 27, y + 17, 1)]
        if kind == "heart":
            return [(x, y - 10), (x - 14, y - 22), (x - 28, y - 8), (x - 20, y + 10), (x + 2, y + 24), (x + 22, y + 6),
                    (x + 24, y - 12), (x + 12, y - 22)]
        return None

    if kind == "shield":
        s.shape([(372, y - 22), (450, y - 26), (528, y - 22), (532, y + 6), (506, y + 22), (470, y + 16), (450, y + 4),
                 (430, y + 16), (394, y + 22), (368, y + 6)], fill=lens, stroke=frame, sw=4, op=None)
        s.shape([(380, y - 16), (520, y - 16), (516, y - 6), (384, y - 6)], fill="#FFFFFF", op=0.35)
        s.both(lambda: s.line(370, y - 14, 356, y - 8, frame, 4))
        return s

    def one():
        x = CX - EYE_DX
        pts = lens_shape(x)
        if pts is None:
            s.circle(x, y, 23, fill=lens, op=op)
            s.circle(x, y, 23, stroke=frame, sw=4)
        else:
            s.shape(pts, fill=lens, op=op)
            s.shape(pts, stroke=frame, sw=4 if kind != "aviator" else 2.5)
        s.line(x - 10, y - 8, x - 2, y - 12, "#FFFFFF", 3, 0.6)
        s.line(CX - EYE_DX - 27, y - 8, 356, y - 6, frame, 3.5)
    s.both(one)
    s.curve([(CX - 14, y - 6), (CX, y - 12), (CX + 14, y - 6)], frame, 3.5)
    if kind == "aviator":
        s.line(CX - 14, y - 16, CX + 14, y - 16, frame, 2.5)
    return s


# ---------------------------------------------------------------- earrings
def earrings(mode, idx):
    s = Svg()
    if mode == 4:
        return hijab_pin(s, idx)
    metal = GOLD if mode in (1, 2) or idx % 2 == 0 else "#D9DDE6"
    dark = shade(metal, -0.45)
    gem = ["#C8102E", "#2E7D32", "#1565C0", "#FFFFFF", "#8E24AA", "#E91E63", "#00897B", "#F57C00"][idx % 8]
    kinds = {1: ["jhumka", "chandbali", "jhumka_big", "drop", "tassel", "stud_big"],
             2: ["chandbali", "drop", "jhumka", "hoop", "stud_big", "tassel"],
             3: ["hoop", "stud", "jhumka", "tassel", "hoop_big", "drop"],
             5: ["hoop_big", "drop", "stud_big", "chain", "chandbali", "hoop"]}[mode]
    kind = kinds[idx]
    x, y = LOBE[0] - 2, LOBE[1]
    s.zoom = (x, y, 1.3)

    def one():
        s.circle(x, y, 4, fill=metal, stroke=dark, sw=1)
        if kind in ("jhumka", "jhumka_big"):
            k = 1.35 if kind == "jhumka_big" else 1.0
            s.circle(x, y + 8, 6 * k, fill=gem, stroke=metal, sw=2)
            s.line(x, y + 12, x, y + 18 * k, metal, 2)
            s.path(Path().M(x - 15 * k, y + 44 * k).C(x - 14 * k, y + 20 * k, x + 14 * k, y + 20 * k, x + 15 * k, y + 44 * k).Z(),
                   fill=s.lin([("0%", shade(metal, 0.4)), ("100%", dark)]), stroke=dark, sw=1.2)
            for j in range(5):
                s.circle(lerp(x - 13 * k, x + 13 * k, j / 4.0), y + 48 * k, 2.6 * k, fill="#FFFFFF", stroke=dark, sw=0.6)
        elif kind == "chandbali":
            s.path(Path().M(x - 20, y + 12).C(x - 20, y + 52, x + 20, y + 52, x + 20, y + 12).C(x + 10, y + 34, x - 10, y + 34,
                   x - 20, y + 12).Z(), fill=metal, stroke=dark, sw=1.2)
            s.circle(x, y + 34, 5, fill=gem)
            for j in range(7):
                t = j / 6.0
                s.circle(lerp(x - 19, x + 19, t), y + 14 + 38 * (1 - (2 * t - 1) ** 2) ** 0.5, 2.4, fill="#FFFFFF")
        elif kind == "drop":
            s.line(x, y + 4, x, y + 22, metal, 2)
            s.path(Path().M(x, y + 20).C(x + 12, y + 34, x + 10, y + 48, x, y + 50).C(x - 10, y + 48, x - 12, y + 34, x, y + 20).Z(),
                   fill=gem, stroke=metal, sw=2)
        elif kind == "tassel":
            s.rect(x - 5, y + 4, 10, 12, fill=metal, rx=2)
            for j in range(5):
                s.line(x - 6 + j * 3, y + 16, x - 9 + j * 4.5, y + 58, gem, 2.4)
        elif kind in ("stud", "stud_big"):
            r = 9 if kind == "stud_big" else 6
            for j in range(6):
                dx, dy = [(0, -1), (0.87, -0.5), (0.87, 0.5), (0, 1), (-0.87, 0.5), (-0.87, -0.5)][j]
                s.circle(x + dx * r, y + dy * r, r * 0.5, fill=metal, stroke=dark, sw=0.8)
            s.circle(x, y, r * 0.55, fill=gem)
        elif kind in ("hoop", "hoop_big"):
            r = 26 if kind == "hoop_big" else 15
            s.circle(x, y + r, r, stroke=metal, sw=3.5)
        elif kind == "chain":
            s.line(x, y + 4, x, y + 64, metal, 2)
            for j in range(4):
                s.circle(x, y + 16 + j * 16, 3.5, fill=gem if j % 2 else metal)
    s.both(one)
    return s


def hijab_pin(s, idx):
    """Mode 4: jewelled pins worn on the hijab, on the fabric below the cheek."""
    gem = ["#FFFFFF", "#B39DDB", GOLD, "#F48FB1", "#80CBC4", "#E0E0E0"][idx]
    x, y = 372, 554
    s.zoom = (x, y, 1.6)

    def one():
        if idx == 0:      # pearl
            s.circle(x, y, 8, fill=s.rad([("0%", "#FFFFFF"), ("100%", "#D8D0C8")]), stroke="#B8A898", sw=1)
        elif idx == 1:    # crystal flower
            for k in range(6):
                dx, dy = [(0, -7), (6, -3.5), (6, 3.5), (0, 7), (-6, 3.5), (-6, -3.5)][k]
                s.circle(x + dx, y + dy, 4, fill=gem, stroke="#7E57C2", sw=0.8)
            s.circle(x, y, 3.5, fill=GOLD)
        elif idx == 2:    # crescent
            s.path(Path().M(x - 4, y - 12).C(x - 18, y - 4, x - 14, y + 14, x + 4, y + 12).C(x - 6, y + 6, x - 8, y - 4,
                   x - 4, y - 12).Z(), fill=GOLD, stroke=GOLD_D, sw=1)
            s.polygon(star_pts(x + 4, y - 2, 5, 2.2), fill=GOLD)
        elif idx == 3:    # bow
            s.polygon([(x, y), (x - 12, y - 8), (x - 12, y + 8)], fill=gem, stroke="#C2185B", sw=1)
            s.polygon([(x, y), (x + 12, y - 8), (x + 12, y + 8)], fill=gem, stroke="#C2185B", sw=1)
            s.circle(x, y, 3.5, fill="#C2185B")
        elif idx == 4:    # leaf pin
            s.ellipse(x, y, 6, 13, fill=gem, stroke="#00695C", sw=1, rot=30)
            s.line(x - 5, y + 9, x + 5, y - 9, "#00695C", 1.2)
        else:             # drop pin with a dangle
            s.circle(x, y, 5, fill=GOLD)
            s.line(x, y + 5, x, y + 16, GOLD, 1.5)
            s.path(Path().M(x, y + 14).C(x + 7, y + 22, x + 6, y + 30, x, y + 31).C(x - 6, y + 30, x - 7, y + 22, x, y + 14).Z(),
                   fill=gem, stroke="#9E9E9E", sw=1)
    s.both(one)
    return s
