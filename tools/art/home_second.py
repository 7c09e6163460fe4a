"""The second room's art (a dressing room: its bare room, wardrobes, mirrors,
lamps and plants) and the task list's tick and pointer. Written by home.py.
Sizes match the rectangles the home scene gives each picture."""
from svgkit import Svg, Path, shade, star_pts

W, H = 1080, 1920
WALL_BOTTOM = 1180


def dressing_room():
    s = Svg()
    s.rect(0, 0, W, WALL_BOTTOM, fill=s.lin([("0%", "#E9DDF7"), ("100%", "#D4C2EE")]))
    # soft vertical stripes on the wall
    for x in range(0, W, 120):
        s.rect(x, 70, 60, WALL_BOTTOM - 100, fill="#FFFFFF", op=0.18)
    s.rect(0, 0, W, 70, fill="#BFA8E0")
    s.rect(0, 64, W, 12, fill="#A68BD2")
    # a tiled floor in a chequer of two pinks
    s.rect(0, WALL_BOTTOM, W, H - WALL_BOTTOM, fill="#F3D6E2")
    rows = [WALL_BOTTOM, 1290, 1420, 1580, 1770, H]
    for r in range(len(rows) - 1):
        y0, y1 = rows[r], rows[r + 1]
        n = 8
        for k in range(n):
            if (k + r) % 2:
                continue
            def x_at(y, i):
                t = (y - WALL_BOTTOM) / float(H - WALL_BOTTOM)
                span = W * (1 + 1.6 * t)
                return W / 2.0 - span / 2 + span * i / n
            s.polygon([(x_at(y0, k), y0), (x_at(y0, k + 1), y0), (x_at(y1, k + 1), y1), (x_at(y1, k), y1)],
                      fill="#E7B8CC")
    s.rect(0, WALL_BOTTOM - 30, W, 36, fill="#FFFFFF")
    # a chandelier of three drops
    s.line(540, 76, 540, 140, stroke="#8E7BB5", sw=5)
    s.path(Path().M(440, 150).Q(540, 210, 640, 150), fill=None, stroke="#C9A15A", sw=7)
    for x in (460, 540, 620):
        s.path(Path().M(x, 160).Q(x - 16, 196, x, 214).Q(x + 16, 196, x, 160).Z(), fill="#FFF6D5",
               stroke="#C9A15A", sw=3)
    return s.plain(W, H)


WARDROBE_W, WARDROBE_H = 420, 680


def wardrobe(n):
    s = Svg()
    body, trim = [("#FFFFFF", "#E85D9E"), ("#A1887F", "#5D4037"), ("#B2DFDB", "#00897B")][n]
    s.rect(20, 40, 380, 600, fill=body, stroke=trim, sw=8, rx=18)
    if n == 0:      # an arched top
        s.path(Path().M(20, 60).Q(210, -30, 400, 60).Z(), fill=body, stroke=trim, sw=8)
    else:
        s.rect(10, 24, 400, 34, fill=trim, rx=10)
    s.line(210, 60, 210, 620, stroke=trim, sw=6)
    for x in (70, 250):
        s.rect(x, 100, 100, 480, fill=shade(body, -0.06), stroke=shade(trim, 0.2), sw=4, rx=12)
    s.circle(190, 360, 12, fill="#FFD54F", stroke=trim, sw=3)
    s.circle(230, 360, 12, fill="#FFD54F", stroke=trim, sw=3)
    if n == 2:      # a drawer under the doors
        s.rect(70, 590, 280, 36, fill=shade(body, -0.1), stroke=trim, sw=4, rx=8)
    s.rect(40, 636, 30, 40, fill=shade(trim, -0.2), rx=6)
    s.rect(350, 636, 30, 40, fill=shade(trim, -0.2), rx=6)
    return s.plain(WARDROBE_W, WARDROBE_H)


MIRROR_W, MIRROR_H = 320, 440


def mirror(n):
    s = Svg()
    frame = ["#FFD54F", "#F48FB1", "#90A4AE"][n]
    glass = s.lin([("0%", "#E3F2FD"), ("100%", "#B3E5FC")])
    if n == 0:      # an oval in gold
        s.ellipse(160, 220, 150, 210, fill=frame)
        s.ellipse(160, 220, 124, 184, fill=glass)
    elif n == 1:    # a rounded rectangle ringed with bulbs
        s.rect(10, 10, 300, 420, fill=frame, rx=40)
        s.rect(40, 40, 240, 360, fill=glass, rx=24)
        for k in range(7):
            for x in (25, 295):
                s.circle(x, 50 + k * 56, 11, fill="#FFFDE7", stroke="#FFE082", sw=3)
    else:           # an arch
        s.path(Path().M(20, 430).L(20, 160).Q(20, 10, 160, 10).Q(300, 10, 300, 160).L(300, 430).Z(), fill=frame)
        s.path(Path().M(44, 410).L(44, 165).Q(44, 36, 160, 36).Q(276, 36, 276, 165).L(276, 410).Z(), fill=glass)
    s.path(Path().M(100, 120).L(150, 80).M(110, 170).L(190, 100), fill=None, stroke="#FFFFFF", sw=8, op=0.7)
    return s.plain(MIRROR_W, MIRROR_H)


LAMP_W, LAMP_H = 200, 420


def lamp(n):
    s = Svg()
    shade_c, stand = [("#F8BBD0", "#AD1457"), ("#FFF59D", "#6D4C41"), ("#B39DDB", "#455A64")][n]
    s.line(100, 130, 100, 390, stroke=stand, sw=12)
    s.ellipse(100, 400, 70, 16, fill=stand)
    if n == 0:
        s.polygon([(40, 140), (160, 140), (135, 30), (65, 30)], fill=shade_c, stroke=stand, sw=5)
    elif n == 1:
        s.path(Path().M(20, 140).Q(100, -20, 180, 140).Z(), fill=shade_c, stroke=stand, sw=5)
    else:
        s.rect(30, 30, 140, 110, fill=shade_c, stroke=stand, sw=5, rx=20)
        s.polygon(star_pts(100, 85, 28, 12), fill="#FFFFFF", op=0.8)
    s.ellipse(100, 150, 50, 10, fill="#FFFDE7", op=0.9)
    return s.plain(LAMP_W, LAMP_H)


PLANT_W, PLANT_H = 240, 340


def plant(n):
    s = Svg()
    pot, leaf = [("#FF8A65", "#43A047"), ("#FFFFFF", "#2E7D32"), ("#CE93D8", "#66BB6A")][n]
    if n == 0:      # tall leaves
        for dx, top in ((-60, 40), (0, 10), (60, 50)):
            s.path(Path().M(120, 230).Q(120 + dx - 40, top + 80, 120 + dx, top).Q(120 + dx + 30, top + 90, 120, 230)
                   .Z(), fill=leaf)
    elif n == 1:    # a round bush
        for cx, cy, r in ((80, 150, 60), (160, 150, 60), (120, 100, 70)):
            s.circle(cx, cy, r, fill=leaf)
            s.circle(cx - 10, cy - 15, r * 0.4, fill=shade(leaf, 0.25))
    else:           # flowers
        for cx, cy in ((70, 110), (120, 70), (170, 110)):
            s.line(120, 230, cx, cy, stroke=leaf, sw=8)
            for k in range(5):
                s.polygon(star_pts(cx, cy, 30, 14, 5, -90 + k * 72), fill="#F06292")
            s.circle(cx, cy, 10, fill="#FFEB3B")
    s.path(Path().M(50, 220).L(190, 220).L(170, 330).L(70, 330).Z(), fill=pot, stroke=shade(pot, -0.3), sw=5)
    s.rect(40, 210, 160, 24, fill=shade(pot, -0.1), rx=8)
    return s.plain(PLANT_W, PLANT_H)


def tick():
    s = Svg()
    s.circle(40, 40, 36, fill="#3CB371", stroke="#FFFFFF", sw=5)
    s.path(Path().M(22, 41).L(35, 54).L(58, 28), fill=None, stroke="#FFFFFF", sw=9)
    return s.plain(80, 80)


def pointer():
    s = Svg()
    # a fat arrow pointing down, to sit above what it points at
    s.path(Path().M(30, 0).L(70, 0).L(70, 50).L(96, 50).L(50, 100).L(4, 50).L(30, 50).Z(), fill="#FFB300",
           stroke="#FFFFFF", sw=6)
    return s.plain(100, 104)


def next_room(s):
    s.rect(46, 34, 58, 92, fill="#FFFFFF", rx=8)
    s.circle(92, 82, 5, fill="#7B5CD6")
    s.path(Path().M(108, 80).L(134, 80).M(122, 66).L(136, 80).L(122, 94), fill=None, stroke="#FFFFFF", sw=7)


def back_room(s):
    s.rect(56, 34, 58, 92, fill="#FFFFFF", rx=8)
    s.circle(68, 82, 5, fill="#F06292")
    s.path(Path().M(52, 80).L(24, 80).M(38, 66).L(24, 80).L(38, 94), fill=None, stroke="#FFFFFF", sw=7)


COUNTS = {"wardrobe": 3, "mirror": 3, "lamp": 3, "plant": 3}
BUILDERS = {"wardrobe": wardrobe, "mirror": mirror, "lamp": lamp, "plant": plant}


def files():
    out = {"room2_base.svg": dressing_room(), "tick.svg": tick(), "pointer.svg": pointer()}
    for cat, n in COUNTS.items():
        for i in range(n):
            out["%s_%d.svg" % (cat, i + 1)] = BUILDERS[cat](i)
    return out
