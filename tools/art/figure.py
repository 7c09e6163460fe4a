"""The paper-doll body: shared measurements and the base figure.

Every wardrobe layer is drawn against these numbers, so moving a landmark here
moves every item that hangs on it.
"""
from svgkit import Svg, sym, smooth, edge_x, shade

CX = 450
FACE = (450, 400)
HEAD_TOP, CHIN = 288, 514
EYE_Y, EYE_DX = 396, 38          # eye centres at CX -/+ EYE_DX
BROW_Y = 366
NOSE_Y = 440
MOUTH_Y = 470
EAR = (357, 414)                 # left ear centre; lobe at y ~432
LOBE = (356, 434)
NECK_X, NECK_TOP, NECK_BASE = 426, 490, 575
SHOULDER = (340, 603)
BUST_Y, WAIST_Y, HIP_Y = 735, 880, 990
CROTCH_Y, KNEE_Y, ANKLE_Y, SOLE_Y = 1090, 1320, 1622, 1706
# The part of the figure the face close-up shows: x, y, width, height in the frame.
HEAD_CROP = (270, 220, 360, 600)
WRIST = (262, 1008)              # left wrist centre
HAND = (260, 1052)               # left hand centre

SKIN = "#E8B08C"
SKIN_SHADE = "#D3946E"
SKIN_LIGHT = "#F3C6A5"
LINE = "#8A5A44"

FACE_LEFT = [(450, HEAD_TOP), (398, 298), (366, 338), (357, 398), (364, 452), (388, 492), (420, 510), (450, CHIN)]

# Left torso edge, top to bottom (clothes follow it).
TORSO = [(344, 604), (338, 640), (349, 700), (353, 760), (372, 840), (381, 890), (370, 940),
         (356, 995), (350, 1060), (353, 1110)]
# Left leg edges.
LEG_OUT = [(350, 1060), (353, 1110), (362, 1210), (376, 1320), (378, 1420), (392, 1540), (402, 1622)]
LEG_IN = [(448, 1092), (441, 1180), (432, 1320), (434, 1420), (436, 1540), (432, 1622)]
# Left arm edges.
ARM_OUT = [(352, 598), (318, 616), (300, 680), (287, 800), (263, 920), (246, 1006)]
ARM_IN = [(352, 650), (345, 700), (318, 810), (300, 920), (279, 1010)]


def torso_x(y, grow=0.0):
    return edge_x(TORSO, y) - grow


def arm_band(y0, y1, grow=3.0, steps=4):
    """Left sleeve outline covering the arm between heights y0 and y1."""
    def side(edge, sign, lo):
        ys = sorted(set([max(y0, lo), y1] + [p[1] for p in edge if max(y0, lo) < p[1] < y1]))
        return [(edge_x(edge, y) + sign * grow, y) for y in ys]
    outer = side(ARM_OUT, -1, y0)
    if y0 <= 600:
        outer = [(344, 596), (320, 606)] + [p for p in outer if p[1] > 612]
    inner = side(ARM_IN, 1, ARM_IN[0][1])
    return outer + list(reversed(inner))


def leg_band(y0, y1, grow_out=3.0, grow_in=2.0, flare=0.0, steps=5):
    """Left trouser leg between y0 and y1; flare widens the hem."""
    outer, inner = [], []
    for i in range(steps + 1):
        y = y0 + (y1 - y0) * i / steps
        f = flare * max(0.0, (y - KNEE_Y) / float(ANKLE_Y - KNEE_Y)) if y > KNEE_Y else 0.0
        outer.append((edge_x(LEG_OUT, y) - grow_out - f, y))
        inner.append((min(edge_x(LEG_IN, y) + grow_in + f * 0.6, 449), y))
    return outer, inner


def body_outline():
    pts = [(428, 560), (396, 584), (348, 600), (336, 632)]
    pts += [(349, 700), (353, 760), (372, 840), (381, 890), (368, 945), (354, 1000), (350, 1060)]
    pts += [(355, 1130), (364, 1220), (376, 1320), (378, 1420), (392, 1540), (402, 1622, 1),
            (432, 1622, 1), (436, 1540), (434, 1420), (432, 1320), (440, 1190), (448, 1092, 1)]
    return sym(pts)


def arm_outline():
    return ARM_OUT + [(276, 1012)] + list(reversed(ARM_IN))


def hand_outline():
    return [(247, 1000), (238, 1030), (236, 1064), (246, 1094), (258, 1102), (270, 1096),
            (276, 1074), (286, 1060), (287, 1044), (280, 1032), (280, 1004)]


def foot_outline():
    return [(403, 1610), (431, 1610), (437, 1650), (442, 1690), (434, 1707), (400, 1707),
            (392, 1694), (398, 1650)]


def draw_brow(s):
    """The left brow: on the still figure, or in a layer of its own that can lift."""
    x = CX - EYE_DX
    s.curve([(x - 19, BROW_Y + 4), (x - 4, BROW_Y - 4), (x + 16, BROW_Y - 1)], "#4A2E20", 4)


def draw_face_features(s, brows=True):
    """Default eyes, brows, nose, mouth: the look of an unstyled face."""
    def eye():
        x, y = CX - EYE_DX, EYE_Y
        s.shape([(x - 19, y + 1), (x - 7, y - 10), (x + 9, y - 10), (x + 19, y), (x + 7, y + 9), (x - 9, y + 9)],
                fill="#FFFFFF")
        s.circle(x + 1, y, 9, fill="#5A3A26")
        s.circle(x + 1, y, 4.4, fill="#1E120C")
        s.circle(x + 4, y - 3.5, 2.4, fill="#FFFFFF")
        s.curve([(x - 20, y + 1), (x - 7, y - 11), (x + 10, y - 11), (x + 20, y - 1)], "#3A2418", 2.8)
        if brows:
            draw_brow(s)
    s.both(eye)
    s.curve([(446, NOSE_Y - 4), (442, NOSE_Y + 5), (450, NOSE_Y + 8), (458, NOSE_Y + 5)], SKIN_SHADE, 2.4)
    s.curve([(434, MOUTH_Y - 1), (442, MOUTH_Y + 2), (450, MOUTH_Y + 2), (458, MOUTH_Y + 2), (466, MOUTH_Y - 1)],
            "#B0645A", 3)
    s.both(lambda: s.circle(396, 448, 15, fill="#F09A8A", op=0.25))


def base(brows=True):
    s = Svg()
    skin = s.lin([("0%", SKIN_LIGHT), ("60%", SKIN), ("100%", SKIN_SHADE)], x1="0%", y1="0%", x2="100%", y2="0%")
    skin_v = s.lin([("0%", SKIN), ("100%", SKIN_SHADE)])
    # short dark cap of hair under every hair item
    s.shape(sym([(450, 276), (392, 286), (356, 330), (348, 392), (354, 420), (362, 398), (368, 352),
                 (400, 322), (450, 316)]), fill="#2A1A14")
    s.path(smooth(body_outline()), fill=skin_v, stroke=LINE, sw=1.2)
    s.both(lambda: s.shape(arm_outline(), fill=skin, stroke=LINE, sw=1.2))
    s.both(lambda: s.shape(hand_outline(), fill=SKIN, stroke=LINE, sw=1.2))
    s.both(lambda: s.curve([(262, 1060), (266, 1082)], SKIN_SHADE, 1.6))
    s.both(lambda: s.shape(foot_outline(), fill=SKIN, stroke=LINE, sw=1.2))
    # neck and head
    s.shape([(428, 470), (472, 470), (474, 580), (450, 588), (426, 580)], fill=SKIN)
    s.shape([(428, 492), (450, 512), (472, 492), (472, 528), (450, 540), (428, 528)], fill=SKIN_SHADE, op=0.5)
    s.both(lambda: s.ellipse(EAR[0], EAR[1], 12, 22, fill=SKIN, stroke=LINE, sw=1.2))
    s.shape(sym(FACE_LEFT), fill=SKIN, stroke=LINE, sw=1.2)
    # collarbones and knees
    s.both(lambda: s.curve([(420, 602), (392, 606), (372, 612)], SKIN_SHADE, 2))
    s.both(lambda: s.curve([(396, 1318), (412, 1326)], SKIN_SHADE, 2))
    draw_face_features(s, brows)
    # neutral base wear: camisole and shorts; the camisole dips below the deepest neckline
    cam = "#D9CCC4"
    s.shape(sym([(450, 724, 1), (432, 706), (414, 682), (376, 676), (356, 700), (354, 760), (364, 800, 1), (450, 806, 1)]),
            fill=cam, stroke=shade(cam, -0.25), sw=1.5)
    s.shape(sym([(450, 958, 1), (370, 952, 1), (356, 1000), (350, 1070), (352, 1124, 1), (436, 1124, 1),
                 (448, 1098, 1)]), fill=shade(cam, -0.1), stroke=shade(cam, -0.3), sw=1.5)
    return s
