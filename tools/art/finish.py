"""Last touches laid over a finished wardrobe item: metal that shines, gems that
catch the light, a soft shadow under the feet, and the recolouring that turns one
cut into a new item."""
import colorsys
import re

from svgkit import fmt

GOLDS = {"#E8B53A", "#B07A1C", "#F2C44E", "#FFE07A", "#C9A227", "#D4AF37"}
SILVERS = {"#D9DDE6", "#B8B8CC", "#E0E0E0"}
ROSES = {"#E8A98C", "#F2C7B4", "#F0BCA4", "#F2C7D4"}
# Colours that are the model's own (a bare foot in a sandal) never change.
SKIN = {"#E8B08C", "#D3946E", "#F3C6A5"}

_FILL = re.compile(r'fill="(#[0-9A-Fa-f]{6})"')
_HEX = re.compile(r"#[0-9A-Fa-f]{6}\b")
_CIRCLE = re.compile(r'<circle cx="([-\d.]+)" cy="([-\d.]+)" r="([-\d.]+)" fill="(#[0-9A-Fa-f]{6})"')


METAL_LIGHT = {
    "gold": [("0%", "#FFF8DC"), ("30%", "#F5D067"), ("62%", "#D49A2A"), ("100%", "#7A4E0E")],
    "silver": [("0%", "#FFFFFF"), ("35%", "#E4E8EF"), ("70%", "#A9B0BE"), ("100%", "#6E7686")],
    "rose": [("0%", "#FFF0E8"), ("35%", "#F0B9A0"), ("70%", "#C98468"), ("100%", "#8A4E3A")],
}


def _metal_of(c):
    c = c.upper()
    return "gold" if c in GOLDS else "silver" if c in SILVERS else "rose" if c in ROSES else None


def _metal_fills(s):
    """Flat gold, silver and rose-gold fills become polished metal: round beads lit
    like little spheres, other pieces with a sheen from the top left."""
    made = {}

    def paint(m, round_):
        metal = _metal_of(m.group(1))
        if not metal:
            return m.group(0)
        key = (metal, round_)
        if key not in made:   # one gradient per metal and shape kind, shared by the item's shapes
            made[key] = (s.rad(METAL_LIGHT[metal], cx="35%", cy="30%", r="75%") if round_
                         else s.lin(METAL_LIGHT[metal], x2="100%", y2="100%"))
        return 'fill="%s"' % made[key]
    out = []
    for b in s.body:
        # Only filled shapes: a gradient on a straight line's stroke has no area to spread over.
        if not b.startswith("<line") and not b.startswith("<polyline"):
            round_ = b.startswith("<circle") or b.startswith("<ellipse")
            b = _FILL.sub(lambda m, r=round_: paint(m, r), b)
        out.append(b)
    s.body = out


def _pearls(s):
    """White beads get a pearl's lustre: bright where the light falls, soft grey at the rim."""
    pearl = None
    out = []
    for b in s.body:
        if b.startswith("<circle") and 'fill="#FFFFFF"' in b and 'fill-opacity' not in b:
            r = float(_CIRCLE.match(b).group(3)) if _CIRCLE.match(b) else 0
            if r >= 2.4:
                pearl = pearl or s.rad([("0%", "#FFFFFF"), ("55%", "#F4EFE8"), ("100%", "#C9BFB3")],
                                       cx="35%", cy="30%", r="75%")
                b = b.replace('fill="#FFFFFF"', 'fill="%s"' % pearl, 1)
        out.append(b)
    s.body = out


def _is_gem(c):
    c = c.upper()
    if c in GOLDS or c in SILVERS or c in ROSES or c == "#111111":
        return False
    r, g, b = (int(c[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
    return colorsys.rgb_to_hsv(r, g, b)[1] > 0.3   # coloured stones (pearls get their lustre instead)


def jewellery(s):
    """Metal with a sheen and a glint on every stone and pearl."""
    glints = []
    for b in s.body:
        m = _CIRCLE.match(b)
        if m and _is_gem(m.group(4)) and float(m.group(3)) >= 2.4:
            x, y, r = float(m.group(1)), float(m.group(2)), float(m.group(3))
            glints.append((x, y, r))
    _metal_fills(s)
    _pearls(s)
    for x, y, r in glints:
        s.body.append('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" fill-opacity="0.85"/>'
                      % (fmt(x - r * 0.35), fmt(y - r * 0.38), fmt(max(0.8, r * 0.32))))
    if glints:   # the biggest stone sparkles
        x, y, r = max(glints, key=lambda g: g[2])
        k = r * 1.1
        pts = [(x + k * 0.55, y - k * 1.5), (x + k * 0.7, y - k * 0.7), (x + k * 1.5, y - k * 0.55),
               (x + k * 0.7, y - k * 0.4), (x + k * 0.55, y + k * 0.4), (x + k * 0.4, y - k * 0.4),
               (x - k * 0.4, y - k * 0.55), (x + k * 0.4, y - k * 0.7)]
        s.body.append('<polygon points="%s" fill="#FFFFFF" fill-opacity="0.9"/>'
                      % " ".join("%s,%s" % (fmt(a), fmt(b)) for a, b in pts))
        for a, b in pts:
            s.grow(a, b)
    return s


def foot_shadow(s):
    """A soft shadow on the floor under both feet, drawn behind the shoes."""
    shadow = s.rad([("0%", "#000000", 0.32), ("60%", "#000000", 0.14), ("100%", "#000000", 0.0)])
    s.body.insert(0, '<ellipse cx="450" cy="1716" rx="98" ry="16" fill="%s"/>' % shadow)
    s.grow(352, 1700)
    s.grow(548, 1732)
    return s


def _turn(c, hue, sat, val, metal, tint):
    up = c.upper()
    if up in SKIN or up == "#FFFFFF":
        return c
    if (up in GOLDS or up in SILVERS) and not (tint and up in SILVERS and up not in metal):
        return metal.get(up, c) if metal else c
    r, g, b = (int(up[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
    h, s_, v = colorsys.rgb_to_hsv(r, g, b)
    if s_ < 0.12:   # black, white and greys stay as they are, unless the piece has no other colour
        if not tint:
            return c
        h, s_ = hue / 360.0 % 1.0, (0.55 if v < 0.5 else 0.3)
        r, g, b = colorsys.hsv_to_rgb(h, s_, min(1.0, max(v, 0.25) * val))
        return "#%02X%02X%02X" % (int(r * 255), int(g * 255), int(b * 255))
    h = (h + hue / 360.0) % 1.0
    s_ = min(1.0, s_ * sat)
    v = min(1.0, v * val)
    r, g, b = colorsys.hsv_to_rgb(h, s_, v)
    return "#%02X%02X%02X" % (int(r * 255), int(g * 255), int(b * 255))


def recolour(s, hue=0.0, sat=1.0, val=1.0, metal=None):
    """The same cut in another colour: hues turned, golds and greys kept (or the metal
    swapped). A piece with no colour to turn (black, white, silver) is tinted instead, so
    it never comes out the same as the piece it was made from."""
    metal = {k.upper(): v for k, v in (metal or {}).items()}
    before = (list(s.body), list(s.defs))
    # Then greys tinted; last, a piece all of gold turns to rose gold.
    for tint, metals in ((False, metal), (True, metal), (True, dict(TO_ROSE, **metal))):
        swap = lambda m, tint=tint, metals=metals: _turn(m.group(0), hue, sat, val, metals, tint)  # noqa: E731
        s.body = [_HEX.sub(swap, b) for b in before[0]]
        s.defs = [_HEX.sub(swap, d) for d in before[1]]
        if (s.body, s.defs) != before:
            break
    return s


TO_SILVER = {"#E8B53A": "#D9DDE6", "#B07A1C": "#8E96A6", "#F2C44E": "#E6E9F0", "#FFE07A": "#F0F2F6"}
TO_ROSE = {"#E8B53A": "#E8A98C", "#B07A1C": "#A8654E", "#D9DDE6": "#F2C7B4", "#F2C44E": "#F0BCA4"}
