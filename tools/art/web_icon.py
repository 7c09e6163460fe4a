#!/usr/bin/env python3
"""Writes the home-screen icon that launchers mask (tools/web/icon-maskable.svg): full-bleed in the
game's pink, with the logo's mark (the dress and sparkles on their cream disc, read from
assets/art/frontend/logo.svg) inside the safe zone, the centre circle of 40 % radius that every
mask keeps. Run from anywhere: python3 tools/art/web_icon.py
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LOGO = os.path.join(ROOT, "assets", "art", "frontend", "logo.svg")
OUT = os.path.join(ROOT, "tools", "web", "icon-maskable.svg")

SIZE = 512
SAFE = 0.40 * SIZE   # the safe zone's radius
DISC = 0.92 * SAFE   # the cream disc, a little inside it
LOGO_DISC = (300, 292, 236)  # the logo's cream disc: centre and radius


def main():
    logo = open(LOGO, encoding="utf-8").read()
    defs = re.search(r"<defs>.*?</defs>", logo, re.S).group(0)
    # The mark: everything drawn after the cream disc (the dress, its trim, the sparkles).
    after = logo.split('fill="#FFF5FA"/>', 1)[1]
    mark = "\n".join(re.findall(r"<path [^>]*/>", after))
    cx, cy, r = LOGO_DISC
    k = DISC / r
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {SIZE} {SIZE}" width="{SIZE}" height="{SIZE}">
{defs}
<defs><linearGradient id="bleed" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#C2185B"/><stop offset="100%" stop-color="#7B2A5A"/></linearGradient></defs>
<rect width="{SIZE}" height="{SIZE}" fill="url(#bleed)"/>
<circle cx="{SIZE / 2:g}" cy="{SIZE / 2:g}" r="{DISC + 10:g}" fill="url(#ring)"/>
<circle cx="{SIZE / 2:g}" cy="{SIZE / 2:g}" r="{DISC:g}" fill="#FFF5FA"/>
<g transform="translate({SIZE / 2:g} {SIZE / 2:g}) scale({k:.4f}) translate({-cx} {-cy})">
{mark}
</g>
</svg>
"""
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
