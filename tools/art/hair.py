"""Hair, hijabs and head pieces (crowns, flowers, forehead chains).

Hair is drawn above the face, so every style is an arch that frames the face
and never crosses it: the inner edge follows the hairline, tucks behind the
ears and runs down beside the neck.
"""
from svgkit import Svg, sym, smooth, shade, lerp, star_pts, Path, ellipse_path
from dresses import GOLD, GOLD_D

BLACK, DARK, BROWN, AUBURN, CHESTNUT, BLONDE = "#1C1310", "#34211A", "#5A3524", "#7A2E1E", "#6B4428", "#C89B5A"
PINK, PLUM = "#D0567F", "#5B2A5E"

# Inner edge shared by most styles, hairline centre to the neck base (left half, top to bottom).
INNER_TOP = [(450, 318), (420, 321), (388, 333), (368, 356), (360, 384)]
BEHIND_EAR = [(346, 404), (349, 436), (366, 470), (388, 496), (414, 512), (426, 526), (426, 574)]


def hair_fill(s, c):
    # A band of sheen across the crown, where light falls on smooth hair.
    return s.lin([("0%", shade(c, 0.18)), ("14%", shade(c, 0.32)), ("24%", c), ("55%", shade(c, -0.08)),
                  ("100%", shade(c, -0.38))])


def strands(s, c, lines):
    """Locks of hair: a shadow line beside each highlight, and a finer strand between."""
    for pts in lines:
        s.both(lambda pts=pts: s.curve([(x + 5, y + 2) for x, y in pts], shade(c, -0.45), 2.4, 0.5))
        s.both(lambda pts=pts: s.curve(pts, shade(c, 0.32), 2.2, 0.6))
        s.both(lambda pts=pts: s.curve([(x - 6, y + 4) for x, y in pts[:-1]], shade(c, 0.5), 1.1, 0.45))


def cap(s, c, top=270, side=342, low=452):
    """Sleek hair pulled back, framing the face down to the ears."""
    left = [(450, top), (392, top + 8), (352, 316), (side, 380), (side + 2, low - 30), (350, low, 1),
            (360, 400), (362, 384)] + list(reversed(INNER_TOP[:-1]))
    s.shape(sym(left), fill=hair_fill(s, c), stroke=shade(c, -0.5), sw=1.5)
    strands(s, c, [[(446, 280), (400, 292), (370, 330), (356, 380)], [(440, 296), (404, 306), (376, 340)]])


def long_open(s, c, length=820, wave=0, volume=0, bangs=False):
    v = volume
    outer = [(450, 262 - v * 0.3), (386, 270 - v * 0.2), (340 - v * 0.4, 318), (326 - v, 400), (322 - v, 500),
             (318 - v, 620)]
    y = 620
    while y < length - 60:
        y += 70
        outer.append((318 - v - (wave if (y // 70) % 2 else 0) + (y - 620) * 0.02, y))
    tip = [(330, length, 1), (364, length - 20)]
    inner = [(384, length - 120), (398, 680), (412, 606)] + list(reversed(BEHIND_EAR)) + list(reversed(INNER_TOP))
    pts = outer + tip + [(p[0] + (wave * 0.5 if i % 2 and wave else 0), p[1]) for i, p in enumerate(inner[:3])] + inner[3:]
    s.shape(sym(pts), fill=hair_fill(s, c), stroke=shade(c, -0.5), sw=1.5)
    strands(s, c, [[(440, 272), (380, 290), (346, 360), (336, 460), (338, 600), (344, length - 80)],
                   [(420, 285), (372, 320), (352, 420), (356, 560), (368, length - 120)]])
    if bangs:
        s.shape([(450, 300), (500, 306), (540, 340), (546, 372, 1), (520, 350), (470, 334), (430, 336), (400, 350, 1),
                 (404, 324)], fill=shade(c, 0.08), stroke=shade(c, -0.5), sw=1.5)


def bun_top(s, c, r=46, y=236, wrap=True):
    s.circle(450, y, r, fill=s.rad([("0%", shade(c, 0.25)), ("100%", shade(c, -0.3))], cx="40%", cy="35%"),
             stroke=shade(c, -0.5), sw=1.5)
    for k in range(3):
        s.curve([(450 - r + 10 + k * 8, y - 8 + k * 10), (450, y - r + 14 + k * 12), (450 + r - 10 - k * 8, y + k * 8)],
                shade(c, 0.3), 2, 0.6)
    if wrap:
        s.rect(420, y + r - 12, 60, 12, fill=shade(c, -0.3), rx=5)


def low_bun(s, c):
    """Sleek puff on top with a curl framing each cheek (the bun sits behind)."""
    s.shape(sym([(450, 244), (400, 250), (364, 284), (360, 312), (400, 300), (450, 298)]),
            fill=hair_fill(s, shade(c, 0.05)), stroke=shade(c, -0.5), sw=1.5)
    s.both(lambda: s.curve([(366, 360), (356, 400), (364, 430), (352, 460), (360, 490)], shade(c, 0.1), 5))


def braid(s, c, x0, y0, x1, y1, n=9, w=26):
    """A plait hanging from behind the ear: a tapering rope of interlaced, slanted
    strands (each a pointed lock with a sheen), kept outside the jaw line."""
    step = (y1 - y0) / float(n)
    s.shape([(x0 - w * 0.45, y0 - 10), (x0 + w * 0.45, y0 - 10), (x1 + w * 0.28, y1), (x1 - w * 0.28, y1)],
            fill=shade(c, -0.25))
    for i in range(n):
        t = i / float(n - 1)
        x, y = lerp(x0, x1, t), lerp(y0, y1, t)
        hw = w * 0.5 * (1 - 0.4 * t)
        side = 1 if i % 2 else -1
        lock = [(x - side * hw, y - step * 0.7), (x + side * hw * 0.2, y - step * 0.2),
                (x + side * hw, y + step * 0.6), (x - side * hw * 0.3, y + step * 0.25)]
        s.shape(lock, fill=shade(c, 0.18), stroke=shade(c, -0.5), sw=1.2)
        s.curve([(x - side * hw * 0.6, y - step * 0.4), (x + side * hw * 0.5, y + step * 0.3)], shade(c, 0.45), 2, 0.6)
    s.path(Path().M(x1 - 8, y1 + 8).C(x1 - 14, y1 + 40, x1 - 4, y1 + 60, x1, y1 + 70)
           .C(x1 + 4, y1 + 60, x1 + 14, y1 + 40, x1 + 8, y1 + 8).Z(), fill=shade(c, 0.1), stroke=shade(c, -0.5), sw=1.2)


def bob(s, c, low=540, fringe=False):
    left = [(450, 266), (378, 278), (336, 340), (328, 440), (334, low - 10), (346, low, 1), (382, low - 8, 1),
            (372, 480), (350, 440), (350, 400), (360, 384)] + list(reversed(INNER_TOP[:-1]))
    s.shape(sym(left), fill=hair_fill(s, c), stroke=shade(c, -0.5), sw=1.5)
    strands(s, c, [[(440, 276), (380, 296), (348, 380), (346, low - 30)]])
    if fringe:
        s.shape(sym([(450, 300), (410, 304), (376, 330), (370, 356, 1), (400, 346), (430, 348), (450, 352, 1)]),
                fill=shade(c, 0.05), stroke=shade(c, -0.5), sw=1.5)


def ponytail(s, c, high=True):
    cap(s, c)
    y0 = 250 if high else 330
    s.shape([(520, y0 + 20), (570, y0), (610, y0 + 120), (620, 520), (600, 760), (572, 820, 1), (566, 700),
             (580, 520), (560, 360)], fill=hair_fill(s, c), stroke=shade(c, -0.5), sw=1.5)
    s.circle(540, y0 + 22, 14, fill=shade(c, -0.4))


def pixie(s, c):
    left = [(450, 262), (392, 268), (350, 300), (336, 356), (340, 410, 1), (356, 400), (364, 370), (390, 340),
            (430, 330), (450, 330)]
    s.shape(sym(left), fill=hair_fill(s, c), stroke=shade(c, -0.5), sw=1.5)
    s.shape([(560, 300), (500, 280), (420, 300), (380, 340), (372, 362, 1), (420, 336), (480, 332), (540, 346)],
            fill=shade(c, 0.12), stroke=shade(c, -0.5), sw=1.5)


def hair(mode, idx):
    s = Svg()
    if mode == 1:
        [lambda: (cap(s, BLACK), low_bun(s, BLACK)),
         lambda: (cap(s, DARK), bun_top(s, DARK, 50, 232)),
         lambda: (cap(s, BLACK), braid(s, BLACK, 336, 452, 322, 900, 12), s.circle(322, 908, 10, fill=GOLD)),
         lambda: long_open(s, DARK, 860, wave=14, volume=8),
         lambda: (long_open(s, BLACK, 800), bun_top(s, BLACK, 30, 262, False)),
         lambda: long_open(s, CHESTNUT, 760, wave=30, volume=24),
         ][idx]()
    elif mode == 2:
        [lambda: (cap(s, DARK), low_bun(s, DARK)),
         lambda: long_open(s, CHESTNUT, 780, wave=18, volume=14),
         lambda: bob(s, BLACK, 540),
         lambda: long_open(s, BROWN, 840, bangs=True),
         lambda: ponytail(s, DARK, high=False),
         lambda: (long_open(s, AUBURN, 700, wave=10), bun_top(s, AUBURN, 28, 262, False)),
         ][idx]()
    elif mode == 3:
        [lambda: ponytail(s, BROWN, high=True),
         lambda: (cap(s, DARK), bun_top(s, DARK, 40, 244, False),
                  [s.curve([(430 + k * 14, 210), (440 + k * 10, 196), (452 + k * 8, 206)], shade(DARK, 0.2), 3)
                   for k in range(3)]),
         lambda: (cap(s, BLACK), s.both(lambda: braid(s, BLACK, 338, 452, 334, 760, 9, 22))),
         lambda: bob(s, CHESTNUT, 520, fringe=True),
         lambda: long_open(s, BLACK, 900),
         lambda: long_open(s, BROWN, 720, wave=26, volume=22),
         ][idx]()
    elif mode == 5:
        [lambda: pixie(s, PLUM),
         lambda: (cap(s, BLACK), s.both(lambda: bun_top_side(s, BLACK))),
         lambda: ponytail(s, BLONDE, high=True),
         lambda: (cap(s, AUBURN), s.shape(sym([(450, 140), (406, 152), (388, 200), (398, 262), (450, 280)]),
                                          fill=hair_fill(s, AUBURN), stroke=shade(AUBURN, -0.5), sw=1.5)),
         lambda: bob(s, PINK, 500, fringe=True),
         lambda: long_open(s, BLONDE, 860, wave=20, volume=16),
         ][idx]()
    else:
        hijab(s, idx)
    return s


def bun_top_side(s, c):
    s.circle(388, 262, 34, fill=s.rad([("0%", shade(c, 0.25)), ("100%", shade(c, -0.3))], cx="40%", cy="35%"),
             stroke=shade(c, -0.5), sw=1.5)


# ---------------------------------------------------------------- hijabs
FACE_WINDOW = [(450, 318), (404, 326), (372, 356), (364, 404), (372, 458), (398, 496), (450, 514)]


def hijab(s, idx):
    looks = [("#C7828F", "drape"), ("#2E3A59", "turban"), ("#1F1F24", "khimar"), ("#6F8F7A", "pleat"),
             ("#E6D6C3", "layer"), ("#7A2F4B", "trim")]
    c, kind = looks[idx]
    bottom = 900 if kind == "khimar" else 700
    outer = [(450, 256), (386, 266), (340, 316), (326, 400), (330, 500), (338, 560), (300, 620), (286, 680)]
    if kind == "khimar":
        outer += [(280, 800), (300, bottom, 1), (380, bottom + 20), (450, bottom + 26, 1)]
    else:
        outer += [(306, bottom, 1), (380, bottom + 14), (450, bottom + 20, 1)]
    p = smooth(sym(outer))
    p.extend(smooth(sym(FACE_WINDOW)))
    fill = s.lin([("0%", shade(c, 0.2)), ("60%", c), ("100%", shade(c, -0.25))])
    s.path(p, fill=fill, stroke=shade(c, -0.45), sw=1.5, evenodd=True)
    s.curve(sym(FACE_WINDOW)[:], shade(c, -0.35), 3)
    fold = shade(c, -0.2)
    s.both(lambda: s.curve([(366, 500), (392, 556), (450, 574)], fold, 3, 0.8))
    s.both(lambda: s.curve([(340, 560), (390, 620), (450, 640)], fold, 3, 0.7))
    if kind == "turban":
        s.shape(sym([(450, 224), (400, 232), (356, 270), (350, 312), (400, 300), (450, 304)]),
                fill=shade(c, 0.15), stroke=shade(c, -0.45), sw=1.5)
        s.curve([(360, 300), (420, 250), (520, 240)], shade(c, -0.3), 3)
        s.curve([(540, 300), (480, 250), (380, 240)], shade(c, -0.3), 3)
    elif kind == "pleat":
        for k in range(4):
            s.curve([(470 + k * 16, 520), (500 + k * 14, 600), (520 + k * 12, 690)], fold, 2.5, 0.8)
    elif kind == "layer":
        s.shape([(372, 330), (420, 300), (500, 300), (540, 340), (530, 352), (490, 326), (420, 322), (380, 338)],
                fill=shade(c, -0.12), stroke=shade(c, -0.4), sw=1.5)
        s.shape(sym([(450, 600), (380, 610), (320, 660), (320, 700, 1), (400, 720), (450, 724, 1)]),
                fill=shade(c, -0.1), stroke=shade(c, -0.4), sw=1.5)
    elif kind == "trim":
        s.curve(sym(FACE_WINDOW)[:], GOLD, 4)
        s.curve([(306, bottom), (380, bottom + 14), (450, bottom + 20), (520, bottom + 14), (594, bottom)], GOLD, 5)
    elif kind == "khimar":
        s.both(lambda: s.curve([(320, 640), (330, 760), (350, 880)], fold, 3, 0.7))
    else:
        s.ellipse(450, 296, 50, 12, fill=shade(c, 0.3), op=0.5)


# ---------------------------------------------------------------- crowns
def crown(mode, idx):
    s = Svg()
    metal = [GOLD, "#D9DDE6", GOLD, "#F2C7D4", "#D9DDE6", GOLD][idx]
    gem = ["#D81B60", "#4FC3F7", "#43A047", "#7E57C2", "#E53935", "#1E88E5"][idx]
    dark = shade(metal, -0.4)
    base_y = 292 if mode == 5 else 296
    if idx == 0:    # classic tiara
        pts = [(372, base_y + 10), (390, base_y - 20), (420, base_y - 30), (450, base_y - 70, 1), (480, base_y - 30),
               (510, base_y - 20), (528, base_y + 10, 1), (450, base_y - 8)]
        s.shape(pts, fill=metal, stroke=dark, sw=2)
        s.circle(450, base_y - 34, 11, fill=gem, stroke=dark, sw=1.5)
        for k in (-2, -1, 1, 2):
            s.circle(450 + k * 32, base_y - 8 - (2 - abs(k)) * 8, 5, fill="#FFFFFF")
    elif idx == 1:  # spiky ice crown
        pts = [(376, base_y + 8, 1)]
        for k in range(9):
            x = lerp(380, 520, k / 8.0)
            pts.append((x, base_y - (70 if k == 4 else 50 if k in (2, 6) else 30) if k % 2 == 0 else base_y - 6, 1))
        pts.append((524, base_y + 8, 1))
        s.polygon(pts, fill=s.lin([("0%", "#FFFFFF"), ("100%", metal)]), stroke=dark, sw=2)
        s.circle(450, base_y - 20, 8, fill=gem)
    elif idx == 2:  # queen crown
        pts = [(384, base_y + 4, 1), (378, base_y - 60, 1), (412, base_y - 30), (450, base_y - 76, 1), (488, base_y - 30),
               (522, base_y - 60, 1), (516, base_y + 4, 1)]
        s.polygon(pts, fill=s.lin([("0%", "#FFE07A"), ("100%", GOLD_D)]), stroke=dark, sw=2)
        s.rect(382, base_y - 14, 136, 18, fill=shade(GOLD, -0.1), stroke=dark, sw=1.5, rx=4)
        for x in (378, 450, 522):
            s.circle(x, base_y - (76 if x == 450 else 60) - 6, 7, fill="#FFFFFF", stroke=dark, sw=1)
        for x in (404, 450, 496):
            s.circle(x, base_y - 5, 6, fill=gem)
    elif idx == 3:  # rose-gold flower tiara
        for k in range(5):
            x = 390 + k * 30
            y = base_y - 14 - (2 - abs(k - 2)) * 10
            for a in range(5):
                s.ellipse(x, y, 7, 13, fill=metal, stroke=dark, sw=1, rot=a * 72)
            s.circle(x, y, 5, fill=gem)
        s.curve([(370, base_y + 6), (450, base_y - 10), (530, base_y + 6)], dark, 4)
    elif idx == 4:  # star diadem
        s.curve([(370, base_y + 8), (450, base_y - 16), (530, base_y + 8)], metal, 8)
        s.polygon(star_pts(450, base_y - 44, 30, 13), fill=metal, stroke=dark, sw=2)
        for k in (-1, 1):
            s.polygon(star_pts(450 + k * 48, base_y - 14, 14, 6), fill=metal, stroke=dark, sw=1.5)
        s.circle(450, base_y - 44, 7, fill=gem)
    else:           # tall jewelled crown with arches
        s.polygon([(388, base_y + 4), (392, base_y - 50), (450, base_y - 90), (508, base_y - 50), (512, base_y + 4)],
                  fill=s.lin([("0%", "#FFE9A0"), ("100%", GOLD_D)]), stroke=dark, sw=2)
        s.curve([(392, base_y - 50), (450, base_y - 20), (508, base_y - 50)], dark, 2)
        s.line(450, base_y - 90, 450, base_y, dark, 2)
        s.circle(450, base_y - 98, 9, fill=gem, stroke=dark, sw=1.5)
        s.rect(386, base_y - 12, 128, 16, fill=GOLD, stroke=dark, sw=1.5, rx=3)
        for x in (410, 450, 490):
            s.ellipse(x, base_y - 4, 6, 5, fill=gem)
    return s


# ---------------------------------------------------------------- flowers
JASMINE, ROSE, MARIGOLD = "#FFFDF4", "#C62839", "#F59A1B"


def bud(s, x, y, r=6, c=JASMINE):
    s.ellipse(x, y, r, r * 1.3, fill=c, stroke=shade(c, -0.25), sw=1)


def rose(s, x, y, r=14, c=ROSE):
    s.circle(x, y, r, fill=c, stroke=shade(c, -0.4), sw=1.5)
    s.curve([(x - r * 0.5, y), (x, y - r * 0.5), (x + r * 0.5, y), (x, y + r * 0.4)], shade(c, -0.35), 2)


def flowers(idx):
    s = Svg()
    if idx == 0:   # jasmine band over the head
        for k in range(15):
            t = k / 14.0
            x = lerp(356, 544, t)
            y = 330 - 64 * (1 - (2 * t - 1) ** 2)
            bud(s, x, y, 7)
    elif idx == 1:  # rose cluster at the side
        for (x, y, r) in ((350, 330, 18), (372, 300, 15), (340, 366, 14), (386, 278, 11)):
            rose(s, x, y, r)
        for (x, y) in ((330, 310), (362, 390), (400, 270)):
            s.ellipse(x, y, 12, 5, fill="#3E8E41", rot=-35)
    elif idx == 2:  # jasmine strands down both sides
        def strand():
            for k in range(12):
                bud(s, 344 - k * 2, 380 + k * 30, 6)
        s.both(strand)
    elif idx == 3:  # mixed flower crown
        for k in range(9):
            t = k / 8.0
            x = lerp(360, 540, t)
            y = 318 - 56 * (1 - (2 * t - 1) ** 2)
            if k % 2:
                bud(s, x, y, 8, MARIGOLD)
            else:
                rose(s, x, y, 13, "#E34D6C")
    elif idx == 4:  # long veni on one side
        for k in range(18):
            bud(s, 338 - k * 0.6 + (4 if k % 2 else -4), 420 + k * 24, 7)
        rose(s, 340, 398, 16)
    else:           # marigold and rose circlet with a centre rose
        for k in range(13):
            t = k / 12.0
            x = lerp(362, 538, t)
            y = 326 - 58 * (1 - (2 * t - 1) ** 2)
            s.circle(x, y, 8, fill=MARIGOLD if k % 2 else "#FFD54F", stroke="#C77800", sw=1)
        rose(s, 450, 262, 16)
    return s


# ---------------------------------------------------------------- forehead chains
def mathapatti(mode, idx):
    s = Svg()
    metal = GOLD if mode in (1, 2, 3) else ["#D9DDE6", GOLD, "#D9DDE6", GOLD, "#F2C7D4", GOLD][idx]
    dark = shade(metal, -0.45)
    gem = ["#C2185B", "#2E7D32", "#C62828", "#1565C0", "#FFFFFF", "#6A1B9A"][idx]
    heavy = mode == 1
    top = 296
    s.line(450, top - 10, 450, 336, metal, 3)
    s.circle(450, top - 10, 5, fill=metal)
    if idx % 3 == 0:   # round pendant
        s.circle(450, 342, 10 if heavy else 8, fill=metal, stroke=dark, sw=1.5)
        s.circle(450, 342, 5, fill=gem)
    elif idx % 3 == 1:  # drop pendant
        s.path(Path().M(450, 330).C(464, 342, 462, 356, 450, 362).C(438, 356, 436, 342, 450, 330).Z(),
               fill=metal, stroke=dark, sw=1.5)
        s.circle(450, 350, 4.5, fill=gem)
    else:              # crescent pendant
        s.shape([(434, 334), (450, 354), (466, 334), (450, 344)], fill=metal, stroke=dark, sw=1.5)
        s.circle(450, 330, 5, fill=gem)
    if heavy or idx >= 3:
        def side():
            s.curve([(450, top - 10), (414, 300), (384, 320), (366, 350)], metal, 3)
            if heavy:
                s.curve([(450, top - 10), (420, 290), (390, 300), (362, 326)], metal, 2.5)
            for k in range(4 if heavy else 2):
                t = (k + 1) / 5.0
                x, y = lerp(440, 372, t), lerp(300, 346, t) - 14 * (1 - t)
                s.circle(x, y, 4 if heavy else 3, fill=metal, stroke=dark, sw=1)
                if heavy:
                    s.line(x, y + 4, x, y + 12, metal, 1.5)
                    s.circle(x, y + 14, 2.5, fill=gem)
            s.circle(364, 352, 6, fill=metal, stroke=dark, sw=1)
        s.both(side)
    if idx in (2, 5) and not heavy:
        s.both(lambda: s.curve([(450, top - 10), (420, 300), (392, 316)], metal, 2))
    return s
