"""Art of the fashion challenges: the models' full-frame looks, the carousel
cards, the beach and winter pieces, the beach backdrop and the suitcase.

Looks are merged from the wardrobe layers already under assets/art/ (their
paths are in model-frame pixels), so a look lines up with the base figure when
both fill the same rectangle. Only shapes, paths and percentage or user-space
gradients are written. Run: python3 tools/art/levels.py [assets folder]
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from svgkit import Svg, star_pts  # noqa: E402

ASSETS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets")
ART = os.path.join(ASSETS, "art")
OUT = os.path.join(ART, "levels")

LOOKS = {
    "look_1": ["wardrobe/shoes/saree_02", "wardrobe/longdress/saree_03", "wardrobe/necklace/saree_02", "wardrobe/eyes/eyes_02", "wardrobe/lips/lips_03",
               "wardrobe/hair/saree_01", "wardrobe/earrings/saree_01", "wardrobe/crown/saree_01"],
    "look_2": ["wardrobe/shoes/runway_03", "wardrobe/jeans/runway_01", "wardrobe/tops/runway_02", "wardrobe/eyes/eyes_05", "wardrobe/lips/lips_02",
               "wardrobe/hair/runway_02", "wardrobe/earrings/runway_03"],
    "look_3": ["wardrobe/shoes/street_01", "wardrobe/longdress/street_02", "wardrobe/eyes/eyes_01", "wardrobe/lips/lips_01", "wardrobe/hair/street_03",
               "wardrobe/glasses/street_01"],
    "look_4": ["wardrobe/shoes/wedding_01", "wardrobe/longdress/wedding_01", "wardrobe/necklace/wedding_01", "wardrobe/eyes/eyes_03", "wardrobe/lips/lips_04",
               "wardrobe/hair/wedding_01", "wardrobe/earrings/wedding_01", "wardrobe/flowers/wedding_01"],
}

CARDS = {  # name: (top colour, bottom colour, look, decoration)
    "card_queen": ("#F6D365", "#B8327A", "look_1", "crowns"),
    "card_party": ("#6A3093", "#1B1035", "look_2", "lights"),
    "card_beach": ("#7FDBFF", "#FFD59E", "look_3", "sun"),
    "card_wedding": ("#FFE4EE", "#D987A8", "look_4", "petals"),
}


def inner(rel):
    """Defs and body of an SVG file under art/, ids prefixed so files can share a document."""
    with open(os.path.join(ART, rel + ".svg")) as f:
        text = f.read()
    body = re.sub(r"^.*?<svg[^>]*>", "", text, count=1, flags=re.S)
    body = body.replace("</svg>", "")
    tag = re.sub(r"[^a-z0-9]", "_", rel)
    body = body.replace('id="g', 'id="%s_g' % tag).replace("url(#g", "url(#%s_g" % tag)
    defs = "".join(re.findall(r"<defs>(.*?)</defs>", body, flags=re.S))
    body = re.sub(r"<defs>.*?</defs>", "", body, flags=re.S)
    return defs, body


def merge(rels):
    defs, bodies = [], []
    for rel in rels:
        d, b = inner(rel)
        defs.append(d)
        bodies.append(b)
    return "".join(defs), "".join(bodies)


def write(name, text):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".svg")
    with open(path, "w") as f:
        f.write(text)


def look(name, layers):
    defs, body = merge(layers)
    write(name, '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 1800" width="900" height="1800">\n'
                '<defs>%s</defs>%s</svg>' % (defs, body))


def card(name, top, bottom, look_name, deco):
    s = Svg()
    s.rect(8, 8, 624, 884, fill=s.lin([("0%", top), ("100%", bottom)]), stroke="#FFFFFF", sw=14, rx=48)
    if deco == "crowns":
        for k in range(5):
            x = 80 + k * 120
            s.polygon([(x - 34, 120), (x - 34, 70), (x - 17, 95), (x, 60), (x + 17, 95), (x + 34, 70), (x + 34, 120)],
                      fill="#FFE082", stroke="#FFFFFF", sw=4, op=0.85)
    elif deco == "lights":
        for k in range(11):
            s.circle(50 + k * 54, 90 + (k % 3) * 24, 12 + (k % 2) * 6, fill=["#FF4FA3", "#4FD8FF", "#FFE14F"][k % 3],
                     op=0.85)
        for k in range(6):
            s.polygon(star_pts(90 + k * 95, 200 + (k % 2) * 40, 16, 6, 4), fill="#FFFFFF", op=0.7)
    elif deco == "sun":
        s.circle(520, 140, 80, fill="#FFF176", op=0.95)
        s.rect(8, 640, 624, 252, fill=s.lin([("0%", "#F9E0A8"), ("100%", "#E8C07A")]), rx=40)
        s.path(__import__("svgkit").smooth([(8, 600), (160, 570), (320, 610), (480, 575), (632, 600), (632, 660, 1),
                                            (8, 660, 1)]), fill="#4FC3F7", op=0.9)
    elif deco == "petals":
        for k in range(14):
            x, y = 40 + (k * 97) % 560, 60 + (k * 61) % 260
            s.ellipse(x, y, 16, 9, fill="#FFFFFF", op=0.8, rot=(k * 37) % 180)
    s.ellipse(320, 850, 170, 26, fill="#000000", op=0.18)
    doc = s.plain(640, 900)
    # The dressed model stands in the card: base figure and look, both in the model frame.
    fig_defs, fig_body = merge(["model/base", "levels/" + look_name])
    k = 0.47
    tx, ty = 320 - 450 * k, 872 - 1700 * k
    group = '<g transform="translate(%.1f %.1f) scale(%.3f)">%s</g>' % (tx, ty, k, fig_body)
    doc = doc.replace("</defs>", fig_defs + "</defs>", 1) if "</defs>" in doc else doc.replace(
        ">", "><defs>%s</defs>" % fig_defs, 1)
    doc = doc.replace("</svg>", group + "</svg>")
    write(name, doc)


def piece(name, draw):
    s = Svg()
    draw(s)
    write(name, s.plain(200, 200))


# Where a found beach piece sits on the model, in the model frame: the piece's
# centre (100, 100) goes to `at`, drawn `scale` times its size.
WORN = {"sunhat": ((450, 225), 1.7), "swimsuit": ((450, 790), 2.2), "beachball": ((232, 990), 1.0),
        "flipflops": ((450, 1660), 0.9)}


def worn(name):
    """The piece as the model wears it: one layer of the model frame, like the wardrobe's."""
    (x, y), k = WORN[name]
    defs, body = inner("levels/" + name)
    group = '<g transform="translate(%.1f %.1f) scale(%.2f)">%s</g>' % (x - 100 * k, y - 100 * k, k, body)
    write("worn_" + name, '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 1800" width="900" height="1800" '
                          'data-frame="900 1800">\n<defs>%s</defs>%s</svg>' % (defs, group))


def sunhat(s):
    s.ellipse(100, 125, 92, 34, fill=s.lin([("0%", "#FFE7A3"), ("100%", "#E9B85C")]), stroke="#B8862F", sw=4)
    s.path(__import__("svgkit").smooth([(48, 122, 1), (56, 70), (100, 52), (144, 70), (152, 122, 1)], True),
           fill=s.lin([("0%", "#FFF1C4"), ("100%", "#F1C66E")]), stroke="#B8862F", sw=4)
    s.rect(50, 100, 100, 16, fill="#FF6F91", rx=6)


def flipflops(s):
    for dx, c in ((-38, "#29B6F6"), (38, "#FF7043")):
        s.ellipse(100 + dx, 110, 30, 70, fill=c, stroke="#FFFFFF", sw=5)
        s.polyline([(100 + dx - 24, 90), (100 + dx, 62), (100 + dx + 24, 90)], stroke="#FFFFFF", sw=8)


def beachball(s):
    s.circle(100, 100, 82, fill="#FFFFFF", stroke="#5D4037", sw=4)
    for a, c in ((0, "#EF5350"), (120, "#42A5F5"), (240, "#FFCA28")):
        import math
        r0, r1 = math.radians(a - 30), math.radians(a + 30)
        s.path(__import__("svgkit").Path().M(100, 100).L(100 + 80 * math.cos(r0), 100 + 80 * math.sin(r0))
               .Q(100 + 95 * math.cos(math.radians(a)), 100 + 95 * math.sin(math.radians(a)),
                  100 + 80 * math.cos(r1), 100 + 80 * math.sin(r1)).Z(), fill=c)
    s.circle(100, 100, 14, fill="#FFFFFF")


def swimsuit(s):
    sk = __import__("svgkit")
    s.path(sk.smooth([(60, 30, 1), (80, 30, 1), (100, 70), (120, 30, 1), (140, 30, 1), (150, 110), (138, 168, 1),
                      (100, 150), (62, 168, 1), (50, 110)]), fill=s.lin([("0%", "#26C6DA"), ("100%", "#00838F")]),
           stroke="#FFFFFF", sw=5)
    for k in range(4):
        s.circle(80 + k * 14, 110 + (k % 2) * 14, 6, fill="#FFF59D")


def scarf(s):
    sk = __import__("svgkit")
    s.path(sk.smooth([(40, 50), (160, 50), (150, 90), (50, 90)]), fill="#8D6E63", stroke="#4E342E", sw=4)
    s.rect(110, 70, 34, 110, fill="#A1887F", stroke="#4E342E", sw=4, rx=8)
    for k in range(4):
        s.line(112 + k * 9, 180, 112 + k * 9, 194, stroke="#4E342E", sw=4)


def boots(s):
    for dx in (-36, 36):
        s.path(__import__("svgkit").Path().M(80 + dx, 30).L(120 + dx, 30).L(122 + dx, 140).L(150 + dx, 150)
               .L(150 + dx, 175).L(70 + dx, 175).Z(), fill="#5D4037", stroke="#3E2723", sw=4)
        s.rect(74 + dx, 26, 52, 22, fill="#EFEBE9", rx=8)


def mitten(s):
    sk = __import__("svgkit")
    s.path(sk.smooth([(70, 175, 1), (62, 90), (80, 40), (120, 36), (136, 80), (158, 96), (150, 122), (132, 120),
                      (134, 175, 1)]), fill="#7E57C2", stroke="#4527A0", sw=4)
    s.rect(64, 150, 74, 30, fill="#EDE7F6", rx=8)


def backdrop_beach():
    s = Svg()
    s.rect(0, 0, 1080, 1920, fill=s.lin([("0%", "#5BC0F8"), ("60%", "#BDEBFF"), ("100%", "#FFE9C7")]))
    s.circle(820, 300, 130, fill="#FFF59D")
    s.circle(820, 300, 190, fill="#FFF59D", op=0.25)
    sk = __import__("svgkit")
    s.path(sk.smooth([(0, 1150, 1), (270, 1120), (540, 1160), (810, 1115), (1080, 1150, 1), (1080, 1420, 1),
                      (0, 1420, 1)]), fill=s.lin([("0%", "#29B6F6"), ("100%", "#0288D1")]))
    s.path(sk.smooth([(0, 1380, 1), (300, 1340), (620, 1390), (1080, 1350, 1), (1080, 1920, 1), (0, 1920, 1)]),
           fill=s.lin([("0%", "#FBE3A6"), ("100%", "#E9C27C")]))
    for x, y in ((140, 1600), (900, 1720), (520, 1820)):
        s.ellipse(x, y, 40, 14, fill="#D7A95E", op=0.6)
    write("backdrop_beach", s.plain(1080, 1920))


def suitcase():
    s = Svg()
    s.rect(20, 50, 860, 200, fill=s.lin([("0%", "#FF8FB8"), ("100%", "#C2185B")]), stroke="#FFFFFF", sw=10, rx=40)
    s.rect(380, 10, 140, 50, fill="none", stroke="#FFFFFF", sw=12, rx=20)
    for x in (220, 680):
        s.rect(x - 14, 50, 28, 200, fill="#FFFFFF", op=0.6)
    write("suitcase", s.plain(900, 260))


def main():
    for name, layers in LOOKS.items():
        look(name, layers)
    for name, spec in CARDS.items():
        card(name, *spec)
    for name, fn in (("sunhat", sunhat), ("flipflops", flipflops), ("beachball", beachball), ("swimsuit", swimsuit),
                     ("scarf", scarf), ("boots", boots), ("mitten", mitten)):
        piece(name, fn)
    for name in sorted(WORN):
        worn(name)
    backdrop_beach()
    suitcase()


if __name__ == "__main__":
    main()
