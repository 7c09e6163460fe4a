#!/usr/bin/env python3
"""Writes the home room's art under assets/art/home/: the bare room, seven
decoration categories with several designs each, the dirty-room overlay
pieces, the cleaning broom and the menu's icons and switch parts.

Run from anywhere: python3 tools/art/home.py [assets-dir]
Standard library only; output is deterministic. Sizes match the rectangles
the home scene gives each picture, so nothing is stretched.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import Svg, Path, shade, star_pts  # noqa: E402
import home_second  # noqa: E402
from home_ui import (album, close_icon, clipboard, design_tile, door, drag_halo, drag_hint, gear, glyph, grid,  # noqa: E402
                     hanger, heart, reset, round_icon, scroll, sheet, shield, switch_knob, switch_track, task_row)

W, H = 1080, 1920
WALL_BOTTOM = 1180   # where the back wall meets the floor, in picture pixels


def lin(s, a, b, horizontal=False):
    if horizontal:
        return s.lin([("0%", a), ("100%", b)], x2="100%", y2="0%")
    return s.lin([("0%", a), ("100%", b)])


# ---------------------------------------------------------------- bare room
def room_base():
    s = Svg()
    s.rect(0, 0, W, WALL_BOTTOM, fill=lin(s, "#EDE3D6", "#D8CBB9"))
    s.rect(0, 0, W, 70, fill="#CDBFAE")
    s.rect(0, 64, W, 12, fill="#BBAB98")
    # floor boards in perspective towards the screen centre
    s.rect(0, WALL_BOTTOM, W, H - WALL_BOTTOM, fill=lin(s, "#B98A5E", "#8A5E3C"))
    for i in range(-6, 7):
        x0 = W / 2.0 + i * 95
        x1 = W / 2.0 + i * 260
        s.line(x0, WALL_BOTTOM, x1, H, stroke="#7A5034", sw=4, op=0.6)
    for k, y in enumerate((1290, 1430, 1610, 1830)):
        s.line(0, y, W, y, stroke="#7A5034", sw=3, op=0.35 + 0.05 * k)
    s.rect(0, WALL_BOTTOM - 34, W, 40, fill="#F6F0E8")
    s.rect(0, WALL_BOTTOM + 4, W, 8, fill="#5E3D26", op=0.5)
    # ceiling lamp
    s.line(540, 76, 540, 150, stroke="#6B5B4B", sw=5)
    s.path(Path().M(470, 210).Q(540, 120, 610, 210).Z(), fill="#FFE7A8", stroke="#C9A15A", sw=5)
    s.ellipse(540, 212, 70, 12, fill="#FFF6D5", op=0.9)
    return s.plain(W, H)


# ---------------------------------------------------------------- walls
WALL_W, WALL_H = 1080, 1110  # from under the ceiling trim to the skirting board


def walls(n):
    s = Svg()
    base = ["#F8C8D8", "#CDE7F0", "#E4DAF5", "#FBE7B5"][n]
    s.rect(0, 0, WALL_W, WALL_H, fill=lin(s, shade(base, 0.25), base))
    if n == 0:      # pink stripes
        for x in range(0, WALL_W, 90):
            s.rect(x, 0, 40, WALL_H, fill=shade(base, -0.12), op=0.55)
    elif n == 1:    # polka dots on blue
        for row, y in enumerate(range(40, WALL_H, 90)):
            for x in range(40 + (row % 2) * 45, WALL_W, 90):
                s.circle(x, y, 11, fill="#FFFFFF", op=0.7)
    elif n == 2:    # lilac diamonds
        for row, y in enumerate(range(0, WALL_H + 80, 80)):
            for x in range((row % 2) * 60, WALL_W + 60, 120):
                s.polygon([(x, y - 34), (x + 24, y), (x, y + 34), (x - 24, y)], fill=shade(base, -0.15), op=0.6)
    else:           # sunny wall with wainscot panels
        s.rect(0, WALL_H - 380, WALL_W, 380, fill="#FFFFFF", op=0.55)
        s.rect(0, WALL_H - 392, WALL_W, 16, fill="#E3B862")
        for x in range(30, WALL_W, 210):
            s.rect(x, WALL_H - 340, 170, 280, fill=None, stroke="#E3C07A", sw=6, rx=10)
        for x in range(60, WALL_W, 160):
            for y in range(60, WALL_H - 420, 150):
                s.polygon(star_pts(x, y, 16, 7), fill="#F0C85A", op=0.6)
    return s.plain(WALL_W, WALL_H)


# ---------------------------------------------------------------- windows
WIN_W, WIN_H = 380, 440


def sky_view(s, x, y, w, h, night=False):
    top, bottom = ("#2B2F77", "#6A5ACD") if night else ("#7EC8F2", "#D7F0FF")
    s.rect(x, y, w, h, fill=s.lin_user([("0%", top), ("100%", bottom)], x, y, x, y + h))
    if night:
        s.circle(x + w * 0.7, y + h * 0.25, 28, fill="#FFF6C8")
        for i in range(6):
            s.circle(x + 25 + i * (w - 50) / 5.0, y + 40 + (i * 37) % 90, 4, fill="#FFFFFF")
    else:
        s.circle(x + w * 0.75, y + h * 0.22, 30, fill="#FFE066")
        for cx, cy in ((x + w * 0.3, y + h * 0.3), (x + w * 0.55, y + h * 0.5)):
            s.ellipse(cx, cy, 50, 18, fill="#FFFFFF", op=0.9)
    s.path(Path().M(x, y + h).L(x, y + h * 0.78).Q(x + w * 0.3, y + h * 0.62, x + w * 0.6, y + h * 0.76)
           .Q(x + w * 0.8, y + h * 0.68, x + w, y + h * 0.74).L(x + w, y + h).Z(), fill="#7CC46A" if not night else "#2E4A3A")


def windows(n):
    s = Svg()
    if n == 0:      # white four-pane window
        s.rect(10, 10, WIN_W - 20, WIN_H - 60, fill="#FFFFFF", rx=8)
        sky_view(s, 36, 36, WIN_W - 72, WIN_H - 112)
        s.rect(WIN_W / 2.0 - 7, 36, 14, WIN_H - 112, fill="#FFFFFF")
        s.rect(36, (WIN_H - 40) / 2.0 - 7, WIN_W - 72, 14, fill="#FFFFFF")
        s.rect(0, WIN_H - 60, WIN_W, 40, fill="#F3EEE7", stroke="#D9CFC2", sw=4, rx=6)
    elif n == 1:    # arched wooden window
        p = Path().M(20, WIN_H - 50).L(20, 180).C(20, 40, WIN_W - 20, 40, WIN_W - 20, 180).L(WIN_W - 20, WIN_H - 50).Z()
        s.path(p, fill="#8B5A2B")
        sky_view(s, 48, 90, WIN_W - 96, WIN_H - 160)
        s.path(Path().M(48, 180).C(48, 60, WIN_W - 48, 60, WIN_W - 48, 180).L(WIN_W - 48, 95).L(48, 95).Z(), fill="#8B5A2B")
        s.path(Path().M(48, 190).C(60, 80, WIN_W - 60, 80, WIN_W - 48, 190), fill=None, stroke="#8B5A2B", sw=10)
        s.rect(WIN_W / 2.0 - 6, 90, 12, WIN_H - 160, fill="#8B5A2B")
        s.rect(8, WIN_H - 54, WIN_W - 16, 36, fill="#A8713C", rx=6)
        for x in (70, 150, 230, 310):
            s.circle(x, WIN_H - 62, 16, fill="#FF6F91")
    else:           # round night window with a seat
        s.circle(WIN_W / 2.0, 190, 170, fill="#6C4A8E")
        s.circle(WIN_W / 2.0, 190, 146, fill="#2B2F77")
        sky_view(s, WIN_W / 2.0 - 146, 44, 292, 292, night=True)
        s.circle(WIN_W / 2.0, 190, 150, fill=None, stroke="#6C4A8E", sw=14)
        s.line(WIN_W / 2.0, 44, WIN_W / 2.0, 336, stroke="#6C4A8E", sw=10)
        s.line(WIN_W / 2.0 - 146, 190, WIN_W / 2.0 + 146, 190, stroke="#6C4A8E", sw=10)
        s.rect(30, WIN_H - 80, WIN_W - 60, 60, fill="#B39DDB", rx=20)
    return s.plain(WIN_W, WIN_H)


# ---------------------------------------------------------------- curtains
CUR_W, CUR_H = 580, 620


def curtain(n):
    s = Svg()
    cols = [("#E85D9E", "#B83A78"), ("#5DADE2", "#2E86C1"), ("#F4D03F", "#C9A227")][n]
    s.rect(10, 20, CUR_W - 20, 18, fill="#8D6E63", rx=9)
    for side in (0, 1):
        x0 = 10 if side == 0 else CUR_W - 150
        pts = [(x0, 30), (x0 + 140, 30), (x0 + (120 if side == 0 else 30), 300), (x0 + (140 if side == 0 else 0), CUR_H - 10),
               (x0 + (0 if side == 0 else 140), CUR_H - 10)]
        if side == 1:
            pts = [(x0, 30), (x0 + 140, 30), (x0 + 140, CUR_H - 10), (x0, CUR_H - 10), (x0 + 20, 300)]
        else:
            pts = [(x0, 30), (x0 + 140, 30), (x0 + 120, 300), (x0 + 140, CUR_H - 10), (x0, CUR_H - 10)]
        s.polygon(pts, fill=s.lin_user([("0%", cols[0]), ("100%", cols[1])], x0, 0, x0 + 140, 0))
        for k in range(1, 4):
            s.line(x0 + k * 35, 40, x0 + k * 35 + (8 if side == 0 else -8), CUR_H - 20, stroke=shade(cols[1], -0.2), sw=4, op=0.5)
        if n == 1:
            for y in range(80, CUR_H - 40, 90):
                s.circle(x0 + 70, y, 12, fill="#FFFFFF", op=0.7)
        tie_x = x0 + (120 if side == 0 else 20)
        s.ellipse(tie_x, 330, 24, 14, fill="#FFFFFF" if n != 2 else "#8D6E63")
    # valance
    if n == 0:
        for i in range(6):
            x = 20 + i * (CUR_W - 40) / 6.0
            s.path(Path().M(x, 30).Q(x + (CUR_W - 40) / 12.0, 120, x + (CUR_W - 40) / 6.0, 30).Z(), fill="#F59CC3")
    elif n == 2:
        s.rect(10, 30, CUR_W - 20, 70, fill="#E8C547", rx=12)
        for i in range(12):
            s.circle(30 + i * 47, 100, 10, fill="#C9A227")
    return s.plain(CUR_W, CUR_H)


# ---------------------------------------------------------------- wall decoration
DEC_W, DEC_H = 400, 360


def frame(s, x, y, w, h, col, art):
    s.rect(x, y, w, h, fill=col, rx=6)
    s.rect(x + 12, y + 12, w - 24, h - 24, fill="#FFFDF7")
    art(x + 12, y + 12, w - 24, h - 24)


def walldec(n):
    s = Svg()
    if n == 0:      # gallery of three frames
        frame(s, 20, 30, 170, 210, "#C9A227", lambda x, y, w, h: (
            s.circle(x + w / 2.0, y + h * 0.45, w * 0.3, fill="#FF8FB1"),
            s.polygon(star_pts(x + w / 2.0, y + h * 0.45, w * 0.18, w * 0.08), fill="#FFFFFF")))
        frame(s, 215, 20, 165, 130, "#7E57C2", lambda x, y, w, h: (
            s.rect(x, y + h * 0.6, w, h * 0.4, fill="#81C784"),
            s.circle(x + w * 0.7, y + h * 0.3, 16, fill="#FFD54F")))
        frame(s, 215, 175, 165, 160, "#26A69A", lambda x, y, w, h: [
            s.ellipse(x + w / 2.0 + dx, y + h / 2.0 + dy, 22, 14, fill=c)
            for dx, dy, c in ((-20, -10, "#FF7043"), (20, -10, "#FFCA28"), (0, 20, "#EC407A"))])
        s.line(105, 0, 105, 30, stroke="#8D6E63", sw=3)
    elif n == 1:    # shelf with plants and books
        s.rect(20, 200, DEC_W - 40, 22, fill="#A1887F", rx=6)
        s.rect(20, 330, DEC_W - 40, 22, fill="#A1887F", rx=6)
        s.path(Path().M(70, 200).L(60, 150).L(120, 150).L(110, 200).Z(), fill="#E57373")
        for a in (-50, -20, 10, 40):
            s.ellipse(90 + a * 0.6, 120, 16, 42, fill="#66BB6A", rot=a)
        for i, c in enumerate(("#5C6BC0", "#FFB74D", "#4DB6AC", "#F06292")):
            s.rect(170 + i * 34, 110 + (i % 2) * 14, 28, 90 - (i % 2) * 14, fill=c, rx=4)
        s.circle(320, 160, 36, fill="#FFF59D", stroke="#F9A825", sw=5)
        s.path(Path().M(90, 330).L(80, 280).L(150, 280).L(140, 330).Z(), fill="#4FC3F7")
        for a in (-40, 0, 40):
            s.ellipse(115 + a * 0.8, 252, 14, 34, fill="#43A047", rot=a)
        s.rect(220, 270, 120, 60, fill="#FFFFFF", stroke="#BDBDBD", sw=4, rx=8)
        s.polygon(star_pts(280, 300, 20, 9), fill="#FFCA28")
    else:           # mirror and clock
        s.ellipse(120, 190, 100, 150, fill="#D4AF37")
        s.ellipse(120, 190, 82, 132, fill=s.lin([("0%", "#E3F2FD"), ("100%", "#B3E5FC")]))
        s.path(Path().M(70, 110).L(110, 80).L(80, 170).Z(), fill="#FFFFFF", op=0.6)
        s.circle(310, 130, 75, fill="#FFFFFF", stroke="#EC407A", sw=12)
        for k in range(12):
            a = math.radians(k * 30)
            s.circle(310 + 56 * math.sin(a), 130 - 56 * math.cos(a), 4, fill="#880E4F")
        s.line(310, 130, 310, 88, stroke="#333333", sw=6)
        s.line(310, 130, 345, 140, stroke="#333333", sw=5)
        s.circle(310, 130, 7, fill="#EC407A")
        s.path(Path().M(250, 260).Q(310, 230, 370, 260).Q(310, 350, 250, 260).Z(), fill="#F48FB1")
    return s.plain(DEC_W, DEC_H)


# ---------------------------------------------------------------- rugs
RUG_W, RUG_H = 780, 260


def rug(n):
    s = Svg()
    cx, cy = RUG_W / 2.0, RUG_H / 2.0
    if n == 0:      # oval rug with rings
        for k, c in enumerate(("#C2185B", "#F06292", "#F8BBD0", "#FCE4EC")):
            s.ellipse(cx, cy, 380 - k * 70, 125 - k * 24, fill=c)
    elif n == 1:    # striped rectangle with tassels
        s.polygon([(90, 20), (RUG_W - 90, 20), (RUG_W - 10, RUG_H - 20), (10, RUG_H - 20)], fill="#455A64")
        for k, c in enumerate(("#FFB300", "#26A69A", "#FFB300")):
            y0 = 55 + k * 60
            s.polygon([(90 - (y0 - 20) * 0.36, y0), (RUG_W - 90 + (y0 - 20) * 0.36, y0),
                       (RUG_W - 90 + (y0 + 20 - 20) * 0.36, y0 + 20), (90 - (y0 + 20 - 20) * 0.36, y0 + 20)], fill=c)
        for x in range(20, RUG_W - 10, 30):
            s.line(x, RUG_H - 20, x - 4, RUG_H - 4, stroke="#CFD8DC", sw=4)
    else:           # round flower rug
        s.ellipse(cx, cy, 330, 120, fill="#AED581")
        for k in range(8):
            a = math.radians(k * 45)
            s.ellipse(cx + 190 * math.cos(a), cy + 70 * math.sin(a), 60, 26, fill="#FFF176", rot=math.degrees(a) * 0.3)
        s.ellipse(cx, cy, 120, 44, fill="#FF8A65")
        s.ellipse(cx, cy, 50, 18, fill="#FFE082")
    return s.plain(RUG_W, RUG_H)


# ---------------------------------------------------------------- beds
BED_W, BED_H = 580, 460


def bed(n):
    s = Svg()
    head, frame_c, cover, cover2 = [("#F48FB1", "#AD1457", "#FCE4EC", "#F06292"),
                                    ("#8D6E63", "#5D4037", "#E3F2FD", "#64B5F6"),
                                    ("#B39DDB", "#512DA8", "#FFF8E1", "#FFB74D")][n]
    if n == 0:      # padded heart-top headboard
        s.path(Path().M(30, 260).L(30, 110).Q(30, 20, 150, 30).Q(290, 60, 290, 110).Q(290, 60, 430, 30)
               .Q(550, 20, 550, 110).L(550, 260).Z(), fill=head, stroke=frame_c, sw=8)
        for x in range(90, 520, 80):
            for y in (110, 180):
                s.circle(x, y, 6, fill=frame_c, op=0.6)
    elif n == 1:    # wooden panel headboard
        s.rect(30, 40, 520, 230, fill=head, stroke=frame_c, sw=8, rx=12)
        for x in range(70, 540, 70):
            s.rect(x, 70, 40, 180, fill=shade(head, -0.15), rx=6)
        s.rect(20, 30, 540, 24, fill=frame_c, rx=8)
    else:           # canopy-like arched headboard
        s.path(Path().M(30, 270).L(30, 140).C(30, 0, 550, 0, 550, 140).L(550, 270).Z(), fill=head, stroke=frame_c, sw=8)
        s.polygon(star_pts(290, 120, 46, 20), fill="#FFF59D")
    # mattress and cover in front
    s.rect(20, 240, 540, 150, fill=frame_c, rx=16)
    s.rect(30, 220, 520, 120, fill="#FFFFFF", rx=20)
    s.ellipse(150, 230, 90, 34, fill="#FFFFFF", stroke="#E0E0E0", sw=3)
    s.ellipse(430, 230, 90, 34, fill="#FFFFFF", stroke="#E0E0E0", sw=3)
    s.path(Path().M(30, 270).Q(290, 240, 550, 270).L(550, 360).Q(290, 380, 30, 360).Z(), fill=cover)
    if n == 0:
        for x in range(70, 540, 70):
            s.circle(x, 315, 14, fill=cover2, op=0.8)
    elif n == 1:
        for x in range(40, 540, 60):
            s.rect(x, 280, 30, 80, fill=cover2, op=0.7)
    else:
        s.path(Path().M(30, 300).Q(290, 280, 550, 300).L(550, 330).Q(290, 312, 30, 330).Z(), fill=cover2)
    s.rect(30, 385, 24, 70, fill=frame_c, rx=6)
    s.rect(526, 385, 24, 70, fill=frame_c, rx=6)
    return s.plain(BED_W, BED_H)


# ---------------------------------------------------------------- sofas
SOFA_W, SOFA_H = 440, 300


def sofa(n):
    s = Svg()
    body = ["#EF5350", "#26A69A", "#FFCA28"][n]
    dark = shade(body, -0.3)
    if n == 2:      # round-backed armchair-sofa
        s.path(Path().M(40, 190).L(40, 90).Q(40, 20, 220, 20).Q(400, 20, 400, 90).L(400, 190).Z(), fill=body)
    else:
        s.rect(40, 30, 360, 170, fill=body, rx=30)
        if n == 1:
            for x in (110, 220, 330):
                s.circle(x, 100, 8, fill=dark)
    s.rect(10, 110, 80, 140, fill=dark, rx=30)
    s.rect(350, 110, 80, 140, fill=dark, rx=30)
    s.rect(70, 170, 300, 80, fill=shade(body, 0.15), rx=20)
    s.line(220, 175, 220, 245, stroke=dark, sw=4)
    s.rect(40, 240, 360, 30, fill=dark, rx=10)
    for x in (50, 370):
        s.rect(x, 268, 20, 28, fill="#5D4037", rx=4)
    s.rect(100, 120, 70, 60, fill="#FFFFFF", op=0.85, rx=14)
    s.rect(270, 120, 70, 60, fill=shade(body, 0.5), rx=14)
    return s.plain(SOFA_W, SOFA_H)


# ---------------------------------------------------------------- dirty room
def grime():
    s = Svg()
    # irregular smudges and drips: wall grime above, muddy patches on the floor
    spots = [(150, 330, 70, 0.22), (300, 250, 40, 0.18), (820, 300, 90, 0.2), (700, 520, 50, 0.16),
             (420, 640, 60, 0.18), (980, 700, 60, 0.2), (90, 860, 80, 0.22), (620, 900, 55, 0.16),
             (300, 1300, 110, 0.25), (760, 1420, 120, 0.22), (520, 1620, 140, 0.25), (150, 1700, 90, 0.2),
             (930, 1760, 100, 0.22)]
    for i, (x, y, r, op) in enumerate(spots):
        pts = []
        for k in range(9):
            a = math.radians(k * 40 + i * 17)
            rr = r * (0.7 + 0.3 * ((k * 7 + i * 3) % 5) / 4.0)
            pts.append((x + rr * math.cos(a), y + rr * 0.7 * math.sin(a)))
        s.shape(pts, fill="#6D5533", op=op)
    for x in range(60, W, 150):
        h = 80 + (x * 37) % 160
        s.rect(x, 76, 10, h, fill="#6D5533", op=0.18, rx=5)
        s.circle(x + 5, 76 + h, 9, fill="#6D5533", op=0.18)
    return s.plain(W, H)


def cobweb():
    s = Svg()
    for k in range(6):
        a = math.radians(k * 18)
        s.line(0, 0, 280 * math.cos(a), 280 * math.sin(a), stroke="#F5F5F5", sw=3, op=0.8)
    for r in (70, 140, 210):
        pts = [(r * math.cos(math.radians(k * 18)), r * math.sin(math.radians(k * 18))) for k in range(6)]
        p = Path().M(*pts[0])
        for a, b in zip(pts, pts[1:]):
            p.Q((a[0] + b[0]) * 0.42, (a[1] + b[1]) * 0.42, b[0], b[1])
        s.path(p, fill=None, stroke="#F5F5F5", sw=3, op=0.8)
    s.circle(150, 150, 12, fill="#212121")
    s.line(150, 138, 150, 60, stroke="#F5F5F5", sw=2)
    return s.plain(280, 280)


def clutter(kind):
    s = Svg()
    if kind == "box":
        s.polygon([(20, 80), (150, 60), (200, 100), (70, 120)], fill="#D7A86E")
        s.polygon([(20, 80), (70, 120), (70, 230), (20, 190)], fill="#B5874F")
        s.polygon([(70, 120), (200, 100), (200, 210), (70, 230)], fill="#C99A5E")
        s.line(60, 110, 180, 90, stroke="#8D6E63", sw=6)
        s.polygon([(20, 80), (60, 20), (120, 40), (70, 120)], fill="#E0B57E")
        return s.plain(220, 240)
    if kind == "clothes":
        s.shape([(20, 150), (60, 90), (120, 70), (190, 80), (240, 130), (220, 170), (40, 175)], fill="#7986CB")
        s.shape([(60, 120), (110, 60), (170, 66), (150, 120), (90, 140)], fill="#F06292")
        s.path(Path().M(150, 100).L(230, 40).L(250, 60).L(180, 120).Z(), fill="#FFD54F")
        s.ellipse(90, 160, 40, 12, fill="#5C6BC0")
        return s.plain(260, 190)
    if kind == "papers":
        for k, (x, y, a) in enumerate(((40, 60, -12), (110, 40, 14), (170, 80, -4))):
            s.path(Path().M(x, y).L(x + 80, y - 10 + a).L(x + 90, y + 50 + a).L(x + 8, y + 60).Z(), fill="#FAFAFA", stroke="#BDBDBD", sw=2)
            s.line(x + 15, y + 15, x + 70, y + 10 + a * 0.5, stroke="#9E9E9E", sw=3)
            s.line(x + 15, y + 30, x + 70, y + 25 + a * 0.5, stroke="#9E9E9E", sw=3)
        s.circle(60, 150, 30, fill="#EEEEEE", stroke="#BDBDBD", sw=3)
        return s.plain(280, 190)
    if kind == "bag":
        s.shape([(40, 200), (30, 110), (70, 60), (110, 50), (150, 70), (180, 120), (170, 200)], fill="#424242")
        s.path(Path().M(95, 55).L(80, 20).L(110, 30).L(130, 15).L(125, 55).Z(), fill="#616161")
        s.path(Path().M(60, 110).Q(90, 90, 120, 120), fill=None, stroke="#757575", sw=5)
        return s.plain(210, 220)
    if kind == "bottles":
        s.rect(30, 60, 40, 110, fill="#81C784", op=0.85, rx=10)
        s.rect(40, 30, 20, 36, fill="#81C784", op=0.85)
        s.path(Path().M(90, 160).L(200, 120).L(210, 145).L(100, 185).Z(), fill="#64B5F6", op=0.85)
        s.ellipse(150, 180, 50, 12, fill="#8D6E63", op=0.5)
        s.path(Path().M(160, 60).Q(190, 20, 220, 60).Q(200, 70, 190, 100).Q(175, 70, 160, 60).Z(), fill="#FFEB3B")
        return s.plain(240, 200)
    # stain on the floor
    s.shape([(20, 60), (80, 20), (170, 30), (230, 70), (190, 110), (90, 115)], fill="#5D4037", op=0.55)
    return s.plain(250, 130)


def dust():
    s = Svg()
    for x, y, r in ((60, 80, 50), (120, 60, 60), (180, 85, 48), (110, 110, 45)):
        s.circle(x, y, r, fill="#A1887F", op=0.45)
    return s.plain(240, 160)


def broom():
    s = Svg()
    s.line(150, 10, 110, 230, stroke="#8D6E63", sw=16)
    s.path(Path().M(70, 220).L(150, 235).L(175, 330).L(30, 310).Z(), fill="#FFCA28")
    for x in range(45, 175, 18):
        s.line(x, 300, x + 4, 326, stroke="#F9A825", sw=4)
    s.rect(70, 215, 85, 24, fill="#E53935", rx=8)
    return s.plain(200, 340)


def bubble():
    s = Svg()
    s.rect(10, 10, 500, 170, fill="#FFFFFF", stroke="#E85D9E", sw=8, rx=60)
    s.polygon([(120, 172), (170, 172), (110, 240)], fill="#FFFFFF", stroke=None)
    s.path(Path().M(120, 177).L(110, 240).L(170, 177), fill=None, stroke="#E85D9E", sw=8)
    return s.plain(520, 250)


def room_slot_glow():
    s = Svg()
    s.rect(6, 6, 268, 108, fill=None, stroke="#FFF176", sw=10, rx=54)
    s.rect(14, 14, 252, 92, fill="#FFF59D", op=0.35, rx=46)
    return s.plain(280, 120)


# ---------------------------------------------------------------- writing
COUNTS = {"bed": 3, "rug": 3, "window": 3, "walls": 4, "walldec": 3, "sofa": 3, "curtain": 3}
BUILDERS = {"bed": bed, "rug": rug, "window": windows, "walls": walls, "walldec": walldec, "sofa": sofa,
            "curtain": curtain}


def put(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    assets = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets"))
    out = os.path.join(assets, "art", "home")
    files = {"room_base.svg": room_base(), "grime.svg": grime(), "cobweb.svg": cobweb(), "dust.svg": dust(),
             "broom.svg": broom(), "bubble.svg": bubble(), "star_slot.svg": room_slot_glow(),
             "switch_track.svg": switch_track(), "switch_knob.svg": switch_knob(), "close.svg": close_icon(),
             "drag_halo.svg": drag_halo(), "drag_hint.svg": drag_hint(), "task_row.svg": task_row(),
             "sheet.svg": sheet(), "design_tile.svg": design_tile()}
    for cat, n in COUNTS.items():
        for i in range(n):
            files["%s_%d.svg" % (cat, i + 1)] = BUILDERS[cat](i)
    for kind in ("box", "clothes", "papers", "bag", "bottles", "stain"):
        files["clutter_%s.svg" % kind] = clutter(kind)
    icons = {"settings": ("#7B5CD6", gear), "tasks": ("#F0B429", clipboard), "newlook": ("#E85D9E", hanger),
             "lookbook": ("#0097A7", album),
             "rate": ("#FF7043", heart), "more": ("#26A69A", grid), "privacy": ("#3CB371", shield),
             "exit": ("#9A8C98", door), "reset": ("#EF5350", reset), "credits": ("#5C6BC0", scroll),
             "nextroom": ("#7B5CD6", home_second.next_room), "backroom": ("#F06292", home_second.back_room)}
    for name, (col, draw) in icons.items():
        files["icon_%s.svg" % name] = round_icon(col, draw)
    for kind in ("speaker_on", "speaker_off", "note_on", "note_off", "buzz_on", "buzz_off", "hand_left", "hand_right"):
        files["glyph_%s.svg" % kind] = glyph(kind)
    files.update(home_second.files())
    for name, text in sorted(files.items()):
        put(out, name, text)
    print("wrote %d pictures to %s" % (len(files), out))


if __name__ == "__main__":
    main()
