#!/usr/bin/python3
"""Draw the web page's home-screen icons from the game's own dog picture.

    /usr/bin/python3 assets/tools/make_web_icons.py

Writes src/app/web/page/icon-192.png and icon-512.png: the dog on a meadow-green
rounded square, with room around it for launchers that cut icons to a circle.
"""

import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DOG = os.path.join(ROOT, "assets", "Textures", "Animal", "Dog.png")
OUT = os.path.join(ROOT, "src", "app", "web", "page")

for size in (192, 512):
    ss = 4
    big = size * ss
    icon = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(icon)
    draw.rounded_rectangle((0, 0, big - 1, big - 1), radius=big // 5, fill=(124, 196, 106, 255))
    draw.ellipse((big * 0.12, big * 0.62, big * 0.88, big * 0.86), fill=(98, 170, 84, 255))
    dog = Image.open(DOG).convert("RGBA").resize((int(big * 0.66), int(big * 0.66)), Image.LANCZOS)
    icon.alpha_composite(dog, (int(big * 0.17), int(big * 0.14)))
    icon = icon.resize((size, size), Image.LANCZOS)
    icon.save(os.path.join(OUT, "icon-%d.png" % size), optimize=True)
    print("wrote icon-%d.png" % size)
