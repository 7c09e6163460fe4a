"""Items 7 to 10 of every category: earlier cuts in new colours and metals, the
dresses with a textile laid over them, and new hair styles. They come after the
first six so that a save file's lock lists keep their places."""
import accessories as acc
import dresses
import face
import finish
import hair
import textiles
from figure import WAIST_Y, torso_x
from svgkit import Svg, shade

SIL, ROSE = finish.TO_SILVER, finish.TO_ROSE
GOLD = dresses.GOLD


def _side(kind, **kw):
    return dresses.skirt_side(kind, **kw)


# Where a textile may lie on each base cut, inside the skirt's edges: (side, top, bottom).
WEDDING_CLOTH = {0: (_side("flare"), 960, 1520), 1: (_side("flare", width=0.85), 960, 1560),
                 2: (_side("aline", top=860, width=1.15), 900, 1580), 5: (_side("mermaid", width=1.1), 930, 1260)}
SAREE_CLOTH = {0: (_side("straight", top=WAIST_Y + 12, width=0.9), 1010, 1590),
               2: (_side("mermaid", top=WAIST_Y + 12, width=0.9), 1010, 1590),
               5: (_side("straight", top=WAIST_Y + 12, width=0.9), 1010, 1590)}
STREET_CLOTH = {0: ([(x - 10 * (y - 860) / 400.0, y) for x, y in _side("straight", top=860, hem=1260, width=0.5)], 900, 1220),
                1: (_side("aline", top=860, hem=1300, width=0.9), 900, 1260),
                2: (_side("straight", top=860, hem=1080, width=0.5), 890, 1060),
                5: ([(x - 10 * (y - 860) / 400.0, y) for x, y in _side("straight", top=860, hem=1140, width=0.5)], 940, 1100)}
MODEST_CLOTH = {1: (_side("column", top=640), 1000, 1560), 3: (_side("aline", top=640), 920, 1560),
                4: (_side("aline", top=640, width=1.2), 1000, 1560), 5: (_side("column", top=640), 740, 1560)}
TOP_CLOTH = ([(torso_x(700, 4) + 6, 700), (torso_x(860, 4) + 6, 860)], 720, 850)


def _textile(word, draw):
    """A textile laid over a cut, with the word its name takes."""
    draw.word = word
    return draw


def _brocade(place, metal=GOLD):
    side, y0, y1 = place
    return _textile("brocade", lambda s: textiles.brocade(s, side, y0, y1, max(2, int((y1 - y0) / 90)), 4, metal,
                                                          "#000000"))


def _block(place, ink, second):
    side, y0, y1 = place
    return _textile("block-print", lambda s: textiles.block_print(s, side, y0, y1, max(2, int((y1 - y0) / 70)), 5, ink,
                                                                  second))


def _sequins(place, c):
    side, y0, y1 = place
    return _textile("sequin", lambda s: textiles.sequins(s, side, y0, y1, max(3, int((y1 - y0) / 34)), 8, c))


def _border(place, thread, ground):
    side, y0, y1 = place
    return _textile("embroidered", lambda s: textiles.embroidery_border(s, side, y1 - 44, y1 - 6, thread, ground))


def _both(*fns):
    return _textile(fns[0].word, lambda s: [fn(s) for fn in fns])


# base index, recolour (hue in degrees, saturation, value, metal swap), textile laid over it
DRESSES = {
    1: [(0, (150, 1.0, 0.8, None), _brocade(WEDDING_CLOTH[0])),
        (2, (-50, 1.0, 1.0, None), _sequins(WEDDING_CLOTH[2], "#F3E5F5")),
        (1, (225, 1.0, 1.2, SIL), _brocade(WEDDING_CLOTH[1], "#D9DDE6")),
        (5, (30, 1.0, 1.25, None), _sequins(WEDDING_CLOTH[5], "#FFE082"))],
    2: [(0, (180, 1.0, 1.1, None), _block(SAREE_CLOTH[0], "#FFF3E0", "#6D1B1B")),
        (5, (200, 1.0, 1.3, None), _brocade(SAREE_CLOTH[5])),
        (2, (120, 1.0, 1.2, None), _sequins(SAREE_CLOTH[2], "#FFF8E1")),
        (0, (60, 1.0, 1.0, SIL), _both(_block(SAREE_CLOTH[0], "#E3F2FD", "#0D47A1"),
                                       _border(SAREE_CLOTH[0], "#0D47A1", "#D9DDE6")))],
    3: [(0, (180, 0.8, 1.0, None), _block(STREET_CLOTH[0], "#1A237E", "#FFFFFF")),
        (2, (120, 0.7, 1.2, None), _sequins(STREET_CLOTH[2], "#FFFFFF")),
        (5, (100, 1.0, 1.1, None), _block(STREET_CLOTH[5], "#FFE0B2", "#3E2723")),
        (1, (150, 0.8, 1.0, None), _sequins(STREET_CLOTH[1], "#E0F2F1"))],
    4: [(3, (200, 0.9, 1.0, None), _border(MODEST_CLOTH[3], "#F3E5F5", "#4A148C")),
        (1, (160, 0.8, 1.1, None), _brocade(MODEST_CLOTH[1], "#C9B47A")),
        (4, (150, 0.6, 0.9, None), _border(MODEST_CLOTH[4], "#FFFFFF", "#4E6E58")),
        (5, (200, 1.0, 1.2, None), _both(_brocade(MODEST_CLOTH[5]), _border(MODEST_CLOTH[5], GOLD, "#0B3D3A")))],
}
TOPS = [(3, (0, 1.0, 1.0, dict(SIL, **{"#D4AF37": "#D9DDE6"})), _sequins(TOP_CLOTH, "#FFFFFF")),
        (0, (200, 1.0, 1.0, None), _sequins(TOP_CLOTH, "#E0F7FA")),
        (4, (100, 1.0, 1.0, None), None),
        (5, (170, 1.0, 1.1, None), _brocade(TOP_CLOTH))]
JEANS = [(0, (0, 1.0, 0.55, None), None), (5, (180, 1.0, 0.9, None), None),
         (3, (140, 1.0, 1.0, None), None), (0, (120, 1.0, 1.0, None), None)]

# Jewellery: a base piece in another metal, its stones turned to other colours.
METALS = [(0, (140, 1.0, 1.0, SIL)), (2, (60, 1.0, 1.0, ROSE)), (5, (200, 1.0, 1.0, SIL)), (1, (100, 1.0, 1.0, ROSE))]
# Fabric and leather: a base piece in another colour.
COLOURS = [(0, (150, 1.0, 1.0, None)), (2, (-60, 1.0, 1.1, None)), (4, (200, 1.0, 1.0, None)), (5, (90, 1.0, 1.0, None))]

H = hair
# New styles, each with its name (colour and cut as a player says them).
HAIR = {
    1: [("Chestnut bridal braid", lambda s: (H.cap(s, H.CHESTNUT), H.braid(s, H.CHESTNUT, 336, 452, 322, 900, 12))),
        ("Brown soft waves", lambda s: H.long_open(s, H.BROWN, 880, wave=20, volume=10)),
        ("Espresso high bun", lambda s: (H.cap(s, H.DARK), H.bun_top(s, H.DARK, 56, 228))),
        ("Auburn open hair with fringe", lambda s: H.long_open(s, H.AUBURN, 820, bangs=True))],
    2: [("Espresso bob with fringe", lambda s: H.bob(s, H.DARK, 560, fringe=True)),
        ("Jet black long waves", lambda s: H.long_open(s, H.BLACK, 880, wave=12, volume=18)),
        ("Chestnut low bun", lambda s: (H.cap(s, H.CHESTNUT), H.low_bun(s, H.CHESTNUT))),
        ("Auburn high ponytail", lambda s: H.ponytail(s, H.AUBURN, high=True))],
    3: [("Espresso pixie cut", lambda s: H.pixie(s, H.DARK)),
        ("Chestnut low ponytail", lambda s: H.ponytail(s, H.CHESTNUT, high=False)),
        ("Auburn waves with fringe", lambda s: H.long_open(s, H.AUBURN, 780, wave=18, bangs=True)),
        ("Jet black sleek bob", lambda s: H.bob(s, H.BLACK, 500))],
    5: [("Plum glam waves", lambda s: H.long_open(s, H.PLUM, 800, wave=24, volume=20)),
        ("Honey blonde fringe bob", lambda s: H.bob(s, H.BLONDE, 520, fringe=True)),
        ("Pink top bun", lambda s: (H.cap(s, H.PINK), H.bun_top(s, H.PINK, 44, 238))),
        ("Jet black high ponytail", lambda s: H.ponytail(s, H.BLACK, high=True))],
}


def _turned(build, base, turn, over=None):
    def make():
        s = build(base)
        hue, sat, val, metal = turn
        finish.recolour(s, hue, sat, val, metal)
        if over:
            over(s)
        return s
    make.word = getattr(over, "word", None)
    return make


def builder(cat, num, fn, k):
    """The builder of item 7 + k of a category (k from 0 to 3); fn builds the first six."""
    if cat == "LongDress":
        base, turn, over = DRESSES[num][k]
        return _turned(fn, base, turn, over)
    if cat == "Tops":
        base, turn, over = TOPS[k]
        return _turned(fn, base, turn, over)
    if cat == "Jeans":
        base, turn, over = JEANS[k]
        return _turned(fn, base, turn, over)
    if cat == "Hair" and num != 4:
        given, draw = HAIR[num][k]

        def make():
            s = Svg()
            draw(s)
            return s
        make.given = given
        return make
    if cat in ("Earrings", "Necklace", "MathPatti", "Bangles", "Crown", "MangalSutar") and not (cat == "Earrings" and num == 4):
        base, turn = METALS[k]
        return _turned(fn, base, turn)
    base, turn = COLOURS[k]
    return _turned(fn, base, turn)


# The shared face pieces get four more of their own, turned from the first ones.
SHARED_MORE = [(1, (40, 1.0, 1.0, ROSE)), (3, (-40, 1.0, 1.0, ROSE)), (4, (120, 1.0, 1.0, SIL)), (6, (200, 1.0, 1.0, SIL))]


def shared(fn, i, pool):
    """Piece i of a shared pool: the drawn ones first, then the turned ones."""
    if i < pool:
        return lambda: fn(i)
    base, turn = SHARED_MORE[i - pool]
    return _turned(fn, base, turn)


GLASSES_MORE = [(2, (200, 1.0, 1.0, None)), (4, (120, 1.0, 1.0, None))]
