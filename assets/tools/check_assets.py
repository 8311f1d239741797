#!/usr/bin/env python3
"""Check that every texture and sound the game loads is present and well formed.

Standard library only, so it runs anywhere:

    python3 assets/tools/check_assets.py

Each check is one line; the last line reads "N passed, N failed" and the exit
code is 1 when anything failed.
"""

import math
import os
import struct
import sys
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)

# resource path -> (width, height); every texture must carry an alpha channel
# except the opaque meadow.
TEXTURES = {
    "Textures/Animal/Dog": (256, 256),
    "Textures/Animal/Panda": (256, 256),
    "Textures/Animal/Rabbit": (256, 256),
    "Textures/Food/Food_Dog": (160, 160),
    "Textures/Food/Food_Panda": (160, 160),
    "Textures/Food/Food_Rabbit": (160, 160),
    "Textures/UI/CountBadge": (96, 96),
    "Textures/Map/Background": (1080, 1300),
    "Textures/Map/StartMarker": (140, 140),
    "Textures/Map/EndMarker": (140, 140),
    "Textures/Map/FoodMarker": (140, 140),
    "Textures/UI/Sun": (300, 300),
    "Textures/UI/Sun_Rays": (300, 300),
    "Textures/UI/Sun_Face": (300, 300),
    "Textures/UI/Icon_Nobody": (200, 200),
    "Textures/UI/Pill": (240, 120),
    "Textures/UI/Cloud": (360, 200),
    "Textures/UI/Button_Green": (360, 140),
    "Textures/UI/Button_Orange": (360, 140),
    "Textures/UI/Button_Blue": (360, 140),
    "Textures/UI/Button_Gray": (360, 140),
    "Textures/UI/Button_Round": (160, 160),
    "Textures/UI/Icon_Setting": (128, 128),
    "Textures/UI/Icon_Close": (128, 128),
    "Textures/UI/Icon_Replay": (128, 128),
    "Textures/UI/Icon_Video": (128, 128),
    "Textures/UI/Icon_Chart": (128, 128),
    "Textures/UI/Icon_Pause": (128, 128),
    "Textures/UI/Right": (160, 160),
    "Textures/UI/Wrong": (160, 160),
    "Textures/UI/ProgressBar_Bg": (900, 48),
    "Textures/UI/ProgressBar_Fill": (900, 48),
    "Textures/UI/Fire": (120, 120),
    "Textures/UI/Panel": (160, 160),
    "Textures/UI/Toggle_On": (140, 80),
    "Textures/UI/Toggle_Off": (140, 80),
    "Textures/UI/Slider_Bg": (600, 32),
    "Textures/UI/Slider_Fill": (600, 32),
    "Textures/UI/Slider_Handle": (64, 64),
    "Textures/UI/Slot": (180, 180),
    "Textures/UI/Star": (160, 160),
}
for _a in ("Dog", "Panda", "Rabbit"):
    for _i in range(3):
        TEXTURES["Textures/Animal/%s_Walk_%d" % (_a, _i)] = (256, 256)
OPAQUE = {"Textures/Map/Background"}

# name -> (min seconds, max seconds, must be a whole number of this many samples)
EFFECTS = {
    "Sorce": (0.4, 0.6, 22050),
    "Right": (0.3, 1.0, None),
    "Wrong": (0.3, 1.0, None),
    "Button": (0.04, 0.15, None),
    "Switch": (0.05, 0.3, None),
    "NewStartLevel": (0.9, 1.6, None),
    "Pickup": (0.05, 0.3, None),
    "Tick": (0.03, 0.15, None),
    "Fanfare": (1.2, 3.0, None),
}
# name -> (hertz, least share of the energy above it): sounds that must carry on
# a phone's small speaker, which plays little below a few hundred hertz.
ABOVE = {
    "Wrong": (300, 0.8),
}
PNG_BUDGET = 3 * 1024 * 1024

results = []


def check(name, ok, detail=""):
    results.append(ok)
    print("%s %s%s" % ("ok  " if ok else "FAIL", name, (" - " + detail) if detail else ""))


def png_info(path):
    """(width, height, colour type, has tRNS) read from the PNG chunks."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, info, trns = 8, None, False
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])[0]
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise ValueError("bad CRC in %s chunk" % kind.decode("latin-1"))
        if kind == b"IHDR":
            w, h, _depth, ctype = struct.unpack(">IIBB", body[:10])
            info = (w, h, ctype)
        elif kind == b"tRNS":
            trns = True
        elif kind == b"IEND":
            break
        pos += 12 + length
    if info is None:
        raise ValueError("no IHDR")
    return info + (trns,)


def check_textures():
    total = 0
    for res, (w, h) in sorted(TEXTURES.items()):
        path = os.path.join(ASSETS, res + ".png")
        if not os.path.isfile(path):
            check(res, False, "missing")
            continue
        total += os.path.getsize(path)
        try:
            pw, ph, ctype, trns = png_info(path)
        except (ValueError, struct.error) as e:
            check(res, False, str(e))
            continue
        alpha = ctype in (4, 6) or trns
        problems = []
        if (pw, ph) != (w, h):
            problems.append("size %dx%d, want %dx%d" % (pw, ph, w, h))
        if res not in OPAQUE and not alpha:
            problems.append("no alpha channel")
        check(res, not problems, "; ".join(problems))
    check("PNG total under 3 MB", total < PNG_BUDGET, "%.0f KB" % (total / 1024))


def share_above(samples, rate, hertz):
    """The share of the signal's energy left after a second-order Butterworth
    high-pass at `hertz`."""
    w = 2 * math.pi * hertz / rate
    alpha = math.sin(w) / math.sqrt(2)
    cw = math.cos(w)
    a0 = 1 + alpha
    b0, b1, b2 = (1 + cw) / 2 / a0, -(1 + cw) / a0, (1 + cw) / 2 / a0
    a1, a2 = -2 * cw / a0, (1 - alpha) / a0
    x1 = x2 = y1 = y2 = 0.0
    total = high = 0.0
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        total += x * x
        high += y * y
    return high / total if total else 0.0


def check_effects():
    for name, (lo, hi, period) in EFFECTS.items():
        path = os.path.join(ASSETS, "Audio", name + ".wav")
        res = "Audio/" + name + ".wav"
        if not os.path.isfile(path):
            check(res, False, "missing")
            continue
        try:
            with wave.open(path) as w:
                ch, width, rate, n = (w.getnchannels(), w.getsampwidth(),
                                      w.getframerate(), w.getnframes())
                frames = w.readframes(n)
        except (wave.Error, EOFError) as e:
            check(res, False, str(e))
            continue
        problems = []
        if (ch, width, rate) != (1, 2, 44100):
            problems.append("format %d ch %d bit %d Hz, want mono 16 bit 44100 Hz"
                            % (ch, width * 8, rate))
        secs = n / rate if rate else 0
        if not lo <= secs <= hi:
            problems.append("%.3f s, want %.2f-%.2f s" % (secs, lo, hi))
        if period and n % period:
            problems.append("%d samples is not a whole number of %d-sample loops" % (n, period))
        if width == 2 and n:
            samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
            peak = max(abs(s) for s in samples) / 32768
            if peak > 0.71:  # about -3 dBFS: leaves room for music underneath
                problems.append("peak %.2f is too hot" % peak)
            if peak < 0.1:
                problems.append("peak %.2f is nearly silent" % peak)
            if period and abs(samples[0]) > 400:
                problems.append("loop does not start near silence")
            if name in ABOVE:
                hertz, least = ABOVE[name]
                share = share_above(samples, rate, hertz)
                if share < least:
                    problems.append("%.0f%% of its energy above %d Hz, want %.0f%%"
                                    % (share * 100, hertz, least * 100))
        check(res, not problems, "; ".join(problems))


def check_music():
    res = "Audio/Bgm.ogg"
    path = os.path.join(ASSETS, "Audio", "Bgm.ogg")
    if not os.path.isfile(path):
        check(res, False, "missing")
        return
    with open(path, "rb") as f:
        head = f.read(64)
        f.seek(0, os.SEEK_END)
        size = f.tell()
        f.seek(max(0, size - 65536))
        tail = f.read()
    problems = []
    if head[:4] != b"OggS" or b"\x01vorbis" not in head:
        problems.append("not an Ogg Vorbis stream")
    else:
        rate = struct.unpack("<I", head[head.index(b"\x01vorbis") + 12:][:4])[0]
        # the last page's granule position is the stream length in samples
        last = tail.rfind(b"OggS")
        granule = struct.unpack("<q", tail[last + 6:last + 14])[0]
        secs = granule / rate if rate else 0
        if not 16 <= secs <= 30:
            problems.append("%.2f s, want 16-30 s" % secs)
    check(res, not problems, "; ".join(problems))


def main():
    check_textures()
    check_effects()
    check_music()
    passed = sum(results)
    failed = len(results) - passed
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
