"""The photo card: a studio backdrop behind the model and a frame over her, with
room for the mode's title at the top and the date, score and game's name below.
The card is 1080 x 1920; the model stands in the window between banner and plate."""
from svgkit import Svg, star_pts, shade
from dresses import GOLD, GOLD_D

W, H = 1080, 1920
# The window the model shows through (the game places her inside it).
WIN_X, WIN_Y, WIN_W, WIN_H = 60, 250, 960, 1330
PLUM = "#5B1A4E"
ROSE = "#C2185B"


def backdrop():
    """What the window shows behind the model: a lit wall and a floor."""
    s = Svg()
    s.rect(0, 0, W, H, fill=s.lin([("0%", "#FFE9F2"), ("62%", "#FFD1E3"), ("100%", "#F7A8C8")]))
    floor_y = WIN_Y + WIN_H * 0.78
    s.rect(0, floor_y, W, H - floor_y, fill=s.lin([("0%", "#E58BB2"), ("100%", "#C45E8E")]))
    s.ellipse(W / 2.0, floor_y + 60, 380, 70, fill="#FFFFFF", op=0.35)
    s.circle(W / 2.0, WIN_Y + 420, 460, fill=s.rad([("0%", "#FFFFFF", 0.85), ("100%", "#FFFFFF", 0.0)]))
    # Soft bokeh lights on the wall.
    lights = [(150, 420, 46), (930, 360, 38), (210, 860, 30), (880, 780, 52), (120, 1180, 36), (960, 1120, 28),
              (330, 320, 22), (760, 520, 26)]
    for x, y, r in lights:
        s.circle(x, y, r, fill="#FFFFFF", op=0.35)
        s.circle(x, y, r * 0.45, fill="#FFFFFF", op=0.4)
    return s.plain(W, H)


def frame():
    """The frame over the model: a border with a banner for the title and a plate
    for the date, score and game's name; the window is left clear."""
    s = Svg()
    r = 36
    # Outer card with the window cut out (even-odd).
    outer = "M0 0H%dV%dH0Z" % (W, H)
    x0, y0, x1, y1 = WIN_X, WIN_Y, WIN_X + WIN_W, WIN_Y + WIN_H
    inner = ("M%d %dH%dQ%d %d %d %dV%dQ%d %d %d %dH%dQ%d %d %d %dV%dQ%d %d %d %dZ"
             % (x0 + r, y0, x1 - r, x1, y0, x1, y0 + r, y1 - r, x1, y1, x1 - r, y1,
                x0 + r, x0, y1, x0, y1 - r, y0 + r, x0, y0, x0 + r, y0))
    paint = s.lin([("0%", "#7A2466"), ("50%", PLUM), ("100%", "#3E0F36")])
    s.raw('<path d="%s %s" fill="%s" fill-rule="evenodd"/>' % (outer, inner, paint))
    # Gold rims: round the card's edge and round the window.
    s.rect(14, 14, W - 28, H - 28, fill=None, stroke=GOLD, sw=6, rx=28)
    s.rect(26, 26, W - 52, H - 52, fill=None, stroke=GOLD_D, sw=2, rx=22)
    s.rect(x0 - 8, y0 - 8, WIN_W + 16, WIN_H + 16, fill=None, stroke=GOLD, sw=12, rx=r + 8)
    s.rect(x0 + 4, y0 + 4, WIN_W - 8, WIN_H - 8, fill=None, stroke="#FFFFFF", sw=3, op=0.6, rx=r - 4)
    # The title's ribbon across the top.
    s.rect(110, 60, W - 220, 150, fill=s.lin([("0%", "#FF7AA2"), ("100%", ROSE)]), stroke=GOLD, sw=6, rx=75)
    s.rect(150, 74, W - 300, 36, fill="#FFFFFF", op=0.25, rx=18)
    # The plate below the window, with a thin rule between the lines.
    py = y1 + 40
    s.rect(90, py, W - 180, H - py - 50, fill=s.lin([("0%", "#FFFFFF"), ("100%", "#FFE6F0")]), stroke=GOLD, sw=6,
           rx=40)
    s.line(260, py + 152, W - 260, py + 152, stroke="#F3B6CC", sw=3)
    # Ornaments: stars at the corners of the window and hearts on the ribbon's ends.
    for cx, cy in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        s.polygon(star_pts(cx, cy, 34, 14), fill=s.lin([("0%", "#FFF3B0"), ("100%", GOLD)]), stroke=GOLD_D, sw=3)
    for cx in (70, W - 70):
        s.circle(cx, 135, 26, fill=GOLD, stroke=GOLD_D, sw=3)
        s.polygon(star_pts(cx, 135, 18, 7), fill="#FFFFFF", op=0.8)
    for k in range(9):
        x = 150 + k * (W - 300) / 8.0
        s.circle(x, H - 26, 5, fill=shade(GOLD, 0.2))
    return s.plain(W, H)
