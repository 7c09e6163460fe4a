"""The face's moving parts, each a layer of its own so the game can move it:
the brows (lifted with a pose) and the closed lids (shown for a blink).
"""
from svgkit import Svg, smooth
from figure import CX, EYE_Y, EYE_DX, SKIN, SKIN_SHADE, draw_brow


def brows():
    s = Svg()
    s.both(lambda: draw_brow(s))
    return s


def lids():
    """Closed lids wide enough to cover every eye look, clear of the brows, lashes resting on the cheek."""
    s = Svg()
    lid = s.lin([("0%", SKIN), ("60%", SKIN), ("100%", SKIN_SHADE)])

    def one():
        x, y = CX - EYE_DX, EYE_Y
        s.path(smooth([(x - 25, y), (x - 13, y - 21), (x + 12, y - 22), (x + 27, y - 5), (x + 21, y + 9),
                       (x, y + 13), (x - 21, y + 9)]), fill=lid)
        # the crease above, and the lash line where the lids meet
        s.curve([(x - 18, y - 8), (x - 2, y - 15), (x + 16, y - 9)], SKIN_SHADE, 1.6, 0.8)
        s.curve([(x - 21, y + 1), (x - 8, y + 9), (x + 8, y + 9), (x + 21, y + 1)], "#3A2418", 2.8)
        for k in range(5):
            lx = x - 14 + k * 7
            s.line(lx, y + 7 + (k % 2), lx - 3, y + 13 + (k % 2), "#3A2418", 1.4)
    s.both(one)
    return s
