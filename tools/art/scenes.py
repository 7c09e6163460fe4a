"""Backdrops (1080x1920) and opponent avatars (256x256).

Backdrops stay to a few dozen shapes so they rasterise quickly.
"""
import math

from svgkit import Svg, shade, lerp, star_pts, sym, Path

W, H = 1080, 1920
# Where the back wall meets the floor: above the models' feet in every framing
# (full view, judging, the winner's spotlight), so they stand on the floor.
FLOOR = 1380


def sky(s, top, bottom, floor_y=FLOOR, floor=("#7A4A3A", "#4A2A22")):
    s.rect(0, 0, W, H, fill=s.lin([("0%", top), ("100%", bottom)]))
    s.rect(0, floor_y, W, H - floor_y, fill=s.lin([("0%", floor[0]), ("100%", floor[1])]))


def garland(s, y, x0, x1, sag, colours, r=14, n=14):
    for i in range(n + 1):
        t = i / float(n)
        x = lerp(x0, x1, t)
        yy = y + sag * (1 - (2 * t - 1) ** 2)
        s.circle(x, yy, r, fill=colours[i % len(colours)])


def lights(s, y, sag, n=16, c="#FFE9A8"):
    s.path(Path().M(0, y).Q(W / 2.0, y + sag * 4, W, y), stroke="#3A3020", sw=3)
    for i in range(1, n):
        t = i / float(n)
        yy = y + sag * 4 * t * (1 - t)
        s.circle(W * t, yy + 8, 9, fill=c)
        s.circle(W * t, yy + 8, 22, fill=c, op=0.25)


def pillars(s, xs, top, bottom, c, w=70):
    for x in xs:
        s.rect(x - w / 2.0, top, w, bottom - top, fill=s.lin([("0%", shade(c, -0.2)), ("50%", shade(c, 0.25)),
                                                                 ("100%", shade(c, -0.25))], x2="100%", y2="0%"))
        s.rect(x - w / 2.0 - 12, top - 20, w + 24, 24, fill=shade(c, -0.1))
        s.rect(x - w / 2.0 - 12, bottom - 10, w + 24, 24, fill=shade(c, -0.1))


def arch(s, cx, top, w, bottom, fill, stroke=None, sw=8):
    s.path(Path().M(cx - w / 2.0, bottom).L(cx - w / 2.0, top + w * 0.45)
           .C(cx - w / 2.0, top + w * 0.1, cx - w * 0.15, top + 10, cx, top)
           .C(cx + w * 0.15, top + 10, cx + w / 2.0, top + w * 0.1, cx + w / 2.0, top + w * 0.45)
           .L(cx + w / 2.0, bottom).Z(), fill=fill, stroke=stroke, sw=sw)


def spotlight_beams(s, xs, c="#FFFFFF", op=0.12, top=0, bottom=1600):
    for x in xs:
        s.polygon([(x - 30, top), (x + 30, top), (x + 260 * (1 if x < W / 2 else -1) + 180, bottom),
                   (x + 260 * (1 if x < W / 2 else -1) - 180, bottom)], fill=c, op=op)


def backdrop(tag, n):
    s = Svg()
    key = (tag, n)
    if key == ("wedding", 1):   # mandap
        sky(s, "#FFB36B", "#FF7A59", floor=("#C0392B", "#7B1E1E"))
        s.rect(0, 0, W, 200, fill=s.lin([("0%", "#B3122A"), ("100%", "#E0452B")]))
        for k in range(6):
            s.path(Path().M(k * 180, 200).C(k * 180 + 40, 330, k * 180 + 140, 330, k * 180 + 180, 200).Z(), fill="#E0452B")
        pillars(s, [140, 940], 240, FLOOR, "#E8B53A")
        for x in (140, 940):
            for k in range(9):
                s.circle(x + (20 if k % 2 else -20), 300 + k * 110, 18, fill="#F59A1B" if k % 2 else "#FFD54F")
        garland(s, 230, 140, 940, 160, ["#F59A1B", "#FFD54F", "#C62839"], 16, 22)
        for x in (300, 780):
            s.ellipse(x, FLOOR - 30, 60, 22, fill="#E8B53A")
            s.path(Path().M(x - 14, FLOOR - 50).C(x - 10, FLOOR - 90, x + 10, FLOOR - 90, x + 14, FLOOR - 50).Z(), fill="#FFE082")
    elif key == ("wedding", 2):  # palace arches at dusk
        sky(s, "#4A1942", "#C2185B", floor=("#E8C9A0", "#A07850"))
        for cx in (180, 540, 900):
            arch(s, cx, 300, 300, FLOOR, s.lin([("0%", "#FFD59A"), ("100%", "#FF8A65")]), "#E8B53A", 14)
        s.rect(0, FLOOR, W, 24, fill="#000000", op=0.08)
        for x in (180, 540, 900):
            s.line(x, 300, x, 420, "#E8B53A", 3)
            s.circle(x, 440, 22, fill="#FFE082")
            s.circle(x, 440, 60, fill="#FFE082", op=0.25)
        for k in range(40):
            s.circle((k * 97) % W, 80 + (k * 53) % 200, 3, fill="#FFFFFF", op=0.7)
    elif key == ("wedding", 3):  # garden night with fairy lights
        sky(s, "#1A1446", "#5E2B7E", floor=("#2E6B3A", "#173A20"))
        for x, h in ((80, 500), (300, 420), (800, 460), (1000, 520)):
            s.ellipse(x, FLOOR - h / 2.0, 170, h / 2.0, fill="#1F4A2A")
        for k in range(4):
            lights(s, 150 + k * 170, 60 + k * 10)
    elif key == ("saree", 1):   # stage with curtains
        sky(s, "#2B0F3A", "#6A1B4D", floor=("#3A2A4A", "#1A1026"))
        for side in (0, 1):
            for k in range(5):
                x = (k * 60) if side == 0 else (W - 60 - k * 60)
                s.rect(x, 0, 62, FLOOR, fill=s.lin([("0%", "#8E1538"), ("50%", "#C2185B"), ("100%", "#6A0F2A")],
                                                    x2="100%", y2="0%"))
        s.rect(0, 0, W, 150, fill="#8E1538")
        spotlight_beams(s, [250, 830], "#FFF3C4", 0.14, bottom=FLOOR + 100)
        s.ellipse(540, FLOOR + 80, 420, 90, fill="#FFF3C4", op=0.18)
    elif key == ("saree", 2):   # lounge with tall window
        sky(s, "#F6E3D4", "#E9C9B6", floor=("#B98B6E", "#8A5E44"))
        s.rect(290, 240, 500, 1000, fill=s.lin([("0%", "#8EC5FC"), ("100%", "#E0C3FC")]), stroke="#FFFFFF", sw=20, rx=250)
        s.line(540, 240, 540, 1240, "#FFFFFF", 12)
        s.line(290, 700, 790, 700, "#FFFFFF", 12)
        for x in (120, 960):
            s.ellipse(x, FLOOR - 110, 70, 120, fill="#3E8E41")
            s.rect(x - 50, FLOOR - 70, 100, 90, fill="#C9A227", rx=12)
    elif key == ("saree", 3):   # sunset terrace
        sky(s, "#FF9A8B", "#FECF71", floor=("#D9B99B", "#A9836A"))
        s.circle(540, 1000, 180, fill="#FFF3B0", op=0.9)
        s.rect(0, 1100, W, FLOOR - 1100, fill="#E58C6A", op=0.6)
        for x in range(0, W + 1, 90):
            s.rect(x, FLOOR - 200, 18, 200, fill="#FFFFFF")
        s.rect(0, FLOOR - 210, W, 22, fill="#FFFFFF")
    elif key == ("street", 1):  # city street
        sky(s, "#9AD0F5", "#D8F0FF", floor=("#8A8A92", "#5A5A62"))
        for i, (x, w, h, c) in enumerate(((0, 260, 900, "#F4A261"), (250, 220, 1100, "#2A9D8F"), (460, 200, 800, "#E76F51"),
                                          (650, 240, 1000, "#264653"), (880, 200, 860, "#E9C46A"))):
            s.rect(x, FLOOR - h, w, h, fill=c)
            for r in range(int(h / 160)):
                for q in range(2):
                    s.rect(x + 40 + q * (w / 2.0 - 10), FLOOR - h + 60 + r * 160, 50, 80, fill="#FFF7D6", op=0.85)
        s.rect(0, 1620, W, 20, fill="#FFFFFF", op=0.6)
    elif key == ("street", 2):  # market with bunting
        sky(s, "#FFE8C2", "#FFC98B", floor=("#C9A27E", "#8A6A4E"))
        for i, c in enumerate(("#E63946", "#F4A261", "#2A9D8F", "#457B9D")):
            x = i * 270
            s.rect(x + 10, 900, 250, FLOOR - 900, fill=shade(c, 0.5))
            s.polygon([(x, 900), (x + 270, 900), (x + 250, 820), (x + 20, 820)], fill=c)
        for row in range(2):
            y = 200 + row * 220
            for k in range(12):
                x = k * 92
                s.polygon([(x, y), (x + 92, y), (x + 46, y + 80)], fill=["#E63946", "#FFD166", "#06D6A0", "#118AB2"][k % 4])
            s.line(0, y, W, y, "#6B4226", 4)
    elif key == ("street", 3):  # graffiti wall in the park
        sky(s, "#B8E1FF", "#E8F6FF", floor=("#7CB342", "#4E7A2A"))
        s.rect(0, 700, W, FLOOR - 700, fill="#D9CFC4")
        for k, c in enumerate(("#FF4F9A", "#FFC233", "#36CFC9", "#7B61FF")):
            s.shape([(100 + k * 240, 900), (220 + k * 240, 820), (300 + k * 240, 1000), (200 + k * 240, 1200), (80 + k * 240, 1100)],
                    fill=c, op=0.85)
        s.circle(900, 300, 90, fill="#FFE066")
    elif key == ("modest", 1):  # courtyard arches
        sky(s, "#FDF3E1", "#F2DCC0", floor=("#D8C3A5", "#A88B6E"))
        for cx in (150, 540, 930):
            arch(s, cx, 360, 320, FLOOR, s.lin([("0%", "#BFE3F0"), ("100%", "#E9F5F9")]), "#C9A227", 10)
        for k in range(12):
            s.polygon(star_pts(45 + k * 90, 180, 30, 14, 8), fill="#C9A227", op=0.5)
    elif key == ("modest", 2):  # garden fountain
        sky(s, "#CDEBFA", "#F4FBFF", floor=("#9CCC65", "#689F38"))
        s.ellipse(540, FLOOR + 20, 320, 60, fill="#81D4FA", stroke="#FFFFFF", sw=10)
        s.rect(520, FLOOR - 220, 40, 240, fill="#FFFFFF")
        s.ellipse(540, FLOOR - 220, 120, 24, fill="#FFFFFF")
        for x in (100, 980):
            s.rect(x - 20, 900, 40, FLOOR - 900, fill="#6D4C41")
            s.circle(x, 860, 160, fill="#66BB6A")
    elif key == ("modest", 3):  # evening lanterns
        sky(s, "#1E2A4A", "#5A4A7A", floor=("#3A3050", "#201A30"))
        s.path(Path().M(820, 200).C(700, 240, 700, 420, 820, 460).C(740, 400, 740, 260, 820, 200).Z(), fill="#FFF3C4")
        for k, x in enumerate((160, 380, 620, 880)):
            y = 420 + (k % 2) * 160
            s.line(x, 0, x, y, "#C9A227", 3)
            s.polygon([(x, y), (x + 40, y + 50), (x + 30, y + 140), (x - 30, y + 140), (x - 40, y + 50)], fill="#FFB74D")
            s.circle(x, y + 90, 70, fill="#FFE082", op=0.2)
    elif key == ("runway", 1):  # runway with lights
        sky(s, "#0B0B1A", "#2A1A3A", floor_y=1300, floor=("#1A1A2A", "#0A0A12"))
        s.polygon([(440, 900), (640, 900), (1080, 1920), (0, 1920)], fill=s.lin([("0%", "#3A3A5A"), ("100%", "#C9C9E0")]))
        for k in range(8):
            t = k / 7.0
            y = lerp(930, 1880, t)
            for side in (-1, 1):
                x = 540 + side * lerp(110, 560, t)
                s.circle(x, y, lerp(5, 14, t), fill="#FFF3C4")
        spotlight_beams(s, [200, 880], "#E0E8FF", 0.1, 0, 1300)
    elif key == ("runway", 2):  # stage with spotlight rig
        sky(s, "#1A0A2A", "#4A1A5A", floor=("#2A1A3A", "#100818"))
        s.rect(0, 120, W, 30, fill="#555566")
        for x in range(120, W, 210):
            s.rect(x - 30, 140, 60, 60, fill="#333344", rx=8)
            s.polygon([(x - 24, 200), (x + 24, 200), (x + 200, FLOOR), (x - 200, FLOOR)], fill="#FFB3E6", op=0.08)
        s.ellipse(540, FLOOR + 80, 460, 100, fill="#FFB3E6", op=0.2)
    else:                        # red carpet with camera flashes
        sky(s, "#2A0A12", "#5A1020", floor=("#2A0A12", "#12040A"))
        s.polygon([(400, 1000), (680, 1000), (900, 1920), (180, 1920)], fill=s.lin([("0%", "#8E0E1E"), ("100%", "#D0142C")]))
        for x in (60, 1020):
            for k in range(6):
                s.rect(x - 8, 1050 + k * 140, 16, 60, fill="#C9A227")
        for k in range(14):
            x, y = (k * 173) % W, 200 + (k * 311) % 700
            s.polygon(star_pts(x, y, 30, 6, 4), fill="#FFFFFF", op=0.8)
    return s.plain(W, H)


# ---------------------------------------------------------------- avatars
AVATARS = [
    ("#E8B08C", "#1C1310", "#FFB3C7", "long"), ("#C68E6A", "#34211A", "#B3E5FC", "bun"),
    ("#F1C6A4", "#7A2E1E", "#C8E6C9", "bob"), ("#A8725A", "#1C1310", "#FFE0B2", "hijab"),
    ("#DDA47E", "#5A3524", "#E1BEE7", "pony"), ("#B97F5E", "#1C1310", "#FFCDD2", "curly"),
]


def circle_arc(cx, cy, r, a0, a1, n=8):
    return [(cx + r * math.cos(math.radians(lerp(a0, a1, i / float(n)))),
             cy + r * math.sin(math.radians(lerp(a0, a1, i / float(n))))) for i in range(n + 1)]


def avatar(i):
    skin, hair, bg, style = AVATARS[i]
    s = Svg()
    s.circle(128, 128, 124, fill=s.rad([("0%", shade(bg, 0.4)), ("100%", bg)]))
    shirt = ["#E6336B", "#2A9D8F", "#5B4FE0", "#6E1E2E", "#F4A261", "#1565C0"][i]
    # shoulders clipped to the circle by following its arc
    arc = circle_arc(128, 128, 124, 20, 160)
    s.path(Path().M(*arc[0]).C(220, 210, 180, 190, 128, 190).C(76, 190, 36, 210, arc[-1][0], arc[-1][1])
           .extend(_arc_back(arc)), fill=shirt)
    if style == "hijab":
        s.shape(sym([(128, 40), (88, 48), (62, 96), (60, 150), (80, 200), (128, 214)], cx=128), fill="#C7828F")
    elif style in ("long", "curly"):
        s.shape(sym([(128, 42), (84, 52), (60, 100), (56, 170), (64, 210, 1), (96, 200), (96, 140), (128, 130)], cx=128),
                fill=hair)
    s.rect(114, 150, 28, 40, fill=skin)
    s.ellipse(128, 120, 44, 54, fill=skin)
    if style != "hijab":
        s.shape(sym([(128, 58), (96, 64), (82, 90), (84, 120, 1), (96, 96), (128, 86)], cx=128), fill=hair)
    if style == "bun":
        s.circle(128, 56, 22, fill=hair)
    if style == "pony":
        s.shape([(160, 70), (196, 90), (206, 170), (190, 200), (184, 130), (170, 90)], fill=hair)
    if style == "bob":
        for sx in (1, -1):
            s.shape([(128 + sx * 42, 90), (128 + sx * 52, 120), (128 + sx * 50, 160), (128 + sx * 38, 162),
                     (128 + sx * 40, 110)], fill=hair)
    if style == "hijab":
        s.path(Path().M(128, 64).C(96, 64, 80, 90, 82, 124).C(84, 100, 100, 80, 128, 78).C(156, 80, 172, 100, 174, 124)
               .C(176, 90, 160, 64, 128, 64).Z(), fill="#C7828F")
    for sx in (1, -1):
        s.ellipse(128 + sx * 17, 120, 7, 8, fill="#FFFFFF")
        s.circle(128 + sx * 17, 121, 5, fill="#3A2418")
        s.circle(128 + sx * 17 + 2, 119, 1.6, fill="#FFFFFF")
        s.circle(128 + sx * 28, 140, 8, fill="#F09A8A", op=0.35)
    s.path(Path().M(114, 150).C(122, 158, 134, 158, 142, 150), stroke="#B0304A", sw=4)
    s.circle(128, 128, 124, stroke="#FFFFFF", sw=6)
    return s.plain(256, 256)


def _arc_back(arc):
    p = Path()
    for x, y in reversed(arc[:-1]):
        p.L(x, y)
    return p.Z()
