#!/usr/bin/env python3
"""Write the half-size copies of the large opaque pictures into assets/HalfSize/.

A desktop window at most half the reference canvas (the default 540x960 one)
draws these pictures (today only the meadow, Textures/Map/Background.png) at
half their authored size or less, from half-size textures. Shipping them at
that size spares the start a decode four times larger and the halving itself.

Each pixel is the rounded mean of its 2x2 block, exactly as the desktop
renderer halves a picture (src/platform/backend/sdl/HalfPicture.cpp); the test
`HalfSizeAssetsTest` compares every copy with the renderer's own halving and
fails until this has been run after the pictures changed. The web build never
reads assets/HalfSize/ (it sizes its pictures when it packs them).

Needs Debian's python3-pil; run it with /usr/bin/python3 from the repository root:

    /usr/bin/python3 assets/tools/make_half_size.py
"""

import os
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
# Pictures smaller than this on either side are drawn from their own file (HalfPicture::kMinSide).
MIN_SIDE = 512


def opaque(im):
    if im.mode == "RGB":
        return True
    return im.mode == "RGBA" and im.getchannel("A").getextrema()[0] == 255


def half(im):
    """The rounded mean of each 2x2 block, channel by channel, as RGB."""
    src = im.convert("RGB")
    w, h = src.width // 2, src.height // 2
    data = src.tobytes()
    row = src.width * 3
    out = bytearray(w * h * 3)
    for y in range(h):
        top = 2 * y * row
        bottom = top + row
        at = y * w * 3
        for x in range(w * 3):
            i = (x // 3) * 6 + x % 3
            out[at + x] = (data[top + i] + data[top + i + 3] + data[bottom + i] + data[bottom + i + 3] + 2) // 4
    return Image.frombytes("RGB", (w, h), bytes(out))


def main():
    textures = os.path.join(ASSETS, "Textures")
    written = 0
    for folder, _, files in sorted(os.walk(textures)):
        for name in sorted(files):
            if not name.endswith(".png"):
                continue
            source = os.path.join(folder, name)
            im = Image.open(source)
            if im.width < MIN_SIDE or im.height < MIN_SIDE or im.width % 2 or im.height % 2 or not opaque(im):
                continue
            rel = os.path.relpath(source, ASSETS)
            target = os.path.join(ASSETS, "HalfSize", rel)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            half(im).save(target, optimize=True)
            print(f"{rel} {im.width}x{im.height} -> HalfSize/{rel}")
            written += 1
    print(f"{written} half-size pictures written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
