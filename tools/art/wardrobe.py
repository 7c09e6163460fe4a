"""Which item art each contest mode offers, and the per-mode manifests."""
import json
import os

import accessories as acc
import dresses
import face
import finish
import hair
import item_names
import more_items
import ui

MODES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "modes")


class Mode:
    """One contest mode as its table under assets/modes gives it, the same table the game reads."""

    def __init__(self, file_name, table):
        self.name = os.path.splitext(file_name)[0]  # controller type, scene and manifest name
        self.tag = table["art"]                     # names its backdrops and item files
        self.num = table["loadLevel"] + 1           # the mode's number in the art's helpers
        self.cats = [row["category"] for row in table["categories"]]
        self.card = table["card"]


def read_modes():
    """Every mode's table, in the order of the picker."""
    modes = []
    for file_name in sorted(os.listdir(MODES_DIR)):
        if file_name.endswith(".json"):
            with open(os.path.join(MODES_DIR, file_name)) as f:
                modes.append(Mode(file_name, json.load(f)))
    return sorted(modes, key=lambda m: m.num)


MODES = read_modes()

# Back to front. Earrings sit above hair so they show against tucked or open
# hair alike. In mode 4 the necklace is worn under the hijab (a long chain whose
# pendant hangs below the drape) and the "earrings" are pins on the hijab.
LAYERS = ["Shoes", "Jeans", "LongDress", "Tops", "Dupatta", "Bangles", "Bags", "Necklace", "MangalSutar", "Eyes", "Lips",
          "Bindi", "NoseRing", "Hair", "Earrings", "MathPatti", "Flowers", "Crown", "Glasses"]
LAYERS_MODEST = ["Shoes", "LongDress", "Dupatta", "Bags", "Necklace", "Eyes", "Lips", "Hair", "Earrings", "Glasses"]

SHARED_POOL = {"Eyes": (face.eyes, 8), "Lips": (face.lips, 8), "Bindi": (face.bindi, 8), "NoseRing": (face.nose_ring, 8)}
# Which shared pieces each mode shows, in order (first two are free). The first six or
# seven were the mode's from the start and keep their places (a save file's lock lists
# follow them); after them the pool's other pieces that suit the mode, then the new ones
# (8 and up, turned from the drawn ones).
SHARED_PICK = {
    "Eyes": {1: [0, 3, 1, 2, 4, 7, 6, 5, 8, 9], 2: [0, 1, 2, 4, 5, 7, 3, 8, 10, 11], 3: [0, 1, 5, 6, 2, 7, 3, 9, 11, 10],
             4: [0, 1, 2, 3, 6, 5, 4, 8, 9, 10], 5: [1, 0, 4, 5, 7, 2, 6, 11, 10, 3]},
    "Lips": {1: [7, 0, 3, 1, 5, 2, 4, 8, 9, 11], 2: [0, 2, 1, 3, 5, 6, 4, 8, 9, 10], 3: [1, 2, 4, 6, 0, 5, 7, 10, 11, 8],
             4: [2, 1, 0, 3, 6, 5, 7, 8, 9, 10], 5: [0, 1, 4, 3, 5, 6, 7, 11, 10, 9]},
    "Bindi": {1: [0, 1, 2, 3, 4, 7, 6, 8, 9, 10], 2: [0, 1, 5, 3, 2, 6, 4, 7, 8, 11], 3: [0, 5, 6, 1, 2, 7, 4, 11, 10, 9],
              5: [5, 0, 6, 2, 7, 3, 1, 4, 10, 11]},
    "NoseRing": {1: [0, 1, 5, 2, 4, 6, 3, 7, 8, 9], 2: [1, 2, 4, 5, 6, 7, 0, 3, 8, 10], 3: [1, 2, 3, 4, 7, 6, 5, 9, 10, 11],
                 5: [3, 1, 7, 2, 4, 6, 5, 11, 10, 9]},
}
ITEMS_PER_CATEGORY = 10
FIRST_ITEMS = 6   # the items each category had before the wardrobe grew
# Glasses come from one pool of eight frames, each mode its own order, then two turned ones.
GLASSES_PICK = {3: [0, 1, 3, 4, 5, 6, 2, 7], 4: [2, 3, 7, 0, 1, 6, 4, 5], 5: [5, 4, 1, 0, 6, 7, 2, 3]}
JEWELLERY = {"Earrings", "Necklace", "MathPatti", "Bangles", "Crown", "MangalSutar", "NoseRing", "Bindi", "Flowers"}


def shared_builder(cat, i):
    fn, pool = SHARED_POOL[cat]
    return more_items.shared(fn, i, pool)


def mode_items(tag, num, cat):
    """(file name under art/wardrobe, builder) for every item of one category of a mode."""
    folder = cat.lower()
    if cat in SHARED_POOL:
        return [("%s/%s_%02d.svg" % (folder, folder, i + 1), shared_builder(cat, i)) for i in SHARED_PICK[cat][num]]
    table = {
        "LongDress": lambda i: {1: dresses.wedding, 2: dresses.saree, 3: dresses.street, 4: dresses.modest}[num](i),
        "Tops": dresses.tops,
        "Jeans": dresses.jeans,
        "Hair": lambda i: hair.hair(num, i),
        "Crown": lambda i: hair.crown(num, i),
        "Flowers": hair.flowers,
        "MathPatti": lambda i: hair.mathapatti(num, i),
        "Earrings": lambda i: face.earrings(num, i),
        "Glasses": lambda i: face.glasses(GLASSES_PICK.get(num, GLASSES_PICK[5])[i]),
        "Necklace": lambda i: acc.necklace(num, i),
        "MangalSutar": acc.mangal_sutar,
        "Bangles": lambda i: acc.bangles(num, i),
        "Shoes": lambda i: acc.shoes(num, i),
        "Bags": lambda i: acc.bags(num, i),
        "Dupatta": lambda i: acc.dupatta(num, i),
    }
    fn = table[cat]
    builds = [(lambda i=i: fn(i)) for i in range(FIRST_ITEMS)]
    if cat == "Glasses":
        builds += [(lambda i=i: fn(i)) for i in range(FIRST_ITEMS, 8)]
        builds += [more_items._turned(fn, base, turn) for base, turn in more_items.GLASSES_MORE]
    else:
        builds += [more_items.builder(cat, num, fn, k) for k in range(ITEMS_PER_CATEGORY - FIRST_ITEMS)]
    return [("%s/%s_%02d.svg" % (folder, tag, i + 1), b) for i, b in enumerate(builds)]


def finished(cat, build):
    """An item as it is worn: jewellery polished, shoes with their shadow on the floor."""
    s = build()
    if cat in JEWELLERY:
        finish.jewellery(s)
    if cat == "Shoes":
        finish.foot_shadow(s)
    return s


LOCKS = ["open", "open", "coins", "video", "reward", "coins", "video", "coins"]


def lock_entries(paths, seed):
    out = []
    for i, p in enumerate(paths):
        kind = LOCKS[i % len(LOCKS)]
        price = 300 + ((seed * 7 + i * 5) % 35) * 50 if kind == "coins" else 0
        reward = 50 + ((seed * 3 + i) % 6) * 50 if kind == "reward" else 0
        out.append({"sprite": "art/wardrobe/" + p, "lock": kind, "price": price, "reward": reward})
    return out


def folder_of(name):
    return name.split("/")[0]


def is_new(cat, name):
    """Whether an item came with the grown wardrobe (and so takes its name from here)."""
    n = int(name[-6:-4])
    if cat in SHARED_POOL:
        return n > SHARED_POOL[cat][1]
    return n > FIRST_ITEMS


# The item each mode's tab shows, by category.
ICON_PICK = {1: {"LongDress": 0, "Hair": 1, "Earrings": 0, "Necklace": 1, "Bangles": 1, "Bags": 0, "Dupatta": 0},
             2: {"LongDress": 0, "Hair": 1, "Earrings": 0, "Necklace": 1, "Bangles": 3, "Bags": 1, "Crown": 2},
             3: {"LongDress": 0, "Hair": 0, "Earrings": 0, "Necklace": 0, "Bangles": 3, "Bags": 1, "Glasses": 5},
             4: {"LongDress": 3, "Hair": 0, "Earrings": 1, "Necklace": 2, "Bags": 0, "Dupatta": 0, "Glasses": 0},
             5: {"Tops": 3, "Jeans": 0, "Hair": 5, "Earrings": 0, "Necklace": 0, "Bangles": 0, "Bags": 0, "Crown": 0,
                 "Glasses": 0}}
SHOE_ICON = {"heel": "heel", "block": "heel", "wedge": "heel", "platform": "heel", "sneaker": "sneaker",
             "jutti": "jutti"}


def icon_item(num, cat):
    """The builder of the item a mode's tab for a category shows, or None for the shared icon."""
    if cat == "Shoes":
        kind, c = acc.SHOE_LOOKS[num][0]
        return lambda: ui.shoe_profile(c if c != "#FFFFFF" else "#E0E0E0", SHOE_ICON.get(kind, "flat"))
    pick = ICON_PICK[num].get(cat)
    if pick is None:   # the face pieces come from one pool: their tabs share one icon
        return None
    builds = dict((i, b) for i, (_, b) in enumerate(mode_items("", num, cat)))
    return builds[pick]


def write(assets, backdrops, avatars, icons):
    written = {}
    names = {}
    for mode in MODES:
        ctype, tag, num, cats = mode.name, mode.tag, mode.num, mode.cats
        cats_json = {}
        for ci, cat in enumerate(cats):
            items = mode_items(tag, num, cat)
            seen = {}
            for name, build in items:
                if name not in written:
                    path = os.path.join(assets, "art", "wardrobe", name)
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    text = finished(cat, build).item()
                    with open(path, "w") as f:
                        f.write(text)
                    written[name] = text
                    if is_new(cat, name):
                        taken = {v for k, v in names.items() if k.startswith("item.%s/" % folder_of(name))}
                        names["item." + name[:-4]] = item_names.name_for(cat, num, text, getattr(build, "word", None),
                                                                         taken, getattr(build, "given", None))
            for name, _ in items:   # every item of a category is a piece of its own
                assert written[name] not in seen, "%s %s looks the same as %s" % (ctype, name, seen.get(written[name]))
                seen[written[name]] = name
            cats_json[cat] = lock_entries([n for n, _ in items], num * 31 + ci)
        order = LAYERS_MODEST if num == 4 else LAYERS
        manifest = {
            "mode": ctype,
            "frame": [900, 1800],
            "base": "art/model/base.svg",
            "layers": [c for c in order if c in cats],
            "backdrops": backdrops[tag],
            "avatars": avatars,
            "icons": icons[ctype],
            "categories": cats_json,
        }
        assert sorted(manifest["layers"]) == sorted(cats), ctype
        os.makedirs(os.path.join(assets, "wardrobe"), exist_ok=True)
        with open(os.path.join(assets, "wardrobe", ctype + ".json"), "w") as f:
            json.dump(manifest, f, indent=2)
            f.write("\n")
    put_names(os.path.join(assets, "strings", "en.json"), names)
    return len(written)


def put_names(table_path, names):
    """Writes the grown wardrobe's item names into the string table, among its other
    item keys (kept sorted); every other key stays where it is."""
    with open(table_path) as f:
        table = json.load(f)
    keys = list(table)
    first = next((i for i, k in enumerate(keys) if k.startswith("item.")), len(keys))
    items = {k: v for k, v in table.items() if k.startswith("item.")}
    items.update(names)
    out = {k: table[k] for k in keys[:first] if not k.startswith("item.")}
    out.update(sorted(items.items()))
    out.update({k: table[k] for k in keys[first:] if not k.startswith("item.")})
    with open(table_path, "w") as f:
        json.dump(out, f, indent=2, ensure_ascii=False)
        f.write("\n")
