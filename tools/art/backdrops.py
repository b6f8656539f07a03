"""Two backdrop tiles per season, 720 x 96 each. The backdrop behaviours leapfrog them (A B A B ...),
240 pixels apart, so the pair is drawn as one 480-pixel strip that repeats. Each tile is three
240-pixel pieces of that strip (B A B and A B A): where the tiles overlap they show the same
picture, and each alone reaches 60 units and a screen's half width to either side of its
centre, as far as the camera gets from it before it leapfrogs, forwards or back."""
import math

from pixel import Canvas, rng

W, H = 480, 96

LOOKS = {
    "spring": dict(sky=["2", "1", "1"], far="3", mid="n", near="N", cloud="w", extra="blossom"),
    "autumn": dict(sky=["6", "4", "4"], far="5", mid="f", near="F", cloud="6", extra="leaves"),
    "winter": dict(sky=["8", "7", "7"], far="9", mid="X", near="x", cloud="w", extra="snow"),
}


def wave(x, parts):
    """A sum of sines whose periods divide the strip, so the shape repeats exactly."""
    return sum(a * math.sin(2 * math.pi * (k * x / W) + p) for k, a, p in parts)


def strip(season):
    look = LOOKS[season]
    c = Canvas(W, H)
    bands = look["sky"]
    for y in range(H):
        band = bands[min(len(bands) - 1, y * len(bands) // 40)] if y < 40 else bands[-1]
        c.hline(0, W - 1, y, band)
    r = rng(len(season))
    # Clouds at positions that wrap around the strip.
    for k in range(7):
        cx, cy = (k * 71 + 20) % W, 10 + (k * 13) % 18
        for dx, rr in ((-8, 5), (0, 7), (9, 5), (4, 4)):
            for wrap in (-W, 0, W):
                c.ellipse(cx + dx + wrap, cy, rr * 1.4, rr * 0.7, look["cloud"])
    far = [(2, 6, 0.3), (5, 3, 1.1), (9, 1.5, 2.0)]
    mid = [(3, 5, 1.7), (7, 3, 0.4), (12, 1.5, 1.0)]
    near = [(4, 3, 2.5), (10, 2, 0.2), (16, 1, 1.3)]
    for x in range(W):
        c.vline(x, int(52 + wave(x, far)), H - 1, look["far"])
        c.vline(x, int(66 + wave(x, mid)), H - 1, look["mid"])
        c.vline(x, int(80 + wave(x, near)), H - 1, look["near"])
    # Little trees on the middle hills, and season touches.
    for k in range(24):
        x = k * 20 + 7
        y = int(66 + wave(x, mid))
        if season == "winter":
            c.poly([(x, y - 10), (x + 4, y + 1), (x - 4, y + 1)], "Q")
            c.poly([(x, y - 10), (x + 2, y - 5), (x - 2, y - 5)], "x")
        else:
            c.vline(x, y - 3, y, "B")
            c.disc(x, y - 6, 3.5, look["near"])
            c.disc(x - 1, y - 7, 1.5, look["mid"] if season == "spring" else "d")
    for _ in range(160 if look["extra"] == "snow" else 60):
        x, y = r.randrange(W), r.randrange(H)
        if look["extra"] == "snow":
            c.set(x, y, "w")
        elif look["extra"] == "blossom" and y > 70:
            c.set(x, y, r.choice("pwy"))
        elif look["extra"] == "leaves" and y > 64:
            c.set(x, y, r.choice("dFo"))
    return c


def tiles(season):
    """A in the middle of B A B, B in the middle of A B A."""
    s = strip(season)
    piece = W // 2
    a, b = Canvas(3 * piece, H), Canvas(3 * piece, H)
    for ox in (-piece, piece):
        a.blit(s, ox, 0)
    for ox in (0, W):
        b.blit(s, ox, 0)
    return a, b


def build(sf):
    for season in LOOKS:
        a, b = tiles(season)
        sf.add(f"backdrop/{season}/0", a)
        sf.add(f"backdrop/{season}/1", b)
