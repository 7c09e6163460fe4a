#!/usr/bin/env python3
"""Writes all contest art under assets/art/ and the wardrobe manifests under
assets/wardrobe/. Run from anywhere: python3 tools/art/generate.py [assets-dir]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import accessories as acc  # noqa: E402
import dresses  # noqa: E402
import expression  # noqa: E402
import face  # noqa: E402
import figure  # noqa: E402
import hair  # noqa: E402
import photo_card  # noqa: E402
import scenes  # noqa: E402
import svgkit  # noqa: E402
import ui  # noqa: E402
import wardrobe  # noqa: E402

ICON_ITEMS = {
    "LongDress": lambda: dresses.wedding(0), "Tops": lambda: dresses.tops(3), "Jeans": lambda: dresses.jeans(0),
    "Hair": lambda: hair.hair(2, 1), "Eyes": lambda: face.eyes(3), "Lips": lambda: face.lips(0),
    "Earrings": lambda: face.earrings(1, 0), "Necklace": lambda: acc.necklace(1, 1), "Flowers": lambda: hair.flowers(3),
    "MathPatti": lambda: hair.mathapatti(1, 0), "Bangles": lambda: acc.bangles(1, 1), "Shoes": ui.shoe_profile,
    "Bags": lambda: acc.bags(1, 0), "MangalSutar": lambda: acc.mangal_sutar(0), "NoseRing": lambda: face.nose_ring(0),
    "Bindi": lambda: face.bindi(2), "Dupatta": lambda: acc.dupatta(1, 0), "Crown": lambda: hair.crown(2, 2),
    "Glasses": lambda: face.glasses(1),
}


def icon(cat, build):
    """A category's tab icon: paired pieces shown from one side only."""
    svgkit.ONE_SIDE[0] = cat in ("Earrings", "Bangles", "Shoes")
    text = ui.category_icon(build())
    svgkit.ONE_SIDE[0] = False
    return text


def put(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    assets = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets"))
    art = os.path.join(assets, "art")
    count = 0

    base = figure.base()
    put(art, "model/base.svg", base.item(full=True))
    # The head and shoulders again on their own, rasterised finer for the face close-up.
    # Without the brows: on stage they are a layer of their own that lifts with a pose.
    x0, y0 = figure.HEAD_CROP[:2]
    put(art, "model/head.svg", figure.base(brows=False).crop(x0, y0, figure.HEAD_CROP[2], figure.HEAD_CROP[3]))
    put(art, "model/brows.svg", expression.brows().item())
    put(art, "model/lids.svg", expression.lids().item())
    count += 4

    backdrops = {}
    for tag in [mode.tag for mode in wardrobe.MODES]:
        backdrops[tag] = []
        for n in (1, 2, 3):
            rel = "backdrops/%s_%d.svg" % (tag, n)
            put(art, rel, scenes.backdrop(tag, n))
            backdrops[tag].append("art/" + rel)
            count += 1

    avatars = []
    for i in range(len(scenes.AVATARS)):
        rel = "avatars/avatar_%d.svg" % (i + 1)
        put(art, rel, scenes.avatar(i))
        avatars.append("art/" + rel)
        count += 1

    shared_icons = {}
    for cat, build in ICON_ITEMS.items():
        shared_icons[cat] = icon(cat, build)
        put(art, "icons/%s.svg" % cat, shared_icons[cat])
        count += 1
    # Each mode's tabs show what that mode wears: the Dress tab of the saree mode a saree.
    icons = {}
    for mode in wardrobe.MODES:
        icons[mode.name] = {}
        for cat in mode.cats:
            build = wardrobe.icon_item(mode.num, cat)
            text = icon(cat, build) if build else shared_icons[cat]
            if text == shared_icons[cat]:   # the same picture: one file serves
                icons[mode.name][cat] = "art/icons/%s.svg" % cat
                continue
            rel = "icons/%s/%s.svg" % (mode.tag, cat)
            put(art, rel, text)
            icons[mode.name][cat] = "art/" + rel
            count += 1

    ui_files = {
        "ui/star_filled.svg": ui.star(True), "ui/star_empty.svg": ui.star(False), "ui/trophy.svg": ui.trophy(),
        "ui/coin.svg": ui.coin(), "ui/coin_stack.svg": ui.coin_stack(), "ui/judges_panel.svg": ui.judges(),
        "ui/spotlight.svg": ui.spotlight(), "ui/lock_badge.svg": ui.lock_badge(), "ui/video_badge.svg": ui.video_badge(),
        "ui/reward_badge.svg": ui.reward_badge(), "ui/panel.svg": ui.panel(), "ui/loading_bar_frame.svg": ui.bar(False),
        "ui/loading_bar_fill.svg": ui.bar(True), "ui/vs_emblem.svg": ui.vs(), "ui/avatar_frame.svg": ui.face_frame(),
        "ui/thumb_button.svg": ui.thumb_bg(), "ui/camera.svg": ui.glyph("camera"), "ui/share.svg": ui.glyph("share"),
        "ui/save.svg": ui.glyph("save"), "ui/arrow_back.svg": ui.glyph("back"), "ui/arrow_next.svg": ui.glyph("next"),
        "ui/close.svg": ui.glyph("close"), "ui/gift.svg": ui.gift(), "ui/undo.svg": ui.glyph("undo"),
        "ui/surprise.svg": ui.glyph("surprise"),
        "ui/score_card.svg": ui.score_card(), "ui/react_applause.svg": ui.reaction("applause"),
        "ui/react_nod.svg": ui.reaction("nod"), "ui/react_frown.svg": ui.reaction("frown"),
        "ui/flash.svg": ui.flash(), "ui/burst.svg": ui.burst(), "ui/glint.svg": ui.glint(),
        "ui/selected_category.svg": ui.selected_frame(False), "ui/selected_item.svg": ui.selected_frame(True),
        "ui/photo_card_backdrop.svg": photo_card.backdrop(), "ui/photo_card_frame.svg": photo_card.frame(),
        "particles/sparkle.svg": ui.sparkle(), "particles/confetti.svg": ui.confetti(),
    }
    for name, c in (("pink", "#FF5C8A"), ("gold", "#F2B01E"), ("green", "#2FBF71"), ("grey", "#9AA0AA")):
        ui_files["ui/button_%s.svg" % name] = ui.pill(c)
    cards = {
        1: (dresses.wedding(0), hair.hair(1, 1), [acc.necklace(1, 1)]),
        2: (dresses.saree(0), hair.hair(2, 1), []),
        3: (dresses.street(0), hair.hair(3, 0), [face.glasses(5)]),
        4: (dresses.modest(3), hair.hair(4, 0), []),
        5: (dresses.tops(3), hair.hair(5, 5), [dresses.jeans(1)]),
    }
    for num, (dress, hair_item, extra) in cards.items():
        if num == 5:
            extra, dress = [dress], extra[0]
        card = wardrobe.MODES[num - 1].card
        assert card.startswith("art/"), card
        ui_files[card[len("art/"):]] = ui.mode_card(num, dress, hair_item, extra)
    for rel, text in ui_files.items():
        put(art, rel, text)
        count += 1

    count += wardrobe.write(assets, backdrops, avatars, icons)
    print("wrote %d svg files and %d manifests under %s" % (count, len(wardrobe.MODES), assets))


if __name__ == "__main__":
    main()
