#!/usr/bin/env python3
"""How far apart the ten player colours stay for players with a colour-vision
deficiency. Each colour is simulated for full protanopia, deuteranopia and
tritanopia (Machado, Oliveira and Fernandes 2009, severity 1, applied to
linear RGB), and every pair is compared with CIEDE2000. Prints the smallest
distances and the pairs under the given threshold (default 10: pairs a
player may confuse at a glance; 2.3 is just noticeable side by side).

    python3 tools/palette_cvd.py [THRESHOLD]
"""
import math
import re
import sys
from pathlib import Path

MACHADO = {
    "none": ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602), (0.004733, 0.691367, 0.303900)),
}


def palette():
    header = Path(__file__).resolve().parent.parent / "model" / "Player.h"
    block = re.search(r"AVAILABLE_COLORS = \{([^}]*)\}", header.read_text()).group(1)
    return re.findall(r'"([0-9a-fA-F]{6})"', block)


def to_linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = min(max(c, 0.0), 1.0)
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def lab(rgb_linear):
    r, g, b = rgb_linear
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    f = lambda t: t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116
    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def simulate(hex_colour, kind):
    rgb = [to_linear(int(hex_colour[i:i + 2], 16)) for i in (0, 2, 4)]
    m = MACHADO[kind]
    out = [sum(m[row][k] * rgb[k] for k in range(3)) for row in range(3)]
    # Back through sRGB so out-of-gamut results are clipped as a screen would.
    return [to_linear(255 * to_srgb(c)) for c in out]


def ciede2000(lab1, lab2):
    L1, a1, b1 = lab1
    L2, a2, b2 = lab2
    c1, c2 = math.hypot(a1, b1), math.hypot(a2, b2)
    cm = (c1 + c2) / 2
    g = 0.5 * (1 - math.sqrt(cm ** 7 / (cm ** 7 + 25 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360
    h2p = math.degrees(math.atan2(b2, a2p)) % 360
    dL, dC = L2 - L1, c2p - c1p
    dh = 0 if c1p * c2p == 0 else (h2p - h1p if abs(h2p - h1p) <= 180 else h2p - h1p - 360 * math.copysign(1, h2p - h1p))
    dH = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))
    Lm, cmp_ = (L1 + L2) / 2, (c1p + c2p) / 2
    if c1p * c2p == 0:
        hm = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hm = (h1p + h2p) / 2
    else:
        hm = (h1p + h2p + 360) / 2 if h1p + h2p < 360 else (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(hm - 30)) + 0.24 * math.cos(math.radians(2 * hm))
         + 0.32 * math.cos(math.radians(3 * hm + 6)) - 0.20 * math.cos(math.radians(4 * hm - 63)))
    sl = 1 + 0.015 * (Lm - 50) ** 2 / math.sqrt(20 + (Lm - 50) ** 2)
    sc = 1 + 0.045 * cmp_
    sh = 1 + 0.015 * cmp_ * t
    rt = -2 * math.sqrt(cmp_ ** 7 / (cmp_ ** 7 + 25 ** 7)) * math.sin(math.radians(60 * math.exp(-(((hm - 275) / 25) ** 2))))
    return math.sqrt((dL / sl) ** 2 + (dC / sc) ** 2 + (dH / sh) ** 2 + rt * (dC / sc) * (dH / sh))


def main():
    threshold = float(sys.argv[1]) if len(sys.argv) > 1 else 10.0
    colours = palette()
    for kind in MACHADO:
        labs = [lab(simulate(c, kind)) for c in colours]
        pairs = sorted((ciede2000(labs[i], labs[j]), colours[i], colours[j])
                       for i in range(len(colours)) for j in range(i + 1, len(colours)))
        close = [p for p in pairs if p[0] < threshold]
        mean = sum(p[0] for p in pairs) / len(pairs)
        print(f"{kind:13} min {pairs[0][0]:5.1f} ({pairs[0][1]}/{pairs[0][2]})  mean {mean:5.1f}  "
              f"pairs under {threshold:g}: {len(close)}")
        for d, a, b in close:
            print(f"    {a} / {b}: {d:.1f}")


if __name__ == "__main__":
    main()
