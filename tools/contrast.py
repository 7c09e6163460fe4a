#!/usr/bin/env python3
"""Measures the contrast of the game's texts against what they stand on, with the
colours read from the UI palette (src/scenes/SceneKit.h), and prints each figure
beside the WCAG AA minimum: 4.5:1, or 3:1 for large text (here 48 canvas pixels
bold, about 19 CSS pixels on a phone) and for marks that show a state. Exits non-zero when one falls short."""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PALETTE = os.path.join(HERE, "..", "src", "scenes", "SceneKit.h")

WHITE, PANEL, PLAQUE, DARK = "ffffff", "ffffff", "fff0f6", "4a1942"

# (what, text colour, background, font size in canvas px, bold). Names are palette
# entries; "button" text is the label TextButton puts on that fill.
TEXTS = [
    ("button label on pink", "button:kPink", "kPink", 42, True),
    ("button label on gold (PLAY, Unlock)", "button:kGold", "kGold", 42, True),
    ("button label on green (Submit, Done, Accept)", "button:kGreen", "kGreen", 38, True),
    ("button label on purple (Scene, Restyle, Menu)", "button:kPurple", "kPurple", 38, True),
    ("button label on grey (Back, Decline, Cancel)", "button:kGrey", "kGrey", 38, True),
    ("rewarded price on pink slot", WHITE, "kPink", 30, True),
    ("grey caption on a white panel", "kGrey", PANEL, 40, False),
    ("ink text on a white panel", "kInk", PANEL, 38, False),
    ("purple blurb on a white card", "kPurple", PANEL, 30, False),
    ("round points on the score plaque", "kPink", PLAQUE, 64, True),
    ("winner line on the result panel", "kPink", PANEL, 60, True),
    ("coins won on the result panel", "kGoldText", PANEL, 76, True),
    ("gold coins on a dark slot", "kGold", DARK, 30, True),
    ("countdown on the dark wait panel", "kGold", DARK, 96, True),
    ("white caption on the score ribbon (pink)", WHITE, "kPink", 36, True),
    ("white caption on the score ribbon (purple)", WHITE, "kPurple", 36, True),
    ("category word under its button", "kInk", PLAQUE, 26, True),
]

# Marks that show a state rather than say something: WCAG AA asks 3:1 against
# what lies next to them (the ring in ui/selected_*.svg is kPink).
MARKS = [
    ("open category / worn item ring on the styling bar", "kPink", PLAQUE),
    ("open category / worn item ring on a white button", "kPink", WHITE),
]


def palette():
    text = open(PALETTE).read()
    return {name: value.lower() for name, value in
            re.findall(r"constexpr Color (k\w+) = Color::Rgb\(0x([0-9a-fA-F]{6})\)", text)}


def luminance(hex6):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(int(hex6[i:i + 2], 16)) for i in (0, 2, 4))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def button_label(fill):
    # As SceneKit::TextButton chooses: white unless ink reads better on the fill.
    return WHITE if ratio(WHITE, fill) >= ratio(DARK, fill) else DARK


def main():
    colours = palette()
    resolve = lambda c: colours.get(c, c)
    failures = 0
    print(f"{'text':48} {'fg':>7} {'bg':>7} {'ratio':>6} {'needs':>5}")
    for what, fg, bg, size, bold in TEXTS:
        back = resolve(bg)
        fore = button_label(back) if fg.startswith("button:") else resolve(fg)
        need = 3.0 if bold and size >= 48 else 4.5
        r = ratio(fore, back)
        ok = r >= need
        failures += not ok
        print(f"{what:48} #{fore} #{back} {r:6.2f} {need:5.1f} {'ok' if ok else 'FAILS'}")
    for what, fg, bg in MARKS:
        fore, back = resolve(fg), resolve(bg)
        r = ratio(fore, back)
        failures += r < 3.0
        print(f"{what:48} #{fore} #{back} {r:6.2f} {3.0:5.1f} {'ok' if r >= 3.0 else 'FAILS'}")
    print("all texts and marks reach WCAG AA" if not failures else f"{failures} texts or marks fall short of WCAG AA")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
