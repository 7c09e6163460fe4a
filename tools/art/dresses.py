"""Dress-type layers: long dresses for modes 1-4, runway tops and jeans.

A dress is put together from a few parts (sleeves, bodice, skirt, legs,
trims); each item picks shapes for the parts, so items differ in cut and not
only in colour.
"""
from svgkit import Svg, sym, smooth, shade, edge_x, lerp
from figure import torso_x, arm_band, leg_band, WAIST_Y, HIP_Y, KNEE_Y, ANKLE_Y
import textiles

GOLD = "#E8B53A"
GOLD_D = "#B07A1C"

NECKS = {
    "round": [(450, 632), (422, 624), (404, 600)],
    "deep": [(450, 688, 1), (426, 648), (406, 600)],
    "sweet": [(450, 676, 1), (436, 654), (414, 656), (400, 640), (394, 606)],
    "boat": [(450, 598), (412, 592), (384, 598)],
    "high": [(450, 588), (432, 582), (426, 566, 1)],
    "v": [(450, 706, 1), (404, 600)],
    "square": [(450, 660, 1), (410, 660, 1), (406, 606)],
}


def bodice_pts(neck="round", bottom=WAIST_Y + 8, straps=False, off_shoulder=False, grow=4):
    pts = list(NECKS[neck])
    if off_shoulder:
        pts = [(450, 672), (410, 660), (350, 652, 1)]
    elif straps:
        x0 = pts[-1][0]
        pts += [(x0 - 16, pts[-1][1], 1), (352, 654)]
    else:
        pts += [(338, 604), (335, 640)]
    for y in range(680, int(bottom) - 10, 50):
        pts.append((torso_x(y, grow), y))
    pts.append((torso_x(bottom, grow), bottom, 1))
    pts.append((450, bottom + 4, 1))
    return sym(pts)


def sleeves(s, y1, fill, stroke=None, cuff=None, flare=0.0, y0=600):
    def one():
        band = arm_band(y0, y1, grow=4)
        if flare:
            n = len(band) // 2
            band[n - 1] = (band[n - 1][0] - flare, band[n - 1][1] + flare * 0.4)
            band[n] = (band[n][0] + flare * 0.5, band[n][1] + flare * 0.3)
        s.shape(band, fill=fill, stroke=stroke, sw=1.5)
        if cuff:
            xo, xi = edge_x(ARM_OUT_, y1) - 4 - flare, edge_x(ARM_IN_, y1) + 4 + flare * 0.5
            s.line(xo, y1 - 4, xi, y1 - 4, cuff, 6)
    s.both(one)


from figure import ARM_OUT as ARM_OUT_, ARM_IN as ARM_IN_  # noqa: E402


def skirt_side(kind, top=WAIST_Y, hem=1650, width=1.0):
    """Left side of a skirt, top to hem, as a polyline."""
    w = width
    if kind == "flare":
        return [(torso_x(top, 3), top), (348, 990), (lerp(352, 300, w), 1250), (lerp(352, 222, w), hem)]
    if kind == "aline":
        return [(torso_x(top, 3), top), (350, 1000), (lerp(352, 318, w), 1350), (lerp(352, 290, w), hem)]
    if kind == "straight":
        return [(torso_x(top, 3), top), (350, 1000), (356, 1250), (lerp(370, 352, w), hem)]
    if kind == "mermaid":
        return [(torso_x(top, 3), top), (350, 1000), (366, 1260), (368, 1400), (lerp(340, 290, w), hem)]
    if kind == "column":
        return [(torso_x(top, 4), top), (lerp(336, 322, w), 1000), (lerp(330, 300, w), 1300), (lerp(322, 280, w), hem)]
    raise ValueError(kind)


def skirt(s, side, fill, stroke=None, hem_wave=0):
    hem = side[-1][1]
    pts = [(450, side[0][1], 1)] + [(p[0], p[1]) for p in side[:-1]] + [(side[-1][0], hem, 1)]
    if hem_wave:
        n = 6
        x0 = side[-1][0]
        for i in range(1, n):
            x = lerp(x0, 450, i / float(n))
            pts.append((x, hem + (hem_wave if i % 2 else 0)))
    pts.append((450, hem + (hem_wave if hem_wave else 0), 1))
    s.shape(sym(pts), fill=fill, stroke=stroke, sw=1.5)
    # The same outline again in light and shade: folds across, the hem in shadow.
    s.shape(sym(pts), fill=textiles.fold_light(s, 5 if hem - side[0][1] < 500 else 7))
    s.shape(sym(pts), fill=textiles.depth_light(s))
    textiles.fold_lines(s, side, stroke or "#6A6A6A", 6 if hem - side[0][1] > 500 else 4)


def band(s, side, y0, y1, fill, op=None):
    """Horizontal border band of a skirt between heights y0 and y1."""
    if y1 - y0 >= 24 and op is None and fill.startswith("#"):
        # A broad border is worked, not printed: thread on a band of its own colour.
        textiles.embroidery_border(s, side, y0, y1, shade(fill, -0.4), fill)
        return
    xa, xb = edge_x(side, y0), edge_x(side, y1)
    s.polygon([(xa, y0), (900 - xa, y0), (900 - xb, y1), (xb, y1)], fill=fill, op=op)


def dots(s, side, y0, y1, rows, cols, r, fill, shape="dot", inset=12):
    for i in range(rows):
        y = lerp(y0, y1, (i + 0.5) / rows)
        xl = edge_x(side, y) + inset
        for j in range(cols):
            off = 0.5 if i % 2 else 0.0
            t = (j + 0.5 + off) / (cols + 0.5)
            x = lerp(xl, 900 - xl, t)
            if shape == "dot":
                s.circle(x, y, r, fill=fill)
            elif shape == "diamond":
                s.polygon([(x, y - r * 1.5), (x + r, y), (x, y + r * 1.5), (x - r, y)], fill=fill)
            else:
                for k in range(4):
                    dx, dy = [(0, -r), (r, 0), (0, r), (-r, 0)][k]
                    s.circle(x + dx * 0.8, y + dy * 0.8, r * 0.55, fill=fill)
                s.circle(x, y, r * 0.4, fill=shade(fill, -0.3))


def panels(s, side, y0, y1, n, stroke, sw=2, op=0.5):
    for i in range(1, n):
        t = i / float(n)
        xa = lerp(edge_x(side, y0), 900 - edge_x(side, y0), t)
        xb = lerp(edge_x(side, y1), 900 - edge_x(side, y1), t)
        s.line(xa, y0, xb, y1, stroke, sw, op)


def trousers(s, fill, top=WAIST_Y + 10, hem=ANKLE_Y - 8, flare=0.0, stroke=None, wide=0.0):
    outer, inner = leg_band(top + 120, hem, flare=flare)
    if wide:
        outer = [(x - wide * max(0, (y - 1000)) / 620.0, y) for x, y in outer]
        inner = [(min(449, x + wide * 0.2 * max(0, (y - 1000)) / 620.0), y) for x, y in inner]
    pts = [(450, top, 1), (torso_x(top, 3), top), (torso_x(HIP_Y, 3), HIP_Y)]
    pts += outer[:-1] + [(outer[-1][0], outer[-1][1], 1), (inner[-1][0], inner[-1][1], 1)]
    pts += list(reversed(inner[1:-1])) + [(449, 1096, 1)]
    s.shape(sym(pts), fill=fill, stroke=stroke or "#2A2A3A", sw=1.2)
    return outer, inner


def vgrad(s, c, top=0.25, bottom=-0.2):
    return s.lin([("0%", shade(c, top)), ("55%", c), ("100%", shade(c, bottom))])


def hgrad(s, c):
    return s.lin([("0%", shade(c, -0.18)), ("35%", shade(c, 0.12)), ("65%", c), ("100%", shade(c, -0.22))],
                 x1="0%", y1="0%", x2="100%", y2="0%")


# ---------------------------------------------------------------- wedding
def wedding(idx):
    s = Svg()
    if idx == 0:   # classic red lehenga, broad gold border, buttis
        c = "#B3122A"
        sleeves(s, 810, hgrad(s, c), cuff=GOLD)
        side = skirt_side("flare")
        skirt(s, side, vgrad(s, c), stroke=shade(c, -0.4))
        band(s, side, 1560, 1650, GOLD)
        band(s, side, 1548, 1556, GOLD_D)
        dots(s, side, 960, 1520, 7, 6, 5, GOLD, "flower")
        s.path(smooth(bodice_pts("round", 830)), fill=hgrad(s, c), stroke=GOLD, sw=3)
        s.rect(372, 868, 156, 20, fill=GOLD, rx=6)
    elif idx == 1:  # maroon panelled lehenga with sweetheart choli
        c = "#7A0E2A"
        sleeves(s, 680, c, cuff=GOLD)
        side = skirt_side("flare", width=0.85)
        skirt(s, side, vgrad(s, c, 0.15), stroke=GOLD_D)
        panels(s, side, 900, 1650, 8, GOLD, 3, 0.9)
        band(s, side, 1600, 1650, GOLD)
        dots(s, side, 1000, 1560, 5, 8, 4, "#F2C44E", "diamond", 6)
        s.path(smooth(bodice_pts("sweet", 820)), fill=hgrad(s, c), stroke=GOLD, sw=3)
        s.rect(374, 870, 152, 16, fill=GOLD, rx=6)
    elif idx == 2:  # anarkali gown with tiers
        c = "#C2185B"
        sleeves(s, 1000, hgrad(s, c), cuff=GOLD)
        side = skirt_side("aline", top=860, width=1.15)
        skirt(s, side, vgrad(s, c), stroke=shade(c, -0.4), hem_wave=10)
        for y in (1150, 1400):
            band(s, side, y, y + 14, GOLD)
        band(s, side, 1610, 1650, GOLD)
        panels(s, side, 870, 1640, 12, shade(c, -0.35), 2, 0.6)
        s.path(smooth(bodice_pts("round", 872)), fill=hgrad(s, c), stroke=GOLD, sw=3)
        s.rect(370, 856, 160, 16, fill=GOLD, rx=6)
    elif idx == 3:  # ruffled three-tier red lehenga
        c = "#D21F3C"
        sleeves(s, 700, c, cuff=GOLD)
        side = skirt_side("flare", width=1.05)
        skirt(s, side, c, stroke=shade(c, -0.4))
        for y0, y1 in ((880, 1130), (1130, 1390), (1390, 1650)):
            sub = [(edge_x(side, y0) - 6, y0), (edge_x(side, y1) - 10, y1)]
            pts = [(450, y0, 1), sub[0], (sub[1][0], y1, 1)]
            for i in range(1, 7):
                pts.append((lerp(sub[1][0], 450, i / 7.0), y1 + (10 if i % 2 else 0)))
            pts.append((450, y1 + 10, 1))
            s.shape(sym(pts), fill=vgrad(s, c, 0.2, -0.3), stroke=GOLD, sw=2)
            band(s, side, y1 - 20, y1 - 10, GOLD, 0.9)
        s.path(smooth(bodice_pts("square", 820)), fill=hgrad(s, "#A8102B"), stroke=GOLD, sw=3)
        dots(s, [(380, 700), (380, 800)], 700, 800, 2, 5, 4, GOLD, "dot", 10)
    elif idx == 4:  # sharara: short kurti over flared pants
        c = "#E0452B"
        sleeves(s, 900, hgrad(s, c), cuff=GOLD)
        outer, inner = trousers(s, vgrad(s, "#C8321E"), flare=55, stroke=GOLD_D)
        s.both(lambda: s.line(outer[-1][0] + 2, ANKLE_Y - 20, inner[-1][0] - 2, ANKLE_Y - 20, GOLD, 14))
        s.both(lambda: s.line(outer[-3][0] + 2, outer[-3][1], inner[-3][0] - 2, inner[-3][1], GOLD, 5))
        side = skirt_side("aline", top=880, hem=1170, width=0.9)
        s.path(smooth(bodice_pts("v", 890)), fill=hgrad(s, c), stroke=GOLD, sw=3)
        skirt(s, side, vgrad(s, c), stroke=GOLD)
        band(s, side, 1140, 1170, GOLD)
        dots(s, side, 920, 1120, 3, 5, 5, GOLD, "flower")
    else:           # mermaid lehenga, sleeveless v-neck blouse
        c = "#9C0F2F"
        side = skirt_side("mermaid", width=1.1)
        skirt(s, side, vgrad(s, c), stroke=shade(c, -0.4), hem_wave=8)
        for y in (1280, 1420):
            band(s, side, y, y + 10, GOLD)
        dots(s, side, 930, 1260, 5, 4, 4, GOLD, "diamond")
        band(s, side, 1620, 1650, GOLD)
        s.path(smooth(bodice_pts("v", 830, straps=True)), fill=hgrad(s, c), stroke=GOLD, sw=3)
        s.rect(374, 876, 152, 14, fill=GOLD, rx=5)
    return s


# ---------------------------------------------------------------- saree
def pallu(s, c, base, edge, style="shoulder"):
    """The loose end of the saree, across the chest to the left shoulder."""
    if style == "shoulder":
        s.shape([(556, 960), (548, 880), (470, 760), (392, 650), (352, 606), (338, 640), (360, 720),
                 (400, 820), (470, 930), (520, 990)], fill=c, stroke=edge, sw=5)
        s.shape([(338, 606), (352, 620), (350, 760), (338, 1000), (322, 1230, 1), (300, 1210), (306, 980),
                 (320, 760)], fill=shade(base, -0.15), stroke=edge, sw=5)
    elif style == "front":
        s.shape([(556, 610), (532, 604), (470, 700), (420, 860), (400, 1100), (396, 1330, 1), (470, 1300, 1),
                 (520, 1100), (552, 860), (560, 700)], fill=c, stroke=edge, sw=5)
    elif style == "cape":
        s.shape([(338, 604), (400, 596), (452, 640), (548, 900), (560, 980), (486, 1000), (420, 860),
                 (352, 700)], fill=c, stroke=edge, sw=4, op=0.92)
        s.shape([(340, 606), (296, 760), (270, 1000), (300, 1280, 1), (340, 1260), (346, 900), (352, 700)],
                fill=shade(base, -0.12), stroke=edge, sw=4, op=0.92)


def saree(idx):
    s = Svg()
    styles = [
        ("#14857A", GOLD, "straight", "shoulder", "deep", True, None),
        ("#C48B1A", "#7A3E0E", "straight", "front", "boat", False, 700),
        ("#6B3FA0", "#E6C3FF", "mermaid", "cape", "sweet", True, None),
        ("#1C1C28", "#D7D7E8", "straight", "shoulder", "v", False, 820),
        ("#E8604C", "#FFE0B0", "aline", "front", "square", True, None),
        ("#0E6B3E", GOLD, "straight", "shoulder", "round", False, 680),
    ]
    c, edge, kind, pstyle, neck, straps, sleeve_to = styles[idx]
    if sleeve_to:
        sleeves(s, sleeve_to, hgrad(s, shade(c, -0.1)), cuff=edge)
    side = skirt_side(kind, top=WAIST_Y + 12, width=0.9 if kind != "aline" else 0.7)
    skirt(s, side, vgrad(s, c, 0.15, -0.25), stroke=shade(c, -0.4), hem_wave=6 if idx == 4 else 0)
    band(s, side, 1618, 1650, edge)
    # pleats fan out at the front
    for i in range(-3, 4):
        s.line(450 + i * 6, 960, 450 + i * 16, 1640, shade(c, -0.35), 2, 0.7)
    if idx == 1:
        for y in (1180, 1420):
            band(s, side, y, y + 12, edge, 0.8)
    if idx == 3:
        dots(s, side, 940, 1600, 8, 6, 2.2, "#E8E8FF")
    if idx == 5:
        dots(s, side, 980, 1580, 6, 5, 5, GOLD, "flower")
    s.path(smooth(bodice_pts(neck, 800, straps=straps)), fill=hgrad(s, shade(c, -0.1 if idx != 3 else 0.1)),
           stroke=edge, sw=2.5)
    if idx == 2:   # ruffle edge on the cape
        pallu(s, s.lin([("0%", c, 0.9), ("100%", shade(c, 0.3), 0.9)]), c, edge, pstyle)
    else:
        pallu(s, s.lin([("0%", shade(c, 0.1)), ("100%", shade(c, -0.2))], x2="100%", y2="100%"), c, edge, pstyle)
    if idx == 4:
        for i in range(8):
            y = 620 + i * 90
            s.circle(lerp(546, 470, i / 8.0) + (0 if i % 2 else 8), y, 9, fill=edge, op=0.8)
    if idx in (3, 5):  # belt over the drape
        s.rect(376, 886, 148, 20, fill=edge if idx == 5 else "#B8B8CC", rx=8)
        s.circle(450, 896, 13, fill=shade(edge, -0.2), stroke="#FFFFFF", sw=2)
    return s


# ---------------------------------------------------------------- street kurtis
def street(idx):
    s = Svg()
    denim = "#3F6FA8"
    looks = [
        # kurti colour, length, sleeve end, neck, bottoms colour, flare, wide
        ("#F3C13A", 1260, 900, "round", denim, 0, 0),
        ("#E55B7A", 1300, 820, "v", "#F4F1EA", 0, 0),
        ("#2E9C8C", 1080, 760, "boat", "#6C93C4", 0, 0),
        ("#FF8A3D", 1240, 1000, "square", "#FFFFFF", 0, 70),
        ("#F2EEE4", 1180, 700, "high", "#2D3B55", 20, 0),
        ("#8E5BD0", 1140, 880, "deep", "#1F2F4A", 0, 0),
    ]
    c, length, sleeve_to, neck, bottoms, flare, wide = looks[idx]
    outer, inner = trousers(s, vgrad(s, bottoms, 0.15, -0.2), flare=flare, wide=wide)
    if bottoms in (denim, "#6C93C4", "#1F2F4A"):
        s.both(lambda: s.curve([(o[0] + 14, o[1]) for o in outer[1:]], shade(bottoms, 0.35), 2, 0.7))
    if idx == 2:   # ripped knees
        s.both(lambda: [s.line(392, 1300 + k * 12, 420, 1302 + k * 12, "#EEF3FA", 3) for k in range(3)])
    sleeves(s, sleeve_to, hgrad(s, shade(c, -0.06)), cuff=shade(c, -0.35), flare=22 if idx == 1 else 0)
    kind = "aline" if idx in (1, 3) else "straight"
    side = skirt_side(kind, top=860, hem=length, width=0.9 if idx == 1 else 0.5)
    side = [(x - (10 if idx in (0, 4, 5) else 0) * (y - 860) / 400.0, y) for x, y in side]
    s.path(smooth(bodice_pts(neck, 880)), fill=hgrad(s, c), stroke=shade(c, -0.35), sw=2)
    if idx == 3:   # asymmetric hem
        pts = [(450, 860, 1), (side[0][0], 860), (side[1][0], side[1][1]), (side[-1][0], length - 90, 1),
               (450, length - 20), (900 - side[-1][0], length + 40, 1), (900 - side[1][0], side[1][1]),
               (900 - side[0][0], 860)]
        s.shape(pts, fill=vgrad(s, c, 0.1), stroke=shade(c, -0.35), sw=2)
    else:
        skirt(s, side, vgrad(s, c, 0.1), stroke=shade(c, -0.35))
    # side slits
    if idx in (0, 2, 5):
        s.both(lambda: s.line(edge_x(side, length - 150) + 4, length - 150, edge_x(side, length) + 4, length,
                              shade(c, -0.4), 3))
    if idx == 0:
        band(s, side, length - 30, length - 12, "#D2452B")
        s.line(450, 632, 450, 760, "#D2452B", 4)
        for y in range(650, 760, 25):
            s.circle(450, y, 4, fill="#FFFFFF")
    elif idx == 1:
        dots(s, side, 940, 1260, 4, 5, 6, "#FFFFFF", "flower")
    elif idx == 2:
        dots(s, side, 900, 1050, 3, 6, 3, "#FFFFFF")
    elif idx == 4:   # shirt kurti with belt and buttons
        s.line(450, 590, 450, 1170, "#C9C2B0", 2)
        for y in range(620, 1150, 60):
            s.circle(450, y, 4, fill="#8C8370")
        s.rect(372, 880, 156, 22, fill="#6B4226", rx=6)
        s.rect(438, 880, 24, 22, fill=None, stroke=GOLD, sw=3)
    elif idx == 5:
        band(s, side, 900, 930, GOLD)
        dots(s, side, 960, 1110, 3, 4, 4, GOLD, "diamond")
    return s


# ---------------------------------------------------------------- modest wear
def modest(idx):
    s = Svg()
    looks = [
        ("#1B1B22", GOLD, "column", 0, None),
        ("#3B3F6B", "#C7CCF2", "column", 1, None),
        ("#0F2A47", "#E9D8B4", "column", 2, "#B9C7D6"),
        ("#17694F", GOLD, "aline", 3, None),
        ("#C98393", "#FFF0F3", "aline", 4, None),
        ("#6E1E2E", GOLD, "column", 5, None),
    ]
    c, trim, kind, style, inner = looks[idx]
    fill = hgrad(s, c)
    if style == 1:   # butterfly sleeves: a wide panel from shoulder to hip behind each arm
        s.both(lambda: s.shape([(340, 606), (290, 680), (244, 960), (274, 1004), (330, 1020), (372, 960),
                                (360, 700)], fill=shade(c, 0.12), stroke=trim, sw=3))
    sleeves(s, 1000, fill, cuff=trim, flare=14 if style in (3, 4) else 0)
    side = skirt_side(kind, top=640, width=1.0 if style != 4 else 1.2)
    pts = [(450, 575, 1), (428, 572), (396, 590), (340, 606), (torso_x(700, 6), 700)] + side[1:-1]
    pts += [(side[-1][0], side[-1][1], 1), (450, side[-1][1], 1)]
    s.shape(sym(pts), fill=vgrad(s, c, 0.1, -0.25), stroke=shade(c, -0.4), sw=1.5)
    # Long cloth falls in folds from the shoulders, lit from above.
    s.shape(sym(pts), fill=textiles.fold_light(s, 6))
    s.shape(sym(pts), fill=textiles.depth_light(s))
    textiles.fold_lines(s, side, shade(c, -0.4) if style != 0 else "#6A6A6A", 6, top=760)
    hem = side[-1][1]
    if style == 0:   # front placket
        s.line(450, 590, 450, hem, trim, 4)
        band(s, side, hem - 26, hem - 14, trim)
    elif style == 2:   # open abaya over a light inner dress
        s.shape(sym([(450, 600, 1), (420, 620), (404, 900), (396, 1300), (392, hem, 1), (450, hem, 1)]),
                fill=vgrad(s, inner, 0.2), stroke=trim, sw=3)
        s.both(lambda: s.curve([(426, 590), (406, 800), (398, 1200), (394, hem)], trim, 4))
    elif style == 3:   # belted maxi
        s.rect(370, 874, 160, 22, fill=trim, rx=8)
        s.polygon([(450, 878), (466, 900), (450, 940), (434, 900)], fill=shade(trim, -0.2))
        panels(s, side, 900, hem, 6, shade(c, -0.35), 2, 0.6)
    elif style == 4:   # tiers
        for y in (980, 1200, 1420):
            band(s, side, y, y + 8, trim, 0.9)
        s.curve([(336, 1215), (450, 1230), (564, 1215)], shade(c, -0.2), 3)
    elif style == 5:   # embroidered yoke and pleats
        s.shape(sym([(450, 575), (426, 576), (390, 600), (380, 660), (450, 700, 1)]), fill=shade(c, -0.15),
                stroke=trim, sw=3)
        dots(s, [(392, 600), (392, 680)], 610, 680, 2, 5, 3, trim, "dot", 6)
        panels(s, side, 720, hem, 10, shade(c, -0.4), 2, 0.7)
    if style == 1:
        band(s, side, hem - 30, hem - 10, trim, 0.9)
    s.both(lambda: s.curve([(426, 566), (450, 580), (474, 566)], shade(c, -0.4), 2))
    return s


# ---------------------------------------------------------------- runway tops
def tops(idx):
    s = Svg()
    looks = ["#E6336B", "#F5F5F5", "#111111", "#D4AF37", "#5B4FE0", "#2BB5A5"]
    c = looks[idx]
    if idx == 0:   # off-shoulder ruffled crop top
        s.path(smooth(bodice_pts("round", 820, off_shoulder=True)), fill=hgrad(s, c), stroke=shade(c, -0.4), sw=2)
        pts = [(330, 650)] + [(lerp(330, 570, i / 10.0), 662 + (10 if i % 2 else 0)) for i in range(1, 10)] + [(570, 650)]
        s.shape(pts + [(560, 690), (340, 690)], fill=shade(c, 0.15), stroke=shade(c, -0.3), sw=2)
    elif idx == 1:  # structured blazer
        s.both(lambda: s.shape(arm_band(600, 1000, grow=6), fill=hgrad(s, c), stroke="#BBBBBB", sw=1.5))
        s.shape(sym([(450, 640), (420, 590), (396, 586), (336, 602), (334, 640), (torso_x(760, 6), 760),
                     (torso_x(900, 8), 900), (348, 1030, 1), (450, 1040, 1)]), fill=vgrad(s, c, 0.0, -0.1),
                stroke="#BBBBBB", sw=2)
        s.polygon([(450, 640), (420, 590), (404, 600), (430, 760), (450, 900)], fill="#111111")
        s.both(lambda: s.polygon([(420, 590), (404, 600), (392, 700), (436, 820)], fill="#E8E8E8",
                                 stroke="#BBBBBB", sw=1.5))
        for y in (860, 940):
            s.circle(462, y, 6, fill="#D4AF37")
    elif idx == 2:  # corset with puff sleeves
        s.both(lambda: s.ellipse(328, 646, 34, 46, fill=hgrad(s, "#2B2B2B"), stroke="#000000", sw=1.5, rot=20))
        s.path(smooth(bodice_pts("sweet", 880)), fill=hgrad(s, c), stroke="#C0A060", sw=2)
        for i in range(-2, 3):
            s.line(450 + i * 22, 690 - abs(i) * 4, 450 + i * 18, 880, "#444444", 2)
        s.polyline([(444, 700), (456, 720), (444, 740), (456, 760), (444, 780), (456, 800), (444, 820)], "#C0A060", 2)
    elif idx == 3:  # sequin halter
        s.shape(sym([(450, 700, 1), (436, 640), (430, 572, 1), (420, 572, 1), (380, 636), (350, 688),
                     (torso_x(780, 4), 780), (torso_x(860, 4), 860), (450, 870, 1)]),
                fill=s.lin([("0%", "#FFF1B8"), ("50%", c), ("100%", "#8C6A12")], x2="100%", y2="100%"),
                stroke="#8C6A12", sw=2)
        for r in range(6):
            for k in range(5):
                s.circle(390 + k * 30 + (r % 2) * 15, 720 + r * 24, 3, fill="#FFFBE0", op=0.9)
    elif idx == 4:  # one-shoulder ruffle top
        s.shape([(560, 604), (470, 606), (350, 664), (352, 760), (torso_x(850, 4), 850), (900 - torso_x(850, 4), 850),
                 (900 - torso_x(760, 4), 760), (562, 640)], fill=hgrad(s, c), stroke=shade(c, -0.4), sw=2)
        for i in range(4):
            y = 600 + i * 34
            s.shape([(470 - i * 24, y + 30), (520, y - 8), (590 - i * 8, y + 10), (560, y + 34)],
                    fill=shade(c, 0.15 + i * 0.08), stroke=shade(c, -0.3), sw=1.5)
    else:           # peplum top with bell sleeves
        sleeves(s, 960, hgrad(s, c), flare=30)
        s.path(smooth(bodice_pts("boat", 880)), fill=hgrad(s, c), stroke=shade(c, -0.4), sw=2)
        pts = [(450, 876, 1), (376, 876), (330, 1000, 1)] + [(lerp(330, 450, i / 5.0), 1000 + (14 if i % 2 else 0))
                                                           for i in range(1, 5)] + [(450, 1010, 1)]
        s.shape(sym(pts), fill=vgrad(s, c, 0.1), stroke=shade(c, -0.4), sw=2)
        s.rect(376, 866, 148, 16, fill=shade(c, -0.4), rx=6)
    return s


def jeans(idx):
    s = Svg()
    looks = [
        ("#3E6CB0", 0, 0, "skinny"),
        ("#1A1A1A", 60, 0, "flare"),
        ("#F2EFE8", 0, 90, "wide"),
        ("#8DB3DE", 0, 0, "ripped"),
        ("#2A2A2A", 0, 0, "leather"),
        ("#6B6F3A", 0, 30, "cargo"),
    ]
    c, flare, wide, kind = looks[idx]
    fill = s.lin([("0%", shade(c, -0.15)), ("30%", shade(c, 0.15)), ("50%", c), ("70%", shade(c, 0.15)),
                  ("100%", shade(c, -0.15))], x2="100%", y2="0%")
    outer, inner = trousers(s, fill, flare=flare, wide=wide)
    s.rect(372, WAIST_Y + 10, 156, 16, fill=shade(c, -0.2), rx=3)
    s.circle(450, WAIST_Y + 18, 5, fill="#C9A227")
    s.line(450, WAIST_Y + 26, 450, 1070, shade(c, -0.35), 2)
    seam = "#E0A040" if kind in ("skinny", "ripped", "flare") else shade(c, -0.3)
    s.both(lambda: s.curve([(o[0] + 10, o[1]) for o in outer[1:-1]], seam, 1.5, 0.8))
    s.both(lambda: s.curve([(378, 930), (396, 960), (428, 962)], seam, 1.5))
    if kind == "ripped":
        for k in range(4):
            s.both(lambda k=k: s.line(390, 1290 + k * 12, 424, 1292 + k * 12, "#FFFFFF", 3))
    elif kind == "leather":
        s.both(lambda: s.curve([(372, 1000), (384, 1300), (400, 1600)], "#6A6A6A", 4, 0.6))
    elif kind == "cargo":
        s.both(lambda: s.rect(350, 1180, 46, 60, fill=shade(c, -0.1), stroke=shade(c, -0.4), sw=2, rx=4))
    elif kind == "wide":
        s.both(lambda: s.line(410, 1100, 380, 1610, shade(c, -0.2), 2))
    return s
