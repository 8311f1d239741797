#!/usr/bin/python3
"""Draw the web page's home-screen icons from the game's own dog picture.

    /usr/bin/python3 assets/tools/make_web_icons.py

Writes to src/app/web/page/:
- icon-192.png and icon-512.png ("any"): the dog on a meadow-green square that
  fills the whole picture, so no launcher shows transparent corners;
- icon-maskable-512.png ("maskable"): the same square with the dog and its
  shadow inside the central circle of 40 % of the size that every launcher's
  mask keeps, and the green running to the edges.
"""

import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DOG = os.path.join(ROOT, "assets", "Textures", "Animal", "Dog.png")
OUT = os.path.join(ROOT, "src", "app", "web", "page")
GREEN = (124, 196, 106, 255)
SHADOW = (98, 170, 84, 255)


def icon(size, scale):
    """The dog and its shadow at `scale` of the full size, centred on green."""
    ss = 4
    big = size * ss
    out = Image.new("RGBA", (big, big), GREEN)
    draw = ImageDraw.Draw(out)

    def at(x, y):
        return (big / 2 + (x - 0.5) * big * scale, big / 2 + (y - 0.5) * big * scale)

    draw.ellipse((*at(0.12, 0.62), *at(0.88, 0.86)), fill=SHADOW)
    side = int(big * 0.66 * scale)
    dog = Image.open(DOG).convert("RGBA").resize((side, side), Image.LANCZOS)
    x, y = at(0.17, 0.14)
    out.alpha_composite(dog, (int(x), int(y)))
    return out.resize((size, size), Image.LANCZOS)


for size in (192, 512):
    icon(size, 1.0).save(os.path.join(OUT, "icon-%d.png" % size), optimize=True)
    print("wrote icon-%d.png" % size)
# The shadow's far ends lie 0.38 from the centre at full scale: at 0.78 they keep inside 0.30,
# the dog's ears inside 0.27, well within the safe circle of radius 0.40.
icon(512, 0.78).save(os.path.join(OUT, "icon-maskable-512.png"), optimize=True)
print("wrote icon-maskable-512.png")
