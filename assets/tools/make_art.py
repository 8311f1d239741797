#!/usr/bin/python3
"""Regenerate every texture of Memory Parade.

Run with Debian's Python (it needs python3-pil and fonts-noto-color-emoji):

    /usr/bin/python3 assets/tools/make_art.py

Everything is drawn here with Pillow shapes, except a few pictures taken
from the Noto Color Emoji font (animal faces, bone, carrot, fire, flag).
Output is deterministic: the only randomness (the meadow) uses a fixed seed.
"""

import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
TEX = os.path.join(ASSETS, "Textures")
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # the only size the bitmap colour font offers

SS = 4  # supersampling factor for drawn shapes
LANCZOS = Image.LANCZOS
BICUBIC = Image.BICUBIC

written = []


# ---------------------------------------------------------------- helpers

def save(img, rel):
    path = os.path.join(TEX, rel + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)
    written.append(path)


def rgba(c, a=255):
    """'#rrggbb' or (r, g, b) -> (r, g, b, a)."""
    if isinstance(c, str):
        c = c.lstrip("#")
        c = tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))
    if len(c) == 4:
        return tuple(c)
    return (c[0], c[1], c[2], a)


def mix(c1, c2, t):
    c1, c2 = rgba(c1), rgba(c2)
    return tuple(int(round(c1[i] + (c2[i] - c1[i]) * t)) for i in range(4))


def new(w, h, color=(0, 0, 0, 0)):
    return Image.new("RGBA", (w, h), color)


def down(img, w, h):
    return img.resize((w, h), LANCZOS)


def gradient(w, h, stops, vertical=True):
    """Linear gradient through colour stops [(t, colour), ...]."""
    img = new(w, h)
    d = ImageDraw.Draw(img)
    n = h if vertical else w
    stops = [(t, rgba(c)) for t, c in stops]
    for i in range(n):
        t = i / max(1, n - 1)
        for k in range(len(stops) - 1):
            t0, c0 = stops[k]
            t1, c1 = stops[k + 1]
            if t <= t1 or k == len(stops) - 2:
                u = 0 if t1 == t0 else min(1, max(0, (t - t0) / (t1 - t0)))
                col = mix(c0, c1, u)
                break
        if vertical:
            d.line([(0, i), (w - 1, i)], fill=col)
        else:
            d.line([(i, 0), (i, h - 1)], fill=col)
    return img


def radial(w, h, inner, outer, cx=None, cy=None, r=None):
    """Radial gradient from inner colour at the centre to outer at radius r."""
    cx = w / 2 if cx is None else cx
    cy = h / 2 if cy is None else cy
    r = min(w, h) / 2 if r is None else r
    img = new(w, h, rgba(outer))
    d = ImageDraw.Draw(img)
    steps = 64
    for i in range(steps, 0, -1):
        rr = r * i / steps
        col = mix(inner, outer, i / steps)
        d.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], fill=col)
    return img


def fill_mask(fill, mask):
    """Use mask (L) as alpha for fill (an RGBA image or a colour)."""
    if not isinstance(fill, Image.Image):
        fill = new(mask.width, mask.height, rgba(fill))
    out = fill.copy()
    a = ImageChops.multiply(out.getchannel("A"), mask)
    out.putalpha(a)
    return out


def shape_mask(w, h, draw_fn):
    """Draw a shape at SS times the size in white on black, return L mask."""
    m = Image.new("L", (w * SS, h * SS), 0)
    draw_fn(ImageDraw.Draw(m), SS)
    return m.resize((w, h), LANCZOS)


def rrect_mask(w, h, box, radius):
    x0, y0, x1, y1 = box

    def fn(d, s):
        d.rounded_rectangle([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1],
                            radius=radius * s, fill=255)
    return shape_mask(w, h, fn)


def ellipse_mask(w, h, box):
    x0, y0, x1, y1 = box

    def fn(d, s):
        d.ellipse([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], fill=255)
    return shape_mask(w, h, fn)


def drop_shadow(mask, dx=0, dy=4, blur=4, alpha=0.35, color=(40, 30, 20)):
    """A blurred, offset shadow layer made from a mask."""
    w, h = mask.size
    m = Image.new("L", (w, h), 0)
    m.paste(mask, (dx, dy))
    m = m.filter(ImageFilter.GaussianBlur(blur))
    m = m.point(lambda v: int(v * alpha))
    return fill_mask(rgba(color), m)


def dilate(alpha, radius):
    """Round dilation of an alpha channel by radius pixels."""
    out = alpha.copy()
    for rr in (radius, radius * 0.66, radius * 0.33):
        n = max(8, int(rr * 6))
        for i in range(n):
            a = 2 * math.pi * i / n
            dx, dy = int(round(rr * math.cos(a))), int(round(rr * math.sin(a)))
            out = ImageChops.lighter(out, ImageChops.offset(alpha, dx, dy))
    return out


def sticker(img, border=5, color="#ffffff"):
    """Give a picture a soft-edged outline so it pops off the meadow."""
    pad = border + 2
    w, h = img.size
    base = new(w + 2 * pad, h + 2 * pad)
    base.paste(img, (pad, pad))
    a = base.getchannel("A").point(lambda v: 255 if v > 40 else 0)
    ring = dilate(a, border).filter(ImageFilter.GaussianBlur(0.8))
    out = fill_mask(rgba(color), ring)
    out.alpha_composite(base)
    return out


def emoji(ch):
    """Render one emoji from the colour font, cropped to its ink."""
    font = ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE)
    im = new(180, 180)
    ImageDraw.Draw(im).text((20, 20), ch, font=font, embedded_color=True)
    im = im.crop(im.getbbox())
    # the glyph bitmap arrives premultiplied: restore straight alpha on soft edges
    px = [(r, g, b, a) if a in (0, 255) else
          (min(255, r * 255 // a), min(255, g * 255 // a), min(255, b * 255 // a), a)
          for r, g, b, a in im.getdata()]
    im.putdata(px)
    return im


def fit(img, w, h):
    """Scale keeping aspect ratio to fit inside w x h."""
    k = min(w / img.width, h / img.height)
    return img.resize((max(1, round(img.width * k)),
                       max(1, round(img.height * k))), LANCZOS)


def paste_center(canvas, img, cx, cy):
    canvas.alpha_composite(img, (int(round(cx - img.width / 2)),
                                 int(round(cy - img.height / 2))))


def white_icon(w, h, draw_fn, shadow=True):
    """White glyph from a drawing function, with a soft dark shadow."""
    mask = shape_mask(w, h, draw_fn)
    out = new(w, h)
    if shadow:
        out.alpha_composite(drop_shadow(mask, 0, max(2, h // 40), max(1.5, h / 60),
                                        0.45, (20, 30, 60)))
    out.alpha_composite(fill_mask("#ffffff", mask))
    return out


# ---------------------------------------------------------------- animals

ANIMALS = {"Dog": "\U0001F436", "Panda": "\U0001F43C", "Rabbit": "\U0001F430"}
ANIMAL_CANVAS = 256
BODY_BOX = 196
BODY_BOTTOM = 228
# (lift in px, tilt in degrees) for the four walk frames
# Frames 0..2 of the walk; the game shows them 0, 1, 2, 1, so the lifted one is drawn once.
WALK = [(0, -5), (9, 0), (0, 5)]


def animal_frame(body, lift, tilt):
    S = ANIMAL_CANVAS
    out = new(S, S)
    # ground shadow stays put while the body bobs; it shrinks as it lifts
    k = 1 - lift / 60
    sw, sh = 150 * k, 22 * k
    sm = shape_mask(S, S, lambda d, s: d.ellipse(
        [(S / 2 - sw / 2) * s, (BODY_BOTTOM - sh / 2 + 2) * s,
         (S / 2 + sw / 2) * s, (BODY_BOTTOM + sh / 2 + 2) * s], fill=255))
    sm = sm.filter(ImageFilter.GaussianBlur(3)).point(lambda v: int(v * 0.28))
    out.alpha_composite(fill_mask((30, 60, 20), sm))

    layer = new(S, S)
    x = (S - body.width) // 2
    y = BODY_BOTTOM - body.height - lift
    layer.alpha_composite(body, (x, y))
    if tilt:
        layer = layer.rotate(tilt, resample=BICUBIC,
                             center=(S / 2, BODY_BOTTOM - lift))
    out.alpha_composite(layer)
    return out


def make_animals():
    for name, ch in ANIMALS.items():
        face = fit(emoji(ch), BODY_BOX - 12, BODY_BOX - 12)
        body = sticker(face, 5)
        save(animal_frame(body, 0, 0), "Animal/" + name)
        for i, (lift, tilt) in enumerate(WALK):
            save(animal_frame(body, lift, tilt), "Animal/%s_Walk_%d" % (name, i))


# ---------------------------------------------------------------- foods

def leaf_points(base, angle_deg, length, width, n=24):
    """Pointed leaf polygon starting at base, pointing along angle."""
    a = math.radians(angle_deg)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    top, bot = [], []
    for i in range(n + 1):
        t = i / n
        half = width / 2 * math.sin(math.pi * t) ** 0.8 * (1 - 0.35 * t)
        px, py = base[0] + ux * length * t, base[1] + uy * length * t
        top.append((px + nx * half, py + ny * half))
        bot.append((px - nx * half, py - ny * half))
    return top + bot[::-1]


def bamboo_stalk(w, h, segments):
    """One upright green stalk with nodes, w x h (already supersampled)."""
    img = new(w, h)
    seg_h = h / segments
    node_h = max(4, w * 0.16)
    body = gradient(w, h, [(0, "#9be36a"), (0.3, "#6cc94a"),
                           (0.75, "#3f9d36"), (1, "#2f7d2b")], vertical=False)
    for i in range(segments):
        y0 = i * seg_h + node_h * 0.35
        y1 = (i + 1) * seg_h - node_h * 0.35
        m = Image.new("L", (w, h), 0)
        ImageDraw.Draw(m).rounded_rectangle([w * 0.06, y0, w * 0.94, y1],
                                            radius=w * 0.22, fill=255)
        img.alpha_composite(fill_mask(body, m))
        # a thin light streak down the stalk
        d = ImageDraw.Draw(img)
        d.rounded_rectangle([w * 0.2, y0 + seg_h * 0.12, w * 0.3, y1 - seg_h * 0.12],
                            radius=w * 0.05, fill=(210, 250, 170, 150))
    d = ImageDraw.Draw(img)
    for i in range(1, segments):
        yc = i * seg_h
        d.rounded_rectangle([0, yc - node_h / 2, w - 1, yc + node_h / 2],
                            radius=node_h / 2, fill=rgba("#2e7a2a"))
        d.line([(w * 0.1, yc - node_h * 0.15), (w * 0.9, yc - node_h * 0.15)],
               fill=rgba("#8fd866"), width=max(1, int(node_h * 0.22)))
    return img


def make_bamboo(size=160):
    """Two segmented stalks with a few leaves, leaning like the bone and carrot."""
    W, H = size * SS, int(size * SS * 1.3)
    up = new(W, H)
    stalks = [  # (centre x, top y, bottom y, width, segments) as fractions
        (0.36, 0.03, 0.98, 0.25, 4),
        (0.64, 0.15, 0.94, 0.22, 3),
    ]
    for cx, y0, y1, sw, n in stalks:
        w, h = int(W * sw), int(H * (y1 - y0))
        up.alpha_composite(bamboo_stalk(w, h, n), (int(W * cx - w / 2), int(H * y0)))
    d = ImageDraw.Draw(up)
    leaves = [  # (base x, base y, angle, length, width, colour)
        (0.30, 0.27, 210, 0.36, 0.16, "#3f9f41"),
        (0.30, 0.29, 160, 0.30, 0.13, "#56ba4c"),
        (0.72, 0.41, -25, 0.34, 0.15, "#4aad46"),
        (0.72, 0.43, 20, 0.27, 0.12, "#5cc052"),
    ]
    for bx, by, ang, ln, lw, col in leaves:
        base = (W * bx, H * by)
        d.polygon(leaf_points(base, ang, W * ln, W * lw), fill=rgba(col))
        a = math.radians(ang)
        d.line([base, (base[0] + math.cos(a) * W * ln * 0.8,
                       base[1] + math.sin(a) * W * ln * 0.8)],
               fill=rgba("#a7e58a", 200), width=SS * 2)
    up = up.rotate(-38, resample=BICUBIC, expand=True)
    up = up.crop(up.getbbox())
    inner = fit(up, (size - 18), (size - 18))
    out = new(size, size)
    paste_center(out, sticker(inner, 4), size / 2, size / 2)
    return out


def make_foods():
    size = 160
    for name, ch in (("Dog", "\U0001F9B4"), ("Rabbit", "\U0001F955")):
        pic = sticker(fit(emoji(ch), size - 18, size - 18), 4)
        out = new(size, size)
        paste_center(out, pic, size / 2, size / 2)
        save(out, "Food/Food_" + name)
    save(make_bamboo(size), "Food/Food_Panda")


# ---------------------------------------------------------------- map

def catmull(points, steps=24):
    out = []
    pts = [points[0]] + points + [points[-1]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(steps):
            t = k / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t
                                    + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3)
                             for j in range(2)))
    out.append(points[-1])
    return out


def flower(d, x, y, r, petal, centre):
    for i in range(5):
        a = 2 * math.pi * i / 5 - math.pi / 2
        px, py = x + math.cos(a) * r * 0.9, y + math.sin(a) * r * 0.9
        d.ellipse([px - r * 0.75, py - r * 0.75, px + r * 0.75, py + r * 0.75],
                  fill=rgba(petal))
    d.ellipse([x - r * 0.55, y - r * 0.55, x + r * 0.55, y + r * 0.55], fill=rgba(centre))


def make_background(W=1080, H=1300):
    rnd = random.Random(20240611)
    img = gradient(W, H, [(0, "#b2e08c"), (0.5, "#a4d97f"), (1, "#94cf70")])

    # large soft patches of lighter and darker grass (blurred as masks so the
    # edges never pick up a dark fringe)
    tones = [("#c4ea9f", 130), ("#bce595", 120), ("#86c363", 100), ("#8cc868", 90)]
    masks = [Image.new("L", (W, H), 0) for _ in tones]
    for _ in range(22):
        x, y = rnd.uniform(-100, W + 100), rnd.uniform(-100, H + 100)
        rx, ry = rnd.uniform(90, 230), rnd.uniform(70, 180)
        k = rnd.randrange(len(tones))
        ImageDraw.Draw(masks[k]).ellipse([x - rx, y - ry, x + rx, y + ry], fill=tones[k][1])
    for (col, _), m in zip(tones, masks):
        img.alpha_composite(fill_mask(col, m.filter(ImageFilter.GaussianBlur(70))))

    # two gentle, lighter trodden paths
    outer, inner = Image.new("L", (W, H), 0), Image.new("L", (W, H), 0)
    for pts, width in (
        ([(-60, 250), (260, 330), (520, 230), (800, 360), (1140, 300)], 70),
        ([(180, 1360), (300, 1050), (560, 900), (820, 760), (980, 520), (1150, 470)], 60),
    ):
        line = catmull(pts)
        ImageDraw.Draw(outer).line(line, fill=150, width=width, joint="curve")
        ImageDraw.Draw(inner).line(line, fill=110, width=int(width * 0.55), joint="curve")
    img.alpha_composite(fill_mask("#d6efb4", outer.filter(ImageFilter.GaussianBlur(9))))
    img.alpha_composite(fill_mask("#e2f4c6", inner.filter(ImageFilter.GaussianBlur(9))))

    # small details drawn at 2x: grass tufts and a few flowers, kept sparse
    k = 2
    det = new(W * k, H * k)
    d = ImageDraw.Draw(det)
    for _ in range(70):
        x, y = rnd.uniform(20, W - 20) * k, rnd.uniform(20, H - 20) * k
        h = rnd.uniform(10, 17) * k
        col = rgba(rnd.choice(["#79b857", "#70ae4e", "#83c25f"]), 200)
        for ang in (-25, 0, 22):
            a = math.radians(ang - 90)
            d.line([(x, y), (x + math.cos(a) * h, y + math.sin(a) * h)],
                   fill=col, width=int(2.2 * k))
    palettes = [("#ffffff", "#ffd23f"), ("#ffd6e5", "#ffb13d"),
                ("#fff3a6", "#ff9c33"), ("#e6dcff", "#ffd23f")]
    for _ in range(26):
        x, y = rnd.uniform(30, W - 30) * k, rnd.uniform(30, H - 30) * k
        r = rnd.uniform(5, 8) * k
        petal, centre = rnd.choice(palettes)
        flower(d, x, y, r, petal, centre)
    img.alpha_composite(down(det, W, H))
    save(img.convert("RGB"), "Map/Background")


def ring_marker(size, ring, fill_alpha, inner_fn):
    S = size * SS
    c = S / 2
    big = new(S, S)
    d = ImageDraw.Draw(big)
    r_out = S * 0.44
    d.ellipse([c - r_out - 4 * SS, c - r_out - 4 * SS, c + r_out + 4 * SS, c + r_out + 4 * SS],
              fill=rgba("#ffffff"))
    d.ellipse([c - r_out, c - r_out, c + r_out, c + r_out], fill=rgba(ring))
    r_in = r_out - 12 * SS
    d.ellipse([c - r_in, c - r_in, c + r_in, c + r_in], fill=(0, 0, 0, 0))
    d.ellipse([c - r_in, c - r_in, c + r_in, c + r_in], fill=rgba("#ffffff", fill_alpha))
    inner_fn(big, d, S)
    img = down(big, size, size)
    out = new(size, size)
    out.alpha_composite(drop_shadow(img.getchannel("A"), 0, 3, 3, 0.3))
    out.alpha_composite(img)
    return out


def make_markers(size=140):
    def arrow(big, d, S):
        c = S / 2
        w = S * 0.11
        pts = [(c - w, S * 0.26), (c + w, S * 0.26), (c + w, S * 0.48),
               (c + w * 2.4, S * 0.48), (c, S * 0.74), (c - w * 2.4, S * 0.48),
               (c - w, S * 0.48)]
        d.polygon(pts, fill=rgba("#2f7fe6"))
    save(ring_marker(size, "#3b8ff0", 150, arrow), "Map/StartMarker")

    def flag(big, d, S):
        pic = fit(emoji("\U0001F6A9"), int(S * 0.5), int(S * 0.5))
        paste_center(big, pic, S * 0.52, S * 0.5)
    save(ring_marker(size, "#f2552c", 150, flag), "Map/EndMarker")

    # food spot: a cream plate inside a dashed yellow circle
    S = size * SS
    c = S / 2
    big = new(S, S)
    d = ImageDraw.Draw(big)
    r = S * 0.43
    d.ellipse([c - r, c - r, c + r, c + r], fill=rgba("#ffe27a", 90))
    n = 16
    for i in range(n):
        a0 = 360 * i / n
        d.arc([c - r, c - r, c + r, c + r], a0, a0 + 360 / n * 0.6,
              fill=rgba("#ffb400"), width=9 * SS)
    rp = S * 0.30
    d.ellipse([c - rp, c - rp * 0.82, c + rp, c + rp * 0.82], fill=rgba("#e9dcc0"))
    d.ellipse([c - rp * 0.95, c - rp * 0.82 - SS * 3, c + rp * 0.95, c + rp * 0.78 - SS * 3],
              fill=rgba("#fffaf0"))
    d.ellipse([c - rp * 0.62, c - rp * 0.52, c + rp * 0.62, c + rp * 0.46],
              outline=rgba("#efe2c4"), width=3 * SS)
    img = down(big, size, size)
    out = new(size, size)
    out.alpha_composite(drop_shadow(img.getchannel("A"), 0, 3, 3, 0.22))
    out.alpha_composite(img)
    save(out, "Map/FoodMarker")


# ---------------------------------------------------------------- sky

def make_sun(size=300):
    """The sun in two layers, rays and face, and both together. The menu turns
    the rays and keeps the face upright; twelve rays, alternately long and
    short, look the same after any half turn."""
    S = size * SS
    c = S / 2
    rays_big = new(S, S)
    # glow
    glow = radial(S, S, (255, 236, 140, 150), (255, 236, 140, 0), r=S * 0.5)
    rays_big.alpha_composite(glow)
    d = ImageDraw.Draw(rays_big)
    rays = 12
    r_body = S * 0.28
    for i in range(rays):
        a = 2 * math.pi * i / rays
        long_ray = i % 2 == 0
        r1 = S * (0.46 if long_ray else 0.41)
        spread = 0.16
        pts = [(c + math.cos(a - spread) * r_body * 1.02, c + math.sin(a - spread) * r_body * 1.02),
               (c + math.cos(a) * r1, c + math.sin(a) * r1),
               (c + math.cos(a + spread) * r_body * 1.02, c + math.sin(a + spread) * r_body * 1.02)]
        d.polygon(pts, fill=rgba("#ffb627"))
    face_big = new(S, S)
    body = radial(S, S, "#fff27a", "#ffc21f", r=r_body)
    bm = Image.new("L", (S, S), 0)
    ImageDraw.Draw(bm).ellipse([c - r_body, c - r_body, c + r_body, c + r_body], fill=255)
    face_big.alpha_composite(fill_mask(body, bm))
    d = ImageDraw.Draw(face_big)
    # a friendly face
    ex, ey, er = S * 0.085, c - S * 0.03, S * 0.028
    for sx in (-1, 1):
        d.ellipse([c + sx * ex - er, ey - er * 1.3, c + sx * ex + er, ey + er * 1.3],
                  fill=rgba("#7a4a12"))
        d.ellipse([c + sx * S * 0.15 - S * 0.04, c + S * 0.04 - S * 0.022,
                   c + sx * S * 0.15 + S * 0.04, c + S * 0.04 + S * 0.022],
                  fill=rgba("#ff8a5c", 150))
    d.arc([c - S * 0.08, c - S * 0.02, c + S * 0.08, c + S * 0.11], 20, 160,
          fill=rgba("#7a4a12"), width=int(S * 0.018))
    save(down(rays_big, size, size), "UI/Sun_Rays")
    save(down(face_big, size, size), "UI/Sun_Face")
    both = rays_big.copy()
    both.alpha_composite(face_big)
    save(down(both, size, size), "UI/Sun")


def make_cloud(w=360, h=200):
    # puffs as (x of width, y of height, radius of height)
    puffs = [(0.31, 0.56, 0.30), (0.50, 0.47, 0.39), (0.69, 0.56, 0.32),
             (0.17, 0.68, 0.20), (0.84, 0.68, 0.20)]

    def shape(d, s):
        for px, py, pr in puffs:
            x, y, r = px * w * s, py * h * s, pr * h * s
            d.ellipse([x - r, y - r, x + r, y + r], fill=255)
        d.rounded_rectangle([0.14 * w * s, 0.56 * h * s, 0.86 * w * s, 0.88 * h * s],
                            radius=0.16 * h * s, fill=255)
    mask = shape_mask(w, h, shape)
    body = gradient(w, h, [(0, "#ffffff"), (0.55, "#ffffff"), (1, "#dcebf7")])
    out = new(w, h)
    out.alpha_composite(drop_shadow(mask, 0, 4, 6, 0.18, (60, 100, 140)))
    out.alpha_composite(fill_mask(body, mask))
    save(out, "UI/Cloud")


# ---------------------------------------------------------------- buttons

# Face top, face middle and edge: deep enough that the white labels read at 3:1
# or more on the whole face (bold labels of this size count as large text), and
# at 4:1 or more on the middle.
BUTTONS = {
    "Green": ("#3f9e35", "#2c8228", "#1e5e1c"),
    "Orange": ("#dc760a", "#c25a06", "#8e4208"),
    "Blue": ("#2f86dc", "#1f68c0", "#154a8a"),
    "Gray": ("#8a8a8a", "#6e6e6e", "#4e4e4e"),
}


def button(w, h, top, mid, edge, radius, depth=12):
    out = new(w, h)
    full = rrect_mask(w, h, (3, 4, w - 3, h - 1), radius)
    out.alpha_composite(drop_shadow(full, 0, 2, 2, 0.25))
    out.alpha_composite(fill_mask(edge, full))
    face_m = rrect_mask(w, h, (3, 3, w - 3, h - 1 - depth), radius)
    face = gradient(w, h, [(0, top), (0.55, mid), (1, mid)])
    out.alpha_composite(fill_mask(face, face_m))
    # glossy band near the top, inset so stretching the middle stays clean
    inset = max(radius * 0.6, 14)
    gm = rrect_mask(w, h, (inset, 10, w - inset, 10 + (h - depth) * 0.30), (h - depth) * 0.15)
    out.alpha_composite(fill_mask((255, 255, 255), gm.point(lambda v: int(v * 0.30))))
    return out


def round_button(size, top, mid, edge, depth=10):
    out = new(size, size)
    full = ellipse_mask(size, size, (4, 6, size - 4, size - 2))
    out.alpha_composite(drop_shadow(full, 0, 2, 2, 0.25))
    out.alpha_composite(fill_mask(edge, full))
    face_m = ellipse_mask(size, size, (4, 4, size - 4, size - 2 - depth))
    face = gradient(size, size, [(0, top), (0.6, mid), (1, mid)])
    out.alpha_composite(fill_mask(face, face_m))
    gm = ellipse_mask(size, size, (size * 0.22, size * 0.10, size * 0.78, size * 0.36))
    out.alpha_composite(fill_mask((255, 255, 255), gm.point(lambda v: int(v * 0.30))))
    return out


def make_buttons():
    for name, (top, mid, edge) in BUTTONS.items():
        save(button(360, 140, top, mid, edge, 44), "UI/Button_" + name)
    save(round_button(160, "#ffd36b", "#ffa62b", "#d06f12"), "UI/Button_Round")


def make_icons(size=128):
    def gear(d, s):
        S = size * s
        c = S / 2
        r1, r2, teeth = S * 0.31, S * 0.43, 8
        pts = []
        for i in range(teeth):
            a = 2 * math.pi * i / teeth
            for da, rr in ((-0.30, r1), (-0.17, r2), (0.17, r2), (0.30, r1)):
                pts.append((c + math.cos(a + da) * rr, c + math.sin(a + da) * rr))
        d.polygon(pts, fill=255)
        d.ellipse([c - r1, c - r1, c + r1, c + r1], fill=255)
        rh = S * 0.14
        d.ellipse([c - rh, c - rh, c + rh, c + rh], fill=0)
    save(white_icon(size, size, gear), "UI/Icon_Setting")

    def close(d, s):
        S = size * s
        w = S * 0.15
        a, b = S * 0.25, S * 0.75
        for p, q in (((a, a), (b, b)), ((a, b), (b, a))):
            d.line([p, q], fill=255, width=int(w))
            for x, y in (p, q):
                d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=255)
    save(white_icon(size, size, close), "UI/Icon_Close")

    def replay(d, s):
        S = size * s
        c = S / 2
        r, w = S * 0.30, S * 0.12
        d.arc([c - r - w / 2, c - r - w / 2, c + r + w / 2, c + r + w / 2],
              60, 305, fill=255, width=int(w))
        a0 = math.radians(60)
        x0, y0 = c + math.cos(a0) * r, c + math.sin(a0) * r
        d.ellipse([x0 - w / 2, y0 - w / 2, x0 + w / 2, y0 + w / 2], fill=255)
        a = math.radians(305)
        px, py = c + math.cos(a) * r, c + math.sin(a) * r
        tx, ty = -math.sin(a), math.cos(a)
        nx, ny = math.cos(a), math.sin(a)
        hw, hl = S * 0.15, S * 0.17
        d.polygon([(px + tx * hl, py + ty * hl),
                   (px + nx * hw - tx * hl * 0.15, py + ny * hw - ty * hl * 0.15),
                   (px - nx * hw - tx * hl * 0.15, py - ny * hw - ty * hl * 0.15)], fill=255)
    save(white_icon(size, size, replay), "UI/Icon_Replay")

    def video(d, s):
        S = size * s
        w = S * 0.08
        d.rounded_rectangle([S * 0.12, S * 0.22, S * 0.88, S * 0.78], radius=S * 0.12,
                            outline=255, width=int(w))
        c = S / 2
        d.polygon([(c - S * 0.10, c - S * 0.15), (c + S * 0.16, c), (c - S * 0.10, c + S * 0.15)],
                  fill=255)
    save(white_icon(size, size, video), "UI/Icon_Video")
    make_chart_icon(size)
    make_pause_icon(size)


def make_pause_icon(size=128):
    def pause(d, s):
        S = size * s
        w = S * 0.17
        for x in (S * 0.29, S * 0.71 - w):
            d.rounded_rectangle([x, S * 0.22, x + w, S * 0.78], radius=w * 0.35, fill=255)
    save(white_icon(size, size, pause), "UI/Icon_Pause")


def make_chart_icon(size=128):
    def chart(d, s):
        S = size * s
        w = S * 0.15
        for i, h in enumerate((0.30, 0.48, 0.66)):
            x = S * (0.20 + 0.22 * i)
            d.rounded_rectangle([x, S * (0.84 - h), x + w, S * 0.84], radius=w * 0.3, fill=255)
        d.rounded_rectangle([S * 0.12, S * 0.84, S * 0.88, S * 0.90], radius=S * 0.03, fill=255)
    save(white_icon(size, size, chart), "UI/Icon_Chart")


def make_marks(size=160):
    def mark(top, bottom, glyph_fn, name):
        S = size * SS
        big = new(S, S)
        d = ImageDraw.Draw(big)
        r = S * 0.44
        c = S / 2
        d.ellipse([c - r, c - r, c + r, c + r], fill=rgba("#ffffff"))
        ri = r - 8 * SS
        body = gradient(S, S, [(0, top), (1, bottom)])
        m = Image.new("L", (S, S), 0)
        ImageDraw.Draw(m).ellipse([c - ri, c - ri, c + ri, c + ri], fill=255)
        big.alpha_composite(fill_mask(body, m))
        glyph_fn(ImageDraw.Draw(big), S)
        img = down(big, size, size)
        out = new(size, size)
        out.alpha_composite(drop_shadow(img.getchannel("A"), 0, 4, 4, 0.3))
        out.alpha_composite(img)
        save(out, name)

    def check(d, S):
        w = S * 0.11
        pts = [(S * 0.29, S * 0.52), (S * 0.44, S * 0.67), (S * 0.72, S * 0.36)]
        d.line(pts, fill=rgba("#ffffff"), width=int(w), joint="curve")
        for x, y in (pts[0], pts[-1]):
            d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=rgba("#ffffff"))

    def cross(d, S):
        w = S * 0.11
        a, b = S * 0.33, S * 0.67
        for p, q in (((a, a), (b, b)), ((a, b), (b, a))):
            d.line([p, q], fill=rgba("#ffffff"), width=int(w))
            for x, y in (p, q):
                d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=rgba("#ffffff"))

    mark("#6fe05e", "#23a038", check, "UI/Right")
    mark("#ff7a6a", "#d8262a", cross, "UI/Wrong")


def make_badge(size=96):
    S = size * SS
    c = S / 2
    big = new(S, S)
    d = ImageDraw.Draw(big)
    r = S * 0.44
    d.ellipse([c - r, c - r, c + r, c + r], fill=rgba("#ffffff"))
    ri = r - 6 * SS
    body = gradient(S, S, [(0, "#ff6a5a"), (1, "#d92a23")])
    m = Image.new("L", (S, S), 0)
    ImageDraw.Draw(m).ellipse([c - ri, c - ri, c + ri, c + ri], fill=255)
    big.alpha_composite(fill_mask(body, m))
    img = down(big, size, size)
    out = new(size, size)
    out.alpha_composite(drop_shadow(img.getchannel("A"), 0, 2, 2, 0.3))
    out.alpha_composite(img)
    save(out, "UI/CountBadge")


# ---------------------------------------------------------------- bars, panels, controls

def make_bars(w=900, h=48):
    full = rrect_mask(w, h, (0, 0, w, h), h / 2)
    bg = fill_mask((30, 24, 40, 110), full)
    inner_shadow = rrect_mask(w, h, (0, 0, w, h * 0.45), h * 0.22)
    bg.alpha_composite(fill_mask((0, 0, 0), ImageChops.multiply(
        inner_shadow, full).point(lambda v: int(v * 0.18))))
    save(bg, "UI/ProgressBar_Bg")

    fill = gradient(w, h, [(0, "#ff7a1a"), (0.6, "#ffb02e"), (1, "#ffd84a")], vertical=False)
    shade = gradient(w, h, [(0, (255, 255, 255, 0)), (0.6, (255, 255, 255, 0)),
                            (1, (170, 70, 0, 90))])
    fill.alpha_composite(shade)
    m = rrect_mask(w, h, (3, 3, w - 3, h - 3), (h - 6) / 2)
    out = fill_mask(fill, m)
    gloss = rrect_mask(w, h, (h * 0.4, 7, w - h * 0.4, h * 0.42), h * 0.12)
    out.alpha_composite(fill_mask((255, 255, 255), gloss.point(lambda v: int(v * 0.40))))
    save(out, "UI/ProgressBar_Fill")

    fire = fit(emoji("\U0001F525"), 112, 112)
    out = new(120, 120)
    paste_center(out, fire, 60, 60)
    save(out, "UI/Fire")


def make_panel(w=160, h=160):
    # A nine-slice frame: each corner, shadow included, lies within the 40 px
    # borders the cards are cut with, and the middle stretches flat.
    box = (8, 5, w - 8, h - 14)
    m = rrect_mask(w, h, box, 30)
    out = new(w, h)
    out.alpha_composite(drop_shadow(m, 0, 5, 6, 0.30))
    out.alpha_composite(fill_mask("#f2d9a6", m))
    inner = rrect_mask(w, h, (box[0] + 5, box[1] + 5, box[2] - 5, box[3] - 5), 25)
    card = gradient(w, h, [(0, "#fffdf6"), (1, "#fff3d9")])
    out.alpha_composite(fill_mask(card, inner))
    save(out, "UI/Panel")


def make_toggles(w=140, h=80):
    for name, track, on in (("On", ("#7fe06a", "#3fbf45"), True),
                            ("Off", ("#d8d8d8", "#b5b5b5"), False)):
        out = new(w, h)
        tm = rrect_mask(w, h, (4, 8, w - 4, h - 8), (h - 16) / 2)
        out.alpha_composite(fill_mask(gradient(w, h, [(0, track[1]), (1, track[0])]), tm))
        # inner shadow along the top of the track
        ish = rrect_mask(w, h, (4, 8, w - 4, 20), 10)
        out.alpha_composite(fill_mask((0, 0, 0), ImageChops.multiply(ish, tm).point(
            lambda v: int(v * 0.12))))
        # The knob as tall as the track, with room for its shadow inside the picture.
        kr = h / 2 - 8
        kx = w - 8 - kr if on else 8 + kr
        km = ellipse_mask(w, h, (kx - kr, h / 2 - kr, kx + kr, h / 2 + kr))
        out.alpha_composite(drop_shadow(km, 0, 3, 3, 0.35))
        out.alpha_composite(fill_mask(gradient(w, h, [(0, "#ffffff"), (1, "#ececec")]), km))
        save(out, "UI/Toggle_" + name)


def make_slider(w=600, h=32):
    m = rrect_mask(w, h, (2, 4, w - 2, h - 4), (h - 8) / 2)
    bg = fill_mask(gradient(w, h, [(0, "#cdbb9a"), (1, "#e6d8bd")]), m)
    save(bg, "UI/Slider_Bg")
    fill = gradient(w, h, [(0, "#ffd24a"), (1, "#ff9a1f")])
    out = fill_mask(fill, m)
    gm = rrect_mask(w, h, (h / 2, 7, w - h / 2, h * 0.42), 4)
    out.alpha_composite(fill_mask((255, 255, 255), gm.point(lambda v: int(v * 0.35))))
    save(out, "UI/Slider_Fill")

    s = 64
    out = new(s, s)
    km = ellipse_mask(s, s, (6, 5, s - 6, s - 7))
    out.alpha_composite(drop_shadow(km, 0, 3, 3, 0.35))
    out.alpha_composite(fill_mask("#ff9a1f", km))
    im = ellipse_mask(s, s, (12, 11, s - 12, s - 13))
    out.alpha_composite(fill_mask(gradient(s, s, [(0, "#ffffff"), (1, "#f1e6d2")]), im))
    save(out, "UI/Slider_Handle")


def make_slot(size=180):
    S = size * SS
    big = new(S, S)
    d = ImageDraw.Draw(big)
    pad, r = 8 * SS, 30 * SS
    d.rounded_rectangle([pad, pad, S - pad, S - pad], radius=r, fill=(255, 255, 255, 95))
    # dashes along the rounded outline
    col = rgba("#9c7b4e", 220)
    wid = 6 * SS
    x0, y0, x1, y1 = pad + wid / 2, pad + wid / 2, S - pad - wid / 2, S - pad - wid / 2
    rr = r - wid / 2
    # sample points along the outline, then draw every other stretch
    pts = []
    for (cx, cy, a0) in ((x1 - rr, y0 + rr, -90), (x1 - rr, y1 - rr, 0),
                         (x0 + rr, y1 - rr, 90), (x0 + rr, y0 + rr, 180)):
        for k in range(0, 91, 3):
            a = math.radians(a0 + k)
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    pts.append(pts[0])
    dense = []
    for p, q in zip(pts, pts[1:]):
        seg = math.dist(p, q)
        n = max(1, int(seg / SS))
        for i in range(n):
            t = i / n
            dense.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    dash = 22 * SS
    run, on, cur = 0.0, True, [dense[0]]
    for p, q in zip(dense, dense[1:]):
        run += math.dist(p, q)
        if on:
            cur.append(q)
        if run >= dash * (1 if on else 0.7):
            if on and len(cur) > 1:
                d.line(cur, fill=col, width=wid, joint="curve")
                for x, y in (cur[0], cur[-1]):
                    d.ellipse([x - wid / 2, y - wid / 2, x + wid / 2, y + wid / 2], fill=col)
            on, run, cur = not on, 0.0, [q]
    save(down(big, size, size), "UI/Slot")


def make_star(size=160):
    S = size * SS
    c = S / 2

    def star_pts(ro, ri, cy):
        pts = []
        for i in range(10):
            a = -math.pi / 2 + math.pi * i / 5
            r = ro if i % 2 == 0 else ri
            pts.append((c + math.cos(a) * r, cy + math.sin(a) * r))
        return pts
    big = new(S, S)
    d = ImageDraw.Draw(big)
    cy = c + S * 0.03
    d.polygon(star_pts(S * 0.47, S * 0.22, cy), fill=rgba("#e08a00"))
    m = Image.new("L", (S, S), 0)
    ImageDraw.Draw(m).polygon(star_pts(S * 0.42, S * 0.195, cy), fill=255)
    big.alpha_composite(fill_mask(gradient(S, S, [(0, "#fff17a"), (0.6, "#ffc820"),
                                                   (1, "#ffab10")]), m))
    hm = Image.new("L", (S, S), 0)
    ImageDraw.Draw(hm).ellipse([c - S * 0.12, cy - S * 0.26, c + S * 0.05, cy - S * 0.06],
                               fill=110)
    big.alpha_composite(fill_mask((255, 255, 255), ImageChops.multiply(
        hm.filter(ImageFilter.GaussianBlur(6 * SS)), m)))
    img = down(big, size, size)
    out = new(size, size)
    out.alpha_composite(drop_shadow(img.getchannel("A"), 0, 3, 3, 0.3))
    out.alpha_composite(img)
    save(out, "UI/Star")


def make_nobody(size=200):
    """The picture of the "nobody" option: a grey paw print under a red
    no-entry ring with its slash."""
    S = size * SS
    c = S / 2
    big = new(S, S)
    d = ImageDraw.Draw(big)
    paw = rgba("#8a7a6a")
    # the pad and four toes
    d.ellipse([c - S * 0.16, c - S * 0.02, c + S * 0.16, c + S * 0.24], fill=paw)
    for (tx, ty, tr) in ((-0.19, -0.10, 0.065), (-0.07, -0.19, 0.07), (0.07, -0.19, 0.07), (0.19, -0.10, 0.065)):
        d.ellipse([c + S * (tx - tr), c + S * (ty - tr * 1.2), c + S * (tx + tr), c + S * (ty + tr * 1.2)], fill=paw)
    red = rgba("#e8453c")
    wid = S * 0.07
    r = S * 0.42
    d.ellipse([c - r, c - r, c + r, c + r], outline=red, width=int(wid))
    k = (r - wid / 2) / math.sqrt(2)
    d.line([(c - k, c - k), (c + k, c + k)], fill=red, width=int(wid))
    img = down(big, size, size)
    out = new(size, size)
    out.alpha_composite(drop_shadow(img.getchannel("A"), 0, 3, 3, 0.25))
    out.alpha_composite(img)
    save(out, "UI/Icon_Nobody")


def make_pill(w=240, h=120):
    """A white rounded bar that a picture's colour tints: the light pill behind
    the score digits (drawn 9-sliced, with 56-pixel borders)."""
    S = SS
    big = new(w * S, h * S)
    ImageDraw.Draw(big).rounded_rectangle([0, 0, w * S - 1, h * S - 1], radius=56 * S,
                                          fill=(255, 255, 255, 255))
    save(down(big, w, h), "UI/Pill")


def main():
    make_animals()
    make_foods()
    make_background()
    make_markers()
    make_sun()
    make_cloud()
    make_buttons()
    make_icons()
    make_marks()
    make_badge()
    make_bars()
    make_panel()
    make_toggles()
    make_slider()
    make_slot()
    make_star()
    make_nobody()
    make_pill()
    total = sum(os.path.getsize(p) for p in written)
    print("wrote %d textures, %.1f KB" % (len(written), total / 1024))


if __name__ == "__main__":
    main()
