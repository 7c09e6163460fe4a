"""A name a player reads for every item the wardrobe grew by: its colour (or metal
and stone) and what it is, unique within its category. Keyed item.<folder>/<file>,
the string table's rule for wardrobe items."""
import colorsys
import re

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


def _ranked(svg_text):
    """The item's colours by how much of it they paint, the most first."""
    counts = {}
    for c in re.findall(r"#[0-9A-Fa-f]{6}\b", svg_text):
        if c.upper() in ("#FFFFFF", "#000000"):   # light and shade, not the cloth's colour
            continue
        r, g, b = (v / 255.0 for v in _rgb(c.upper()))
        h, s, v = colorsys.rgb_to_hsv(r, g, b)
        weight = 1.0 if s > 0.25 and 0.15 < v else 0.2
        counts[c.upper()] = counts.get(c.upper(), 0) + weight
    return [c for c, _ in sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))]


def _colour_names(hexcol):
    r, g, b = _rgb(hexcol)
    return sorted(COLOURS, key=lambda n: sum((a - q) ** 2 for a, q in zip((r, g, b), _rgb(COLOURS[n]))))


def _metal(svg_text):
    t = svg_text.upper()
    if "#E8A98C" in t or "#F2C7B4" in t:
        return "Rose gold"
    if "#EDC24E" in t or "#E8B53A" in t:
        return "Gold"
    if "#D9DDE6" in t:
        return "Silver"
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
    candidates = [c[0].upper() + c[1:] for c in candidates] or [noun.capitalize()]
    for c in candidates:
        if c not in taken:
            return c
    for grade in GRADES:
        c = "%s %s" % (grade, candidates[0][0].lower() + candidates[0][1:])
        if c not in taken:
            return c
    return candidates[0]
