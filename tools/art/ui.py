"""Interface art: category icons, badges, buttons, panels, cards, effects."""
import math

from svgkit import Svg, shade, lerp, star_pts, Path, sym
from dresses import GOLD, GOLD_D
import figure

PINK = "#FF5C8A"


def pill(c, w=400, h=140):
    s = Svg()
    s.rect(4, 10, w - 8, h - 14, fill=shade(c, -0.35), rx=(h - 14) / 2.0)
    s.rect(4, 4, w - 8, h - 16, fill=s.lin([("0%", shade(c, 0.35)), ("100%", c)]), rx=(h - 16) / 2.0)
    s.rect(30, 14, w - 60, (h - 16) * 0.35, fill="#FFFFFF", op=0.3, rx=(h - 16) * 0.17)
    return s.plain(w, h)


def panel():
    s = Svg()
    s.rect(10, 16, 880, 1078, fill="#C2185B", op=0.25, rx=60)
    s.rect(10, 10, 880, 1070, fill=s.lin([("0%", "#FFFFFF"), ("100%", "#FFF0F6")]), stroke="#FFB3CF", sw=14, rx=60)
    s.rect(40, 40, 820, 1010, fill=None, stroke="#FFD6E6", sw=4, rx=44)
    return s.plain(900, 1100)


def bar(fill_part):
    s = Svg()
    if fill_part:
        s.rect(0, 0, 800, 60, fill=s.lin([("0%", "#FFD36E"), ("100%", "#FF8A3D")]), rx=30)
        s.rect(16, 8, 768, 16, fill="#FFFFFF", op=0.35, rx=8)
    else:
        s.rect(3, 3, 794, 54, fill="#3A1A3A", op=0.6, stroke="#FFFFFF", sw=6, rx=27)
    return s.plain(800, 60)


def star(filled):
    s = Svg()
    pts = star_pts(64, 68, 58, 24)
    if filled:
        s.polygon(pts, fill=s.lin([("0%", "#FFF176"), ("100%", "#FFA000")]), stroke="#E65100", sw=4)
        s.polygon(star_pts(56, 56, 16, 7), fill="#FFFFFF", op=0.5)
    else:
        s.polygon(pts, fill="#E0D6E6", stroke="#9E8AA8", sw=4)
    return s.plain(128, 128)


def coin(size=128):
    s = Svg()
    c = size / 2.0
    s.circle(c, c + 3, c - 6, fill=GOLD_D)
    s.circle(c, c, c - 6, fill=s.rad([("0%", "#FFF3B0"), ("100%", GOLD)], cx="35%", cy="30%"), stroke=GOLD_D, sw=size / 32.0)
    s.circle(c, c, c - 20 * size / 128.0, fill=None, stroke=GOLD_D, sw=size / 40.0)
    s.polygon(star_pts(c, c, c * 0.42, c * 0.18), fill=GOLD_D)
    return s.plain(size, size)


def coin_stack():
    s = Svg()
    for k in range(5):
        y = 200 - k * 26
        s.ellipse(128, y + 8, 80, 26, fill=GOLD_D)
        s.ellipse(128, y, 80, 26, fill=s.lin([("0%", "#FFF3B0"), ("100%", GOLD)]), stroke=GOLD_D, sw=3)
    s.polygon(star_pts(128, 96, 20, 9), fill=GOLD_D)
    s.polygon(star_pts(212, 60, 18, 6, 4), fill="#FFFFFF")
    return s.plain(256, 256)


def trophy():
    s = Svg()
    g = s.lin([("0%", "#FFF3B0"), ("50%", GOLD), ("100%", GOLD_D)], x2="100%", y2="0%")
    for sx in (1, -1):
        s.path(Path().M(128 + sx * 56, 60).C(128 + sx * 110, 60, 128 + sx * 100, 140, 128 + sx * 40, 140), stroke=GOLD_D, sw=12)
    s.path(Path().M(64, 40).L(192, 40).C(192, 130, 160, 160, 128, 166).C(96, 160, 64, 130, 64, 40).Z(), fill=g, stroke=GOLD_D, sw=4)
    s.rect(116, 164, 24, 34, fill=GOLD_D)
    s.rect(80, 196, 96, 22, fill=g, stroke=GOLD_D, sw=3, rx=4)
    s.rect(64, 216, 128, 26, fill="#6D3A1E", rx=6)
    s.polygon(star_pts(128, 92, 28, 12), fill="#FFFFFF", op=0.8)
    return s.plain(256, 256)


def judges():
    s = Svg()
    s.rect(20, 250, 860, 130, fill=s.lin([("0%", "#8E1538"), ("100%", "#4A0A1E")]), rx=20)
    s.rect(20, 240, 860, 26, fill=GOLD, rx=10)
    looks = [("#E8B08C", "#1C1310", "#2A9D8F"), ("#C68E6A", "#5A3524", "#5B4FE0"), ("#F1C6A4", "#7A2E1E", "#E6336B")]
    for k, (skin, hair, shirt) in enumerate(looks):
        x = 170 + k * 280
        s.path(Path().M(x - 90, 250).C(x - 90, 170, x - 50, 150, x, 150).C(x + 50, 150, x + 90, 170, x + 90, 250).Z(), fill=shirt)
        s.rect(x - 14, 120, 28, 40, fill=skin)
        s.ellipse(x, 100, 44, 54, fill=skin)
        s.path(Path().M(x - 46, 100).C(x - 50, 30, x + 50, 30, x + 46, 100).C(x + 30, 64, x - 30, 64, x - 46, 100).Z(), fill=hair)
        for sx in (-1, 1):
            s.circle(x + sx * 16, 100, 5, fill="#3A2418")
        s.path(Path().M(x - 12, 126).C(x - 4, 134, x + 4, 134, x + 12, 126), stroke="#9A3A3A", sw=3)
        # Her name plate on the desk; the score card she holds up is its own picture.
        s.rect(x - 60, 290, 120, 40, fill=GOLD, op=0.9, rx=8)
        s.rect(x - 52, 297, 104, 26, fill="#6E0E2C", rx=5)
    return s.plain(900, 400)


def score_card():
    """The card a judge holds up: a white board with a gold rim on a stick."""
    s = Svg()
    s.rect(92, 150, 16, 70, fill="#8D5A2B", rx=4)
    s.rect(10, 16, 180, 140, fill="#C2185B", op=0.25, rx=18)
    s.rect(10, 10, 180, 140, fill="#FFFFFF", stroke=GOLD, sw=8, rx=18)
    s.rect(24, 22, 152, 18, fill="#FFF3B0", op=0.7, rx=9)
    return s.plain(200, 220)


def _bubble(s):
    s.circle(64, 62, 56, fill="#FFFFFF", stroke="#FFB3CF", sw=5)
    s.polygon([(30, 104), (22, 126), (50, 112)], fill="#FFFFFF")


def reaction(kind):
    """A judge's reaction in a bubble by her head: applause, a nod or a frown."""
    s = Svg()
    _bubble(s)
    if kind == "applause":
        # Two open hands meeting, fingers up, with the clap's sparks between them.
        skin, dark = "#F1C6A4", "#B97A56"
        for sx in (-1, 1):
            cx = 64 + sx * 15
            s.rect(cx - 13, 58, 26, 34, fill=skin, stroke=dark, sw=2.5, rx=10)
            for k, (dx, h) in enumerate(((-9, 22), (-3, 27), (3, 27), (9, 22))):
                s.rect(cx + dx - 3.2, 62 - h, 6.4, h + 6, fill=skin, stroke=dark, sw=1.6, rx=3.2)
            s.ellipse(cx - sx * 15, 70, 5, 11, fill=skin, stroke=dark, sw=1.6, rot=-sx * 35)
        for k in range(3):
            a = math.radians(-90 + (k - 1) * 40)
            s.line(64 + math.cos(a) * 30, 30 + math.sin(a) * 4, 64 + math.cos(a) * 42, 26 + math.sin(a) * 12, GOLD_D, 4)
    else:
        s.circle(64, 62, 36, fill="#FFD54F", stroke="#E0A000", sw=3)
        for sx in (-1, 1):
            s.circle(64 + sx * 13, 54, 5, fill="#3A2418")
        if kind == "nod":
            s.path(Path().M(48, 72).C(56, 84, 72, 84, 80, 72), stroke="#8A3A1A", sw=4)
            for y, d in ((18, -1), (106, 1)):  # the head going up and down
                s.path(Path().M(100, y + 8 * d).C(108, y, 108, y, 100, y - 8 * d), stroke="#7B5CD6", sw=4)
        else:
            s.path(Path().M(50, 80).C(58, 70, 70, 70, 78, 80), stroke="#8A3A1A", sw=4)
            for sx in (-1, 1):
                s.line(64 + sx * 6, 42, 64 + sx * 20, 44 - 6, "#3A2418", 3)
    return s.plain(128, 128)


def glint():
    """One glint of an unlock's sparkle: gold, so it reads on the white item buttons."""
    s = Svg()
    s.polygon(star_pts(32, 32, 30, 8, 4), fill=GOLD, stroke=GOLD_D, sw=2)
    s.polygon(star_pts(32, 32, 16, 5, 4), fill="#FFFFFF")
    return s.plain(64, 64)


def flash():
    """A camera going off in the crowd: a soft white glow with a four-point glint."""
    s = Svg()
    s.circle(64, 64, 60, fill=s.rad([("0%", "#FFFFFF", 0.95), ("40%", "#FFFFFF", 0.45), ("100%", "#FFFFFF", 0)]))
    s.polygon(star_pts(64, 64, 58, 6, 4), fill="#FFFFFF", op=0.9)
    return s.plain(128, 128)


def burst():
    """A win's burst of gold rays behind the trophy."""
    s = Svg()
    for k in range(16):
        a = math.radians(k * 22.5)
        b = math.radians(k * 22.5 + 7)
        r = 250 if k % 2 == 0 else 190
        s.polygon([(256, 256), (256 + r * math.cos(a), 256 + r * math.sin(a)),
                   (256 + r * math.cos(b), 256 + r * math.sin(b))], fill="#FFE082", op=0.75)
    s.circle(256, 256, 120, fill=s.rad([("0%", "#FFFDE7", 0.95), ("100%", "#FFE082", 0)]))
    return s.plain(512, 512)


def spotlight():
    s = Svg()
    s.polygon([(220, 0), (292, 0), (512, 900), (0, 900)], fill=s.lin([("0%", "#FFFDE7", 0.9), ("100%", "#FFFDE7", 0.05)]))
    s.ellipse(256, 900, 256, 60, fill="#FFFDE7", op=0.35)
    return s.plain(512, 960)


def lock_badge():
    s = Svg()
    s.circle(64, 64, 60, fill="#4A2A5A", op=0.85)
    s.path(Path().M(44, 60).L(44, 44).C(44, 20, 84, 20, 84, 44).L(84, 60), stroke="#FFFFFF", sw=10)
    s.rect(34, 58, 60, 46, fill=GOLD, stroke=GOLD_D, sw=3, rx=8)
    s.circle(64, 78, 7, fill=GOLD_D)
    return s.plain(128, 128)


def video_badge():
    s = Svg()
    s.circle(64, 64, 60, fill=s.lin([("0%", "#7CFFB2"), ("100%", "#16A34A")]), stroke="#FFFFFF", sw=6)
    s.polygon([(50, 38), (96, 64), (50, 90)], fill="#FFFFFF")
    return s.plain(128, 128)


def reward_badge():
    s = Svg()
    s.rect(18, 54, 92, 66, fill=s.lin([("0%", "#FF8AB3"), ("100%", "#D6336C")]), rx=8)
    s.rect(10, 40, 108, 24, fill="#FF5C8A", rx=6)
    s.rect(56, 40, 16, 80, fill=GOLD)
    for sx in (-1, 1):
        s.ellipse(64 + sx * 18, 30, 20, 12, fill=None, stroke=GOLD, sw=7, rot=sx * 25)
    return s.plain(128, 128)


def gift():
    """The small gift drawn on a reward item's price tag."""
    s = Svg()
    s.rect(18, 54, 92, 62, fill=s.lin([("0%", "#FFE08A"), ("100%", "#F2B01E")]), rx=8)
    s.rect(10, 38, 108, 26, fill="#FFD54F", rx=6)
    s.rect(56, 38, 16, 78, fill="#D6336C")
    for sx in (-1, 1):
        s.ellipse(64 + sx * 18, 28, 20, 12, fill=None, stroke="#D6336C", sw=7, rot=sx * 25)
    return s.plain(128, 128)


def vs():
    s = Svg()
    s.polygon(star_pts(128, 128, 122, 92, 12), fill=s.lin([("0%", "#FFD36E"), ("100%", "#FF5C8A")]), stroke="#FFFFFF", sw=6)
    # the letters V and S as strokes, since text elements are not rendered
    s.polyline([(64, 88), (92, 168), (120, 88)], "#FFFFFF", 20)
    s.path(Path().M(196, 96).C(180, 80, 138, 84, 142, 112).C(146, 134, 196, 130, 194, 156).C(192, 180, 150, 182, 134, 162),
           stroke="#FFFFFF", sw=18)
    return s.plain(256, 256)


def face_frame():
    s = Svg()
    s.circle(128, 128, 120, stroke=GOLD_D, sw=14)
    s.circle(128, 128, 120, stroke=s.lin([("0%", "#FFF3B0"), ("100%", GOLD)]), sw=9)
    for k in range(8):
        a = math.radians(k * 45)
        s.circle(128 + 120 * math.cos(a), 128 + 120 * math.sin(a), 7, fill="#FFFFFF", stroke=GOLD_D, sw=2)
    return s.plain(256, 256)


def sparkle():
    s = Svg()
    s.polygon(star_pts(16, 16, 15, 3.5, 4), fill="#FFFFFF")
    s.circle(16, 16, 4, fill="#FFF59D")
    return s.plain(32, 32)


def confetti():
    s = Svg()
    s.rect(2, 6, 28, 12, fill="#FF5C8A", rx=3)
    s.rect(2, 6, 28, 4, fill="#FFFFFF", op=0.4, rx=2)
    return s.plain(32, 24)


def thumb_bg():
    s = Svg()
    s.rect(6, 10, 188, 186, fill="#F8BBD0", op=0.6, rx=34)
    s.rect(6, 6, 188, 186, fill="#FFFFFF", stroke="#FFB3CF", sw=6, rx=34)
    return s.plain(200, 200)


def glyph(kind):
    s = Svg()
    s.circle(64, 64, 60, fill=s.lin([("0%", "#FF8AB3"), ("100%", "#D6336C")]))
    w = "#FFFFFF"
    if kind == "camera":
        s.rect(24, 44, 80, 54, fill=w, rx=10)
        s.rect(44, 34, 40, 16, fill=w, rx=4)
        s.circle(64, 71, 17, fill="#D6336C")
        s.circle(64, 71, 9, fill=w)
    elif kind == "share":
        for (x, y) in ((88, 38), (40, 64), (88, 90)):
            s.circle(x, y, 11, fill=w)
        s.line(88, 38, 40, 64, w, 6)
        s.line(40, 64, 88, 90, w, 6)
    elif kind == "save":
        s.line(64, 28, 64, 78, w, 12)
        s.polyline([(40, 56), (64, 82), (88, 56)], w, 12)
        s.line(32, 98, 96, 98, w, 10)
    elif kind == "back":
        s.polyline([(76, 34), (44, 64), (76, 94)], w, 14)
    elif kind == "next":
        s.polyline([(52, 34), (84, 64), (52, 94)], w, 14)
    elif kind == "close":
        s.line(42, 42, 86, 86, w, 14)
        s.line(86, 42, 42, 86, w, 14)
    elif kind == "undo":
        # A hook turning back on itself, its head pointing left.
        s.path(Path().M(48, 50).L(78, 50).C(98, 50, 100, 92, 76, 94).L(52, 94), stroke=w, sw=13)
        s.polygon([(28, 50), (54, 28), (54, 72)], fill=w)
    elif kind == "surprise":
        # A big sparkle with two small ones: a look out of nowhere.
        s.polygon(star_pts(58, 70, 38, 11, 4), fill=w)
        s.polygon(star_pts(94, 36, 17, 5, 4), fill=w)
        s.polygon(star_pts(96, 94, 11, 3.5, 4), fill="#FFF59D")
    return s.plain(128, 128)


def shoe_profile(c="#D81B3C", kind="heel"):
    """A shoe seen from the side, toe to the right: the front view of a worn
    pair is two round blobs, which read as a purse at icon size. A heel stands on
    a stiletto; a flat (jutti, sneaker) lies along the ground."""
    s = Svg()
    dark = shade(c, -0.55)
    body = (Path().M(8, 38).C(14, 52, 30, 60, 52, 61).C(76, 63, 100, 70, 114, 78)
            .C(124, 84, 127, 90, 120, 93).L(96, 95).C(80, 95, 66, 90, 54, 82)
            .C(42, 74, 32, 66, 10, 64).Z())
    flat = kind != "heel"
    if flat:   # the same last turned down onto the ground, heel to toe
        s.raw('<g transform="rotate(-17 120 93) translate(0 6)">')
    else:      # stiletto first, so the shoe's heel seat covers its top
        s.polygon([(14, 60), (30, 62), (22, 96), (16, 96)], fill=shade(c, -0.7))
        s.rect(13, 94, 12, 5, fill="#1A0008", rx=1)
    s.path(body, fill=s.lin([("0%", shade(c, 0.35)), ("100%", c)]), stroke=dark, sw=3)
    # The lining inside the opening and a shine along the vamp.
    s.path(Path().M(11, 42).C(17, 52, 30, 57, 50, 58), stroke=shade(c, 0.6), sw=4)
    s.path(Path().M(72, 67).C(88, 70, 102, 76, 112, 82), stroke="#FFFFFF", sw=3, op=0.6)
    if kind == "sneaker":   # a thick white sole and laces
        s.path(Path().M(10, 64).C(32, 66, 42, 74, 54, 82).C(66, 90, 80, 95, 96, 95).L(120, 93), stroke="#F5F5F5", sw=9)
        for k in range(3):
            s.line(60 + k * 11, 66 + k * 3, 66 + k * 11, 75 + k * 3, dark, 2.5)
    elif kind == "jutti":   # gold thread on the vamp
        s.path(Path().M(60, 70).C(78, 72, 96, 78, 108, 86), stroke="#E8B53A", sw=5)
        for k in range(3):
            s.circle(70 + k * 14, 78 + k * 3, 3, fill="#E8B53A")
    # The sole, a dark line from heel seat to toe.
    s.path(Path().M(12, 64).C(32, 66, 42, 74, 54, 82).C(66, 90, 80, 95, 96, 95).L(120, 93), stroke=dark, sw=4)
    if flat:
        s.raw("</g>")
    return s


def selected_frame(check):
    """The ring round the open category's button, or round the worn item's with a tick."""
    s = Svg()
    s.rect(6, 6, 188, 188, stroke="#C2185B", sw=11, rx=38)
    s.rect(13, 13, 174, 174, stroke="#FFFFFF", sw=3, rx=32, op=0.9)
    if check:
        s.circle(170, 30, 24, fill="#C2185B", stroke="#FFFFFF", sw=4)
        s.polyline([(158, 30), (167, 40), (183, 22)], "#FFFFFF", 6)
    return s.plain(200, 200)


def category_icon(item):
    """Thumbnail of a category: a soft disc with a representative item fitted inside."""
    s = Svg()
    s.circle(64, 64, 60, fill=s.lin([("0%", "#FFFFFF"), ("100%", "#FFE3EE")]), stroke="#FF8AB3", sw=5)
    s.embed(item, 22, 22, 84, 84, "i")
    return s.plain(128, 128)


def mode_card(num, dress, hair_item, extra=()):
    """Mode picker card: a themed background with a small dressed figure."""
    s = Svg()
    bg = {1: ("#FFB36B", "#C2185B"), 2: ("#B39DDB", "#5E35B1"), 3: ("#80DEEA", "#00897B"),
          4: ("#F8BBD0", "#8E6E95"), 5: ("#424266", "#14142A")}[num]
    s.rect(6, 6, 388, 548, fill=s.lin([("0%", bg[0]), ("100%", bg[1])]), stroke="#FFFFFF", sw=10, rx=36)
    if num == 1:
        for k in range(9):
            s.circle(40 + k * 40, 60 + 18 * math.sin(k), 12, fill="#FFD54F" if k % 2 else "#F59A1B")
    elif num == 5:
        for k in range(6):
            s.polygon(star_pts(40 + k * 64, 60 + (k % 2) * 30, 12, 4, 4), fill="#FFFFFF", op=0.8)
    s.ellipse(200, 520, 120, 20, fill="#000000", op=0.15)
    doll = Svg()
    layers = [figure.base(), dress] + list(extra) + [hair_item]
    for k, layer in enumerate(layers):
        doll.defs.extend(d.replace('id="g', 'id="l%d_g' % k) for d in layer.defs)
        doll.body.extend(b.replace("url(#g", "url(#l%d_g" % k) for b in layer.body)
    s.embed(doll, 40, 70, 320, 460, "d", src_box=(220, 200, 460, 1530))
    return s.plain(400, 560)
