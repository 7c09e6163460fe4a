"""Necklaces, mangal sutras, bangles, shoes, bags and dupattas."""
from svgkit import Svg, shade, lerp, sym, smooth, edge_x, Path, star_pts
from figure import ARM_OUT, ARM_IN, CX
from dresses import GOLD, GOLD_D

SILVER = "#D9DDE6"


def arc_pts(y_top, depth, half_w, n=11, cx=CX):
    return [(lerp(cx - half_w, cx + half_w, i / float(n - 1)),
             y_top + depth * (1 - (2 * i / float(n - 1) - 1) ** 2)) for i in range(n)]


def beads(s, pts, r, fill, stroke=None):
    for (x, y) in pts:
        s.circle(x, y, r, fill=fill, stroke=stroke, sw=0.8)


# ---------------------------------------------------------------- necklace
def necklace(mode, idx):
    s = Svg()
    metal = GOLD if mode in (1, 2, 4) or idx % 2 == 0 else SILVER
    dark = shade(metal, -0.45)
    gem = ["#C8102E", "#2E7D32", "#1565C0", "#8E24AA", "#E91E63", "#00897B"][idx]
    if mode == 4:
        # Worn under the hijab: long enough that the pendant hangs below even a khimar.
        top, depth = 660, 300 + idx * 10
        s.curve(arc_pts(top, depth, 70), metal, 2.5)
        px, py = CX, top + depth
        if idx == 0:
            s.path(Path().M(px - 4, py).C(px - 22, py + 10, px - 16, py + 36, px + 4, py + 34).C(px - 8, py + 26, px - 10, py + 10,
                   px - 4, py).Z(), fill=metal, stroke=dark, sw=1)
        elif idx == 1:
            beads(s, arc_pts(top + 4, depth, 66, 15)[1:-1], 4, "#FFFFFF", "#C8C0B8")
        elif idx == 2:
            s.circle(px, py + 14, 14, fill=metal, stroke=dark, sw=1.5)
            s.circle(px, py + 14, 7, fill=gem)
        elif idx == 3:
            for k in range(6):
                s.ellipse(px, py + 12, 5, 12, fill=metal, stroke=dark, sw=0.8, rot=k * 30)
            s.circle(px, py + 12, 5, fill=gem)
        elif idx == 4:
            s.polygon([(px, py), (px + 12, py + 16), (px, py + 40), (px - 12, py + 16)], fill=gem, stroke=metal, sw=2)
        else:
            s.curve(arc_pts(top + 20, depth + 20, 80), metal, 2)
            s.circle(px, py + 24, 8, fill="#FFFFFF", stroke=dark, sw=1)
        return s
    kinds = {1: ["choker", "rani", "collar", "layered", "choker_drops", "pendant"],
             2: ["pendant", "choker", "collar", "pearl", "layered", "choker_drops"],
             3: ["pendant", "pearl", "choker", "layered", "collar", "chain"],
             5: ["choker", "chain", "collar", "pearl", "pendant", "layered"]}[mode]
    kind = kinds[idx]
    if kind in ("choker", "choker_drops"):
        s.curve([(424, 548), (450, 560), (476, 548)], metal, 16)
        beads(s, arc_pts(552, 8, 24, 5), 3.5, gem)
        if kind == "choker_drops":
            for (x, y) in arc_pts(562, 8, 22, 5):
                s.line(x, y, x, y + 16, metal, 2)
                s.circle(x, y + 19, 3.5, fill="#FFFFFF", stroke=dark, sw=0.8)
    elif kind == "collar":
        p = Path().M(414, 578).C(420, 630, 480, 630, 486, 578).C(476, 600, 424, 600, 414, 578).Z()
        s.path(p, fill=s.lin([("0%", shade(metal, 0.3)), ("100%", dark)]), stroke=dark, sw=1.2)
        p2 = Path().M(404, 578).C(404, 660, 496, 660, 496, 578).C(486, 640, 414, 640, 404, 578).Z()
        s.path(p2, fill=metal, stroke=dark, sw=1.2)
        beads(s, arc_pts(620, 24, 40, 7), 4, gem)
    elif kind == "rani":
        for k, (d, w) in enumerate(((60, 46), (110, 58), (160, 70))):
            beads(s, arc_pts(574, d, w, 13 + k * 2), 4, metal if k != 1 else "#FFFFFF", dark)
        s.path(Path().M(CX - 22, 730).C(CX - 22, 776, CX + 22, 776, CX + 22, 730).C(CX + 10, 742, CX - 10, 742, CX - 22, 730).Z(),
               fill=metal, stroke=dark, sw=1.5)
        s.circle(CX, 748, 7, fill=gem)
    elif kind == "layered":
        for k, d in enumerate((40, 78, 118)):
            s.curve(arc_pts(570, d, 48 + k * 8), metal, 2.5)
            s.circle(CX, 570 + d + 6, 5 + k, fill=gem if k != 1 else metal, stroke=dark, sw=1)
    elif kind == "pearl":
        beads(s, arc_pts(572, 50, 46, 15), 4.5, "#FFFFFF", "#C8C0B8")
        beads(s, arc_pts(574, 90, 56, 19), 4, "#FFFFFF", "#C8C0B8")
    elif kind == "chain":
        s.curve(arc_pts(568, 150, 56), metal, 3)
        s.polygon(star_pts(CX, 730, 16, 7), fill=metal, stroke=dark, sw=1.5)
    else:  # pendant
        s.curve(arc_pts(570, 90, 48), metal, 2.5)
        s.path(Path().M(CX, 660).C(CX + 16, 678, CX + 14, 700, CX, 704).C(CX - 14, 700, CX - 16, 678, CX, 660).Z(),
               fill=gem, stroke=metal, sw=3)
    return s


def mangal_sutar(idx):
    s = Svg()
    depth = [130, 150, 100, 170, 120, 140][idx]
    top = 572
    pts = arc_pts(top, depth, 52 + idx * 2, 25)
    for i, (x, y) in enumerate(pts):
        s.circle(x, y, 3.2, fill="#111111" if i % 4 else GOLD)
    if idx == 3:
        for i, (x, y) in enumerate(arc_pts(top, depth - 30, 46, 21)):
            s.circle(x, y, 2.8, fill="#111111" if i % 3 else GOLD)
    py = top + depth
    if idx in (0, 3):   # two little bowls
        for dx in (-10, 10):
            s.path(Path().M(CX + dx - 9, py + 6).C(CX + dx - 9, py + 24, CX + dx + 9, py + 24, CX + dx + 9, py + 6).Z(),
                   fill=GOLD, stroke=GOLD_D, sw=1.2)
    elif idx == 1:      # diamond solitaire
        s.polygon([(CX, py + 2), (CX + 12, py + 14), (CX, py + 32), (CX - 12, py + 14)], fill="#EAF6FF", stroke=GOLD, sw=2)
    elif idx == 2:      # flower
        for k in range(5):
            s.ellipse(CX, py + 14, 5, 11, fill=GOLD, stroke=GOLD_D, sw=0.8, rot=k * 36)
        s.circle(CX, py + 14, 4, fill="#C8102E")
    elif idx == 4:      # heart
        s.path(Path().M(CX, py + 30).C(CX - 18, py + 16, CX - 10, py + 2, CX, py + 10).C(CX + 10, py + 2, CX + 18, py + 16,
               CX, py + 30).Z(), fill=GOLD, stroke=GOLD_D, sw=1.2)
    else:               # round medallion
        s.circle(CX, py + 16, 13, fill=GOLD, stroke=GOLD_D, sw=1.5)
        s.circle(CX, py + 16, 6, fill="#111111")
    return s


# ---------------------------------------------------------------- bangles
def wrist_at(y):
    return (edge_x(ARM_OUT, y) + edge_x(ARM_IN, y)) / 2.0, (edge_x(ARM_IN, y) - edge_x(ARM_OUT, y)) / 2.0


def bangles(mode, idx):
    s = Svg()
    sets = [
        [(GOLD, 4)] * 6,
        [("#C8102E", 5), (GOLD, 3)] * 5,
        [(GOLD, 12), (GOLD_D, 3), (GOLD, 12)],
        [("#E91E63", 4), ("#3F51B5", 4), ("#FFC107", 4), ("#4CAF50", 4), ("#9C27B0", 4), ("#00BCD4", 4)],
        [(SILVER, 18)],
        [("#FFFFFF", 4), (GOLD, 4)] * 4,
    ]
    if mode == 5:
        sets[0] = [(SILVER, 3)] * 5
        sets[2] = [("#111111", 10), (GOLD, 4)]
    if mode == 3:
        sets[4] = [("#6D4C41", 6), ("#FFFFFF", 3), ("#6D4C41", 6)]
    rings = sets[idx]

    def one():
        y = 1000
        for c, h in rings:
            cx, hw = wrist_at(y - h / 2.0)
            s.ellipse(cx, y - h / 2.0, hw + 5, max(h / 2.0, 2.5) + 3, fill=None, stroke=shade(c, -0.35), sw=h + 1.5)
            s.ellipse(cx, y - h / 2.0, hw + 5, max(h / 2.0, 2.5) + 3, fill=None, stroke=c, sw=h)
            y -= h + 1.5
        if idx == 4 and mode != 3:
            cx, hw = wrist_at(992)
            for k in (-1, 0, 1):
                s.circle(cx + k * 10, 990, 3.5, fill="#4FC3F7")
        if mode == 1 and idx == 1:   # kaleere hanging from the bangles
            cx, hw = wrist_at(1000)
            for k in (-1, 1):
                s.line(cx + k * 10, 1002, cx + k * 16, 1050, GOLD, 2)
                s.path(Path().M(cx + k * 16 - 7, 1050).C(cx + k * 16 - 7, 1074, cx + k * 16 + 7, 1074, cx + k * 16 + 7, 1050).Z(),
                       fill=GOLD, stroke=GOLD_D, sw=1)
    s.both(one)
    return s


# ---------------------------------------------------------------- shoes
SHOE_LOOKS = {
    1: [("jutti", "#B3122A"), ("jutti", GOLD), ("heel", "#C8102E"), ("sandal", GOLD), ("block", "#7A0E2A"), ("jutti", "#E0452B")],
    2: [("heel", "#14857A"), ("sandal", GOLD), ("block", "#1C1C28"), ("heel", "#C48B1A"), ("wedge", "#6B3FA0"), ("sandal", SILVER)],
    3: [("sneaker", "#FFFFFF"), ("kolhapuri", "#A0522D"), ("sneaker", "#F06292"), ("boot", "#5D4037"), ("flat", "#2E9C8C"), ("slide", "#111111")],
    4: [("flat", "#1B1B22"), ("heel", "#C7828F"), ("sneaker", "#F5F5F5"), ("block", "#6E1E2E"), ("flat", "#D4B483"), ("boot", "#2E3A59")],
    5: [("heel", "#111111"), ("boot", "#F5F5F5"), ("heel", "#E6336B"), ("platform", GOLD), ("sandal", SILVER), ("sneaker", "#5B4FE0")],
}


def shoes(mode, idx):
    s = Svg()
    kind, c = SHOE_LOOKS[mode][idx]
    dark = shade(c, -0.45)

    def one():
        toe = [(400, 1660), (437, 1660), (443, 1692), (436, 1710), (398, 1710), (392, 1694)]
        if kind in ("sneaker", "boot", "flat", "jutti"):
            top = {"boot": 1520, "sneaker": 1618, "flat": 1648, "jutti": 1640}[kind]
            pts = [(400, top), (434, top), (438, 1660), (446, 1694), (438, 1714), (396, 1714), (388, 1696), (396, 1660)]
            s.shape(pts, fill=s.lin([("0%", shade(c, 0.2)), ("100%", shade(c, -0.15))]), stroke=dark, sw=1.5)
            if kind == "sneaker":
                s.rect(386, 1702, 62, 12, fill="#EEEEEE" if c != "#FFFFFF" else "#D0D0D0", stroke="#9E9E9E", sw=1, rx=5)
                for k in range(3):
                    s.line(408, 1640 + k * 12, 428, 1640 + k * 12, dark if c == "#FFFFFF" else "#FFFFFF", 2)
            elif kind == "jutti":
                s.curve([(396, 1672), (420, 1660), (444, 1672)], GOLD if c != GOLD else "#B3122A", 4)
                beads(s, [(410, 1690), (420, 1694), (430, 1690)], 3, GOLD if c != GOLD else "#B3122A")
            elif kind == "boot":
                s.line(417, 1530, 417, 1650, dark, 2)
        elif kind in ("heel", "block", "wedge", "platform"):
            s.shape([(402, 1640), (432, 1640), (440, 1690), (432, 1712), (402, 1712), (394, 1690)],
                    fill="#E8B08C", op=None)
            s.shape(toe, fill=s.lin([("0%", shade(c, 0.25)), ("100%", c)]), stroke=dark, sw=1.5)
            if kind == "heel":
                s.line(404, 1664, 434, 1664, c, 4)
            if kind == "block":
                s.line(398, 1648, 438, 1648, c, 6)
            if kind in ("wedge", "platform"):
                s.rect(390, 1708, 56, 14, fill=shade(c, -0.2), stroke=dark, sw=1, rx=3)
            s.circle(418, 1684, 3, fill="#FFFFFF", op=0.7)
        else:  # sandals, kolhapuri, slides: straps over the bare foot
            s.rect(390, 1702, 56, 10, fill=shade(c, -0.2), stroke=dark, sw=1, rx=4)
            if kind == "slide":
                s.rect(394, 1652, 50, 26, fill=c, stroke=dark, sw=1.5, rx=8)
            else:
                s.line(396, 1680, 442, 1676, c, 6)
                s.line(402, 1650, 436, 1646, c, 5)
                if kind == "kolhapuri":
                    s.line(418, 1646, 414, 1700, c, 4)
                    s.circle(418, 1680, 5, fill=GOLD)
                else:
                    s.circle(420, 1678, 4, fill="#FFFFFF")
    s.both(one)
    return s


# ---------------------------------------------------------------- bags
BAG_LOOKS = {
    1: [("potli", GOLD), ("clutch", "#B3122A"), ("potli", "#C2185B"), ("box", GOLD), ("clutch", "#7A0E2A"), ("potli", "#E0452B")],
    2: [("clutch", "#14857A"), ("envelope", GOLD), ("box", "#1C1C28"), ("potli", "#6B3FA0"), ("chain", "#E8604C"), ("clutch", SILVER)],
    3: [("sling", "#A0522D"), ("tote", "#F3C13A"), ("bucket", "#2E9C8C"), ("sling", "#111111"), ("tote", "#E55B7A"), ("chain", "#3F6FA8")],
    4: [("tote", "#1B1B22"), ("box", "#C7828F"), ("envelope", "#D4B483"), ("sling", "#6E1E2E"), ("bucket", "#17694F"), ("clutch", GOLD)],
    5: [("box", "#111111"), ("chain", "#E6336B"), ("envelope", SILVER), ("clutch", GOLD), ("bucket", "#5B4FE0"), ("tote", "#F5F5F5")],
}


def bags(mode, idx):
    s = Svg()
    kind, c = BAG_LOOKS[mode][idx]
    dark = shade(c, -0.45)
    fill = s.lin([("0%", shade(c, 0.25)), ("100%", shade(c, -0.2))])
    hx, hy = 258, 1050   # left hand
    if kind == "potli":
        s.line(hx, hy, hx - 6, hy + 40, GOLD_D, 2.5)
        s.line(hx, hy, hx + 8, hy + 40, GOLD_D, 2.5)
        s.shape([(hx - 20, hy + 42), (hx + 22, hy + 42), (hx + 42, hy + 90), (hx + 30, hy + 124), (hx - 28, hy + 124),
                 (hx - 40, hy + 90)], fill=fill, stroke=dark, sw=1.5)
        s.curve([(hx - 20, hy + 48), (hx, hy + 54), (hx + 22, hy + 48)], GOLD_D, 3)
        beads(s, [(hx - 22, hy + 126), (hx - 8, hy + 130), (hx + 8, hy + 130), (hx + 22, hy + 126)], 3.5,
              "#FFFFFF" if c == GOLD else GOLD)
        s.circle(hx, hy + 92, 8, fill="#FFFFFF" if c == GOLD else GOLD, stroke=dark, sw=1)
    elif kind in ("clutch", "envelope"):
        s.rect(hx - 48, hy - 20, 96, 54, fill=fill, stroke=dark, sw=1.5, rx=10)
        if kind == "envelope":
            s.polygon([(hx - 46, hy - 18), (hx, hy + 14), (hx + 46, hy - 18)], fill=shade(c, -0.1), stroke=dark, sw=1.5)
        else:
            s.line(hx - 44, hy, hx + 44, hy, dark, 1.5)
            s.circle(hx, hy, 6, fill=GOLD if c != GOLD else "#C8102E", stroke=dark, sw=1)
            beads(s, [(hx - 36 + k * 12, hy + 20) for k in range(7)], 2.5, "#FFFFFF")
    elif kind == "box":
        s.path(Path().M(hx - 20, hy - 4).C(hx - 20, hy - 40, hx + 20, hy - 40, hx + 20, hy - 4), stroke=dark, sw=4)
        s.rect(hx - 40, hy + 4, 80, 62, fill=fill, stroke=dark, sw=1.5, rx=6)
        s.rect(hx - 40, hy + 4, 80, 18, fill=shade(c, -0.15), stroke=dark, sw=1.5, rx=6)
        s.rect(hx - 7, hy + 16, 14, 12, fill=GOLD, stroke=GOLD_D, sw=1, rx=2)
    elif kind == "chain":
        s.curve([(560, 604), (600, 760), (630, 900), (640, 980)], GOLD, 3)
        s.rect(604, 980, 76, 56, fill=fill, stroke=dark, sw=1.5, rx=8)
        s.polygon([(604, 984), (642, 1010), (680, 984)], fill=shade(c, -0.1), stroke=dark, sw=1.2)
        s.circle(642, 1010, 5, fill=GOLD)
        return s
    elif kind == "sling":
        s.path(Path().M(556, 604).C(500, 760, 420, 880, 362, 980), stroke=dark, sw=6)
        s.rect(300, 960, 84, 70, fill=fill, stroke=dark, sw=1.5, rx=10)
        s.rect(300, 960, 84, 26, fill=shade(c, -0.12), stroke=dark, sw=1.5, rx=10)
        s.circle(342, 986, 4, fill=GOLD)
    elif kind == "tote":
        x0, y0 = 642, 1040
        s.path(Path().M(x0 - 26, y0 + 20).C(x0 - 26, y0 - 30, x0 + 26, y0 - 30, x0 + 26, y0 + 20), stroke=dark, sw=5)
        s.polygon([(x0 - 56, y0 + 18), (x0 + 56, y0 + 18), (x0 + 48, y0 + 110), (x0 - 48, y0 + 110)], fill=fill,
                  stroke=dark, sw=1.5)
        s.line(x0 - 50, y0 + 40, x0 + 50, y0 + 40, shade(c, -0.2), 3)
    elif kind == "bucket":
        x0, y0 = 642, 1040
        s.line(x0 - 20, y0 + 30, x0, y0 - 4, dark, 3)
        s.line(x0 + 20, y0 + 30, x0, y0 - 4, dark, 3)
        s.shape([(x0 - 38, y0 + 30), (x0 + 38, y0 + 30), (x0 + 44, y0 + 110, 1), (x0 - 44, y0 + 110, 1)], fill=fill,
                stroke=dark, sw=1.5)
        s.ellipse(x0, y0 + 32, 38, 8, fill=shade(c, -0.3))
    return s


# ---------------------------------------------------------------- dupatta
def dupatta(mode, idx):
    s = Svg()
    if mode == 1:
        c, edge = [("#C8102E", GOLD), ("#E8B53A", "#B3122A"), ("#D81B60", GOLD), ("#7A0E2A", GOLD), ("#F06292", GOLD),
                   ("#B71C1C", "#FFE082")][idx]
        op = 0.82
    else:
        c, edge = [("#D8C3B0", "#A88B6E"), ("#8E9AAF", "#5A6480"), ("#C7828F", "#8E4E5C"), ("#EDE3D3", "#C9A227"),
                   ("#6F8F7A", "#3E5A48"), ("#3B2E3A", "#B8A0B0")][idx]
        op = 0.95
    fill = s.lin([("0%", shade(c, 0.15)), ("100%", shade(c, -0.15))], x2="100%", y2="100%")
    style = idx % 6
    if style == 0:    # across the chest, over the left shoulder, falling behind the arm
        s.shape([(560, 990), (548, 900), (470, 770), (392, 656), (344, 604), (332, 640), (360, 730), (410, 830),
                 (480, 950), (520, 1010)], fill=fill, stroke=edge, sw=6, op=op)
        s.shape([(334, 604), (352, 620), (346, 800), (330, 1000), (318, 1240, 1), (296, 1220), (302, 980), (318, 760)],
                fill=fill, stroke=edge, sw=6, op=op)
    elif style == 1:  # shawl round the shoulders, dipping at the front
        s.shape(sym([(450, 760), (400, 740), (350, 690), (316, 640), (306, 700), (296, 860), (316, 880), (338, 760),
                     (400, 800), (450, 812)]), fill=fill, stroke=edge, sw=6, op=op)
    elif style == 2:  # both ends hanging in front from the shoulders
        s.both(lambda: s.shape([(344, 604), (386, 596), (398, 700), (392, 1000), (386, 1300, 1), (336, 1300, 1), (340, 1000),
                                (340, 700)], fill=fill, stroke=edge, sw=6, op=op))
    elif style == 3:  # U-drape across the front at the waist
        s.shape(sym([(450, 930), (410, 924), (370, 880), (344, 760), (334, 610), (318, 640), (322, 800), (352, 940),
                     (400, 990), (450, 998)]), fill=fill, stroke=edge, sw=6, op=op)
        s.both(lambda: s.shape([(322, 640), (306, 800), (300, 1000), (312, 1200, 1), (336, 1190, 1), (334, 980), (340, 760)],
                               fill=fill, stroke=edge, sw=5, op=op))
    elif style == 4:  # one long fall from the left shoulder
        s.shape([(338, 602), (400, 596), (420, 700), (410, 1000), (402, 1380, 1), (330, 1380, 1), (334, 1000), (330, 700)],
                fill=fill, stroke=edge, sw=6, op=op)
    else:             # cape over both shoulders with a front tie
        s.shape(sym([(450, 640), (420, 620), (380, 600), (330, 606), (300, 660), (284, 780), (330, 800), (360, 700),
                     (410, 690), (450, 700)]), fill=fill, stroke=edge, sw=6, op=op)
        s.circle(450, 700, 12, fill=edge)
    if mode == 1:
        # sprinkle of gold buttis along the fall
        for k in range(6):
            s.circle(330 - k * 2 if style in (0, 3) else 366, 720 + k * 90, 4, fill=GOLD, op=0.9)
    return s
