"""The home menu's interface art: round icons, switch parts, drag indicators,
task rows, sheets and tiles. Written by home.py."""
import math

from svgkit import Svg, Path, shade, star_pts


# ---------------------------------------------------------------- icons and switches
def round_icon(col, draw):
    s = Svg()
    s.circle(80, 84, 72, fill=shade(col, -0.3))
    s.circle(80, 78, 72, fill=s.lin([("0%", shade(col, 0.3)), ("100%", col)]))
    draw(s)
    return s.plain(160, 160)


def gear(s):
    pts = []
    for k in range(16):
        r = 50 if k % 2 == 0 else 38
        a = math.radians(k * 22.5)
        pts.append((80 + r * math.cos(a), 78 + r * math.sin(a)))
    s.polygon(pts, fill="#FFFFFF")
    s.circle(80, 78, 16, fill="#7B5CD6")


def clipboard(s):
    s.rect(44, 36, 72, 90, fill="#FFFFFF", rx=10)
    s.rect(62, 28, 36, 18, fill="#FFD54F", rx=6)
    for y in (66, 86, 106):
        s.polygon(star_pts(60, y, 8, 3.5), fill="#F9A825")
        s.line(74, y, 104, y, stroke="#9E9E9E", sw=5)


def hanger(s):
    s.path(Path().M(80, 60).Q(80, 38, 96, 42), fill=None, stroke="#FFFFFF", sw=7)
    s.path(Path().M(80, 60).L(30, 100).L(130, 100).Z(), fill=None, stroke="#FFFFFF", sw=8)
    s.path(Path().M(55, 100).L(45, 130).L(115, 130).L(105, 100).Z(), fill="#FFFFFF", op=0.85)


def album(s):
    # Two pages of looks: a framed figure on each.
    s.rect(30, 42, 100, 76, fill="#FFFFFF", rx=10)
    s.line(80, 46, 80, 114, stroke="#26C6DA", sw=4)
    for x in (55, 105):
        s.circle(x, 64, 9, fill="#26C6DA")
        s.polygon([(x, 72), (x - 16, 106), (x + 16, 106)], fill="#26C6DA")


def heart(s):
    s.path(Path().M(80, 122).C(20, 80, 40, 30, 80, 58).C(120, 30, 140, 80, 80, 122).Z(), fill="#FFFFFF")


def grid(s):
    for x in (48, 88):
        for y in (46, 86):
            s.rect(x, y, 30, 30, fill="#FFFFFF", rx=7)


def shield(s):
    s.path(Path().M(80, 30).L(122, 46).Q(120, 100, 80, 128).Q(40, 100, 38, 46).Z(), fill="#FFFFFF")
    s.path(Path().M(60, 78).L(76, 94).L(102, 64), fill=None, stroke="#3CB371", sw=9)


def scroll(s):
    # A page of names: the credits.
    s.rect(46, 34, 68, 92, fill="#FFFFFF", rx=8)
    for y, w in ((56, 44), (72, 36), (88, 44), (104, 30)):
        s.line(80 - w / 2, y, 80 + w / 2, y, stroke="#5C6BC0", sw=6)


def door(s):
    s.rect(50, 32, 60, 94, fill="#FFFFFF", rx=6)
    s.circle(98, 82, 6, fill="#E85D9E")
    s.path(Path().M(112, 78).L(140, 78).M(128, 66).L(140, 78).L(128, 90), fill=None, stroke="#FFFFFF", sw=7)


def reset(s):
    s.path(Path().M(118, 80).C(118, 132, 42, 132, 42, 80).C(42, 40, 96, 30, 112, 58), fill=None, stroke="#FFFFFF", sw=11)
    s.polygon([(100, 40), (128, 66), (96, 70)], fill="#FFFFFF")


def close_icon():
    s = Svg()
    s.circle(50, 50, 46, fill="#E85D9E", stroke="#FFFFFF", sw=6)
    s.line(32, 32, 68, 68, stroke="#FFFFFF", sw=10)
    s.line(68, 32, 32, 68, stroke="#FFFFFF", sw=10)
    return s.plain(100, 100)


def switch_track():
    s = Svg()
    s.rect(4, 4, 232, 92, fill=s.lin([("0%", "#D1C4E9"), ("100%", "#B39DDB")]), stroke="#7B5CD6", sw=6, rx=46)
    return s.plain(240, 100)


def switch_knob():
    s = Svg()
    s.circle(50, 53, 42, fill="#4A1942", op=0.3)
    s.circle(50, 48, 42, fill=s.rad([("0%", "#FFFFFF"), ("100%", "#F8BBD0")], cx="40%", cy="35%"), stroke="#E85D9E", sw=5)
    return s.plain(100, 100)


def glyph(kind):
    s = Svg()
    if kind == "speaker_on" or kind == "speaker_off":
        s.polygon([(10, 34), (28, 34), (50, 14), (50, 86), (28, 66), (10, 66)], fill="#4A1942")
        if kind == "speaker_on":
            s.path(Path().M(62, 34).Q(74, 50, 62, 66), fill=None, stroke="#4A1942", sw=7)
            s.path(Path().M(72, 24).Q(92, 50, 72, 76), fill=None, stroke="#4A1942", sw=7)
        else:
            s.line(62, 34, 90, 66, stroke="#C62828", sw=8)
            s.line(90, 34, 62, 66, stroke="#C62828", sw=8)
    elif kind in ("note_on", "note_off"):
        s.rect(38, 16, 8, 58, fill="#4A1942")
        s.rect(70, 10, 8, 58, fill="#4A1942")
        s.polygon([(38, 16), (78, 8), (78, 22), (38, 30)], fill="#4A1942")
        s.ellipse(30, 76, 16, 12, fill="#4A1942")
        s.ellipse(62, 70, 16, 12, fill="#4A1942")
        if kind == "note_off":
            s.line(10, 90, 92, 10, stroke="#C62828", sw=8)
    elif kind in ("buzz_on", "buzz_off"):
        s.rect(32, 14, 36, 72, fill="#4A1942", rx=8)
        s.rect(38, 22, 24, 50, fill="#D1C4E9", rx=3)
        if kind == "buzz_on":
            for x in (18, 82):
                s.path(Path().M(x, 30).L(x - 6, 40).L(x, 50).L(x - 6, 60).L(x, 70), fill=None, stroke="#4A1942", sw=5)
        else:
            s.line(10, 90, 92, 10, stroke="#C62828", sw=8)
    elif kind in ("hand_left", "hand_right"):
        # An open hand, palm out: four fingers, the thumb on the side of the hand it names.
        right = kind == "hand_right"
        def x_of(x, w=0):
            return 100 - x - w if right else x
        s.rect(x_of(24, 48), 46, 48, 44, fill="#4A1942", rx=14)
        for x, h in ((24, 30), (36, 38), (48, 36), (60, 28)):
            s.rect(x_of(x, 11), 52 - h, 11, h + 8, fill="#4A1942", rx=5.5)
        thumb = [(68, 66), (84, 44), (93, 50), (78, 78)]
        s.polygon([(x_of(x), y) for x, y in thumb], fill="#4A1942")
    return s.plain(100, 100)


def drag_halo():
    s = Svg()
    s.circle(110, 110, 100, fill=None, stroke="#FFB300", sw=8)
    s.circle(110, 110, 90, fill=None, stroke="#FFF59D", sw=5, op=0.8)
    for k in range(4):
        a = math.radians(45 + k * 90)
        s.polygon(star_pts(110 + 100 * math.cos(a), 110 + 100 * math.sin(a), 18, 7), fill="#FFEB3B")
    return s.plain(220, 220)


def drag_hint():
    s = Svg()
    s.circle(40, 40, 34, fill="#7B5CD6", stroke="#FFFFFF", sw=5)
    s.path(Path().M(40, 20).L(40, 60).M(22, 38).L(40, 20).L(58, 38), fill=None, stroke="#FFFFFF", sw=7)
    return s.plain(80, 80)


def task_row():
    s = Svg()
    s.rect(4, 8, 792, 124, fill="#F8BBD0", op=0.6, rx=30)
    s.rect(4, 4, 792, 120, fill="#FFFFFF", stroke="#F8BBD0", sw=5, rx=30)
    return s.plain(800, 136)


def sheet():
    s = Svg()
    s.rect(0, 0, 1080, 480, fill="#4A1942", op=0.25, rx=50)
    s.rect(4, 10, 1072, 470, fill=s.lin([("0%", "#FFF0F6"), ("100%", "#FFFFFF")]), stroke="#E85D9E", sw=8, rx=50)
    s.rect(440, 26, 200, 14, fill="#E85D9E", op=0.5, rx=7)
    return s.plain(1080, 480)


def design_tile():
    s = Svg()
    s.rect(6, 10, 228, 228, fill="#E85D9E", op=0.25, rx=30)
    s.rect(6, 6, 228, 228, fill="#FFFFFF", stroke="#F48FB1", sw=6, rx=30)
    return s.plain(240, 240)
