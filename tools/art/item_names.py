"""A name a player reads for every item the wardrobe grew by: its colour (or metal
and stone) and what it is, unique within its category. Keyed item.<folder>/<file>,
the string table's rule for wardrobe items."""
import colorsys
import re

import finish

# The shades polished metal is painted with: they say which metal, not which colour.
METAL_SHADES = {c.upper() for stops in finish.METAL_LIGHT.values() for _, c in stops} | finish.GOLDS | \
    finish.SILVERS | finish.ROSES

COLOURS = {
    "Ruby": "#C8102E", "Crimson": "#9E1030", "Scarlet": "#E53935", "Coral": "#F0634E", "Peach": "#F4A582",
    "Saffron": "#F59A1B", "Marigold": "#F2B01E", "Mustard": "#C48B1A", "Lemon": "#F3E04A", "Olive": "#6B6F3A",
    "Lime": "#9CCC65", "Mint": "#8FD8B0", "Emerald": "#1E8E4E", "Forest": "#1F5E3A", "Sage": "#8FA88F",
    "Teal": "#14857A", "Aqua": "#3EC8D0", "Sky": "#6CB4E8", "Denim": "#3F6FA8", "Royal blue": "#1E4FC8",
    "Indigo": "#2E3A8C", "Navy": "#1A2744", "Lilac": "#B39DDB", "Violet": "#7E3FC8", "Plum": "#5B2A5E",
    "Orchid": "#C04FC0", "Magenta": "#C2185B", "Rani pink": "#E0246E", "Blush": "#F4A6B8", "Rose": "#D0567F",
    "Wine": "#6E1E2E", "Maroon": "#7A0E2A", "Rust": "#A8451E", "Tan": "#C49A6C", "Chocolate": "#5A3524",
    "Auburn": "#7A2E1E", "Ivory": "#F4EEDC", "Pearl": "#F0F0F4", "Charcoal": "#2A2A2A", "Grey": "#8A8A94",
}
NOUNS = {
    "LongDress": {1: "lehenga", 2: "saree", 3: "kurti", 4: "abaya"}, "Tops": "top", "Jeans": "jeans",
    "Hair": "hair", "Eyes": "eyes", "Lips": "lips", "Earrings": "earrings", "Necklace": "necklace",
    "Flowers": "gajra", "MathPatti": "maang tikka", "Bangles": "bangles", "Shoes": "shoes", "Bags": "bag",
    "MangalSutar": "mangalsutra", "NoseRing": "nose ring", "Bindi": "bindi", "Dupatta": "dupatta",
    "Crown": "tiara", "Glasses": "glasses",
}
JEWELLERY = {"Earrings", "Necklace", "MathPatti", "Bangles", "Crown", "MangalSutar", "NoseRing"}
PATTERNS = [("brocade", "brocade"), ("sequin", "sequin"), ("block", "block-print"), ("embroider", "embroidered")]
GRADES = ["Festive", "Classic", "Grand", "Soft", "Bright", "Deep"]


def _rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


_GRADIENT = re.compile(r'<(?:linear|radial)Gradient id="([^"]+)"[^>]*>(.*?)</(?:linear|radial)Gradient>')
_STOP = re.compile(r'stop-color="(#[0-9A-Fa-f]{6})"(?: stop-opacity="([\d.]+)")?')
_SHAPE = re.compile(r'<(path|polygon|polyline|circle|ellipse|rect)\b([^>]*)/>')
_NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


def _area(kind, attrs):
    """A shape's rough size: its box, from the numbers that place it."""
    get = lambda name: float(re.search(r'\b%s="([-\d.]+)"' % name, attrs).group(1))  # noqa: E731
    if kind == "circle":
        return 4 * get("r") ** 2
    if kind == "ellipse":
        return 4 * get("rx") * get("ry")
    if kind == "rect":
        return get("width") * get("height")
    where = re.search(r'\b(?:d|points)="([^"]+)"', attrs)
    nums = [float(n) for n in _NUMBER.findall(where.group(1))] if where else []
    xs, ys = nums[0::2], nums[1::2]
    return (max(xs) - min(xs)) * (max(ys) - min(ys)) if xs and ys else 0


def _ranked(svg_text):
    """The item's colours by how much of it they paint, the most first: the clear colours of
    its cloth or stones; the metal's shades, light and shade laid over, and outlines not."""
    middle = {}
    for gid, stops in _GRADIENT.findall(svg_text):
        found = [(c.upper(), float(a) if a else 1.0) for c, a in _STOP.findall(stops)]
        solid = [c for c, a in found if a >= 0.5]
        if solid:
            middle[gid] = solid[len(solid) // 2]
    # Solid fills first; a piece drawn only in lines or sheer cloth by those.
    for paint, sheer in (("fill", False), ("fill", True), ("stroke", True)):
        counts = {}
        for kind, attrs in _SHAPE.findall(svg_text):
            found = re.search(r'\b%s="([^"]+)"' % paint, attrs)
            if not found or (not sheer and "opacity=\"0." in attrs):
                continue
            ref = re.match(r"url\(#(.+)\)", found.group(1))
            c = middle.get(ref.group(1)) if ref else found.group(1).upper()
            if not c or not c.startswith("#") or c in METAL_SHADES or c in ("#FFFFFF", "#000000"):
                continue
            counts[c] = counts.get(c, 0) + max(_area(kind, attrs), 1.0)
        if counts:
            return [c for c, _ in sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))]
    return []


def _hsv(c):
    return colorsys.rgb_to_hsv(*(v / 255.0 for v in _rgb(c)))


def _colour_names(hexcol):
    """Colour words nearest first, by hue where there is colour to see, else by lightness."""
    h, s, v = _hsv(hexcol)

    def distance(name):
        h2, s2, v2 = _hsv(COLOURS[name])
        dh = min(abs(h - h2), 1 - abs(h - h2))
        return (dh * 4) ** 2 * min(s, s2) + (s - s2) ** 2 + (v - v2) ** 2
    return sorted(COLOURS, key=distance)


def _metal(svg_text):
    """The metal a piece is made of, by the shades it is polished with (rose gold first:
    a rose-gold piece may keep a gold clasp)."""
    t = svg_text.upper()
    for metal, word, flat in (("rose", "Rose gold", finish.ROSES), ("gold", "Gold", finish.GOLDS),
                              ("silver", "Silver", finish.SILVERS)):
        if finish.METAL_LIGHT[metal][1][1].upper() in t or any(c in t for c in flat):
            return word
    return None


def name_for(cat, num, svg_text, pattern, taken, given=None):
    if given:
        return given
    noun = NOUNS[cat][num] if isinstance(NOUNS[cat], dict) else NOUNS[cat]
    if cat == "Hair" and num == 4:
        noun = "hijab"
    if cat == "Earrings" and num == 4:
        noun = "hijab pin"
    if pattern:
        noun = "%s %s" % (pattern, noun)
    metal = _metal(svg_text) if cat in JEWELLERY else None
    ranked = _ranked(svg_text)
    candidates = []
    for c in ranked[:3]:
        for colour in _colour_names(c)[:3]:
            candidates.append(("%s %s %s" % (colour, metal.lower(), noun)) if metal else "%s %s" % (colour, noun))
    if not candidates and metal:   # all metal: the metal is its colour
        candidates = ["%s %s" % (metal, noun)]
    candidates = [c[0].upper() + c[1:] for c in candidates] or [noun.capitalize()]
    for c in candidates:
        if c not in taken:
            return c
    for grade in GRADES:
        c = "%s %s" % (grade, candidates[0][0].lower() + candidates[0][1:])
        if c not in taken:
            return c
    return candidates[0]
