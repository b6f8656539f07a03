"""The season backdrops at the world's density, about 16 pixels a unit. The camera's two tiles
leapfrog half a step apart, each drawing the same three sprites: a sky column repeated across it,
one strip of hills that repeats every step (so both tiles show it in the same phase) and a few
clouds placed by the game (content/prefabs/camera_rig.cpp).

`strip` is the coarse 480 x 96 picture of the same hills that the menu's season pages use."""
import math

from pixel import CLEAR, Canvas, rng

W, H = 480, 96

LOOKS = {
    "spring": dict(sky=["2", "1", "1"], far="3", mid="n", near="N", cloud="w", extra="blossom"),
    "autumn": dict(sky=["6", "4", "4"], far="5", mid="f", near="F", cloud="6", extra="leaves"),
    "winter": dict(sky=["8", "7", "7"], far="9", mid="X", near="x", cloud="w", extra="snow"),
}


def wave(x, parts, width=W):
    """A sum of sines whose periods divide the strip, so the shape repeats exactly."""
    return sum(a * math.sin(2 * math.pi * (k * x / width) + p) for k, a, p in parts)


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


# Pixels in half a step, round(step * 8), of each season's backdrop (camera/backdrop.h): the hill
# strip is two of them wide, so it repeats once a step.
PIECE = {"spring": 920, "autumn": 983, "winter": 976}
# The tile is SKY_H pixels tall; the hill strip holds its lowest HILLS_H rows
# (content/art/scenery_sprites.h holds the same numbers).
SKY_W, SKY_H, HILLS_H = 32, 384, 216
CLOUD_W, CLOUD_H = 108, 34

# Per season: hill colours far to near, each with its rim (lit top), outline and shade.
HILLS = {
    "spring": dict(far=("3", "2", "3", "1"), mid=("n", "v", "N", "N"), near=("N", "n", "m", "m"),
                   leaf=("N", "n", "v", "m"), trunk=("b", "B"), dots="pwy"),
    "autumn": dict(far=("5", "6", "5", "4"), mid=("f", "d", "F", "F"), near=("F", "f", "R", "R"),
                   leaf=("f", "o", "d", "F"), trunk=("b", "B"), dots="dyo"),
    "winter": dict(far=("9", "8", "9", "7"), mid=("X", "x", "Q", "Q"), near=("x", "w", "X", "X"),
                   leaf=("m", "N", "x", "K"), trunk=("b", "B"), dots="w"),
}


def dither(x, y, level):
    """An ordered 2x4 dither, true on `level` of every 8 pixels; two columns wide, so it runs on
    across the seam of any strip of even width."""
    order = (0, 4, 6, 2, 1, 5, 7, 3)
    return order[(y % 4) * 2 + x % 2] < level


def sky(season):
    """The sky column: haze at the top fading into the sky, a little haze again near the hills."""
    haze, blue = LOOKS[season]["sky"][0], LOOKS[season]["sky"][1]
    c = Canvas(SKY_W, SKY_H, blue)
    for y in range(SKY_H):
        for x in range(SKY_W):
            if y < 44 or (y < 64 and dither(x, y, (64 - y) * 8 // 20)):
                c.set(x, y, haze)
            elif 160 <= y and dither(x, y, min(3, (y - 160) // 24)):
                c.set(x, y, haze)
    return c


def cloud(season, k):
    """One of three clouds, all on canvases of one size: puffs outlined in the sky's haze, a lit top and a shaded belly."""
    look = LOOKS[season]
    body = look["cloud"]
    shade = {"spring": "2", "autumn": "4", "winter": "8"}[season]
    light = {"spring": "w", "autumn": "y", "winter": "w"}[season]
    cw, ch = ((72, 26), (104, 30), (56, 22))[k]
    c = Canvas(CLOUD_W, CLOUD_H)
    r = rng(k + 7 * len(season))
    puffs = [(cw * 0.5, ch * 0.62, cw * 0.48, ch * 0.36)]
    for _ in range(3 + k):
        px = r.uniform(cw * 0.22, cw * 0.78)
        rr = r.uniform(ch * 0.28, ch * 0.42)
        puffs.append((px, ch * 0.62 - rr * 0.6, rr * 1.15, rr))
    for px, py, rx, ry in puffs:
        c.ellipse(px + (CLOUD_W - cw) // 2, py + CLOUD_H - ch - 2, rx, ry, body)
    bottom = max(y for y in range(c.h) for x in range(c.w) if c.px[y][x] != CLEAR)
    c.shade(body, shade, lambda x, y: y > bottom - 4 or (y > bottom - 7 and dither(x, y, 4)))
    c.shade_edge(body, light, 0, -1)
    c.outline(shade)
    return c


def tree(season, r):
    """A tree on its own canvas, feet at the bottom middle: a pine with snow in winter, else a
    trunk under a crown of leaves lit from the top left."""
    h = HILLS[season]
    leaf, lit, bright, dark = h["leaf"]
    c = Canvas(36, 44)
    if season == "winter":
        c.rect(17, 36, 18, 43, "B")
        for i, (y, half) in enumerate(((4, 5), (12, 9), (21, 13), (30, 16))):
            c.poly([(18, y - 4), (18 + half, y + 9), (18 - half, y + 9)], leaf)
            c.shade(leaf, dark, lambda x, yy, y=y: x > 19 and yy > y + 4)
            c.poly([(18, y - 4), (18 + half * 0.55, y + 2), (18 - half * 0.7, y + 3)], bright)
        c.outline("K")
        return c
    trunk, trunk_dark = h["trunk"]
    c.rect(16, 28, 19, 43, trunk)
    c.rect(18, 28, 19, 43, trunk_dark)
    c.line(18, 34, 23, 29, trunk_dark)
    for _ in range(6):
        c.disc(18 + r.uniform(-8, 8), 16 + r.uniform(-7, 5), r.uniform(6, 9), leaf)
    c.shade(leaf, dark, lambda x, y: x + y > 44 and dither(x, y, 5))
    c.shade(leaf, lit, lambda x, y: x + y < 26 or (x + y < 32 and dither(x, y, 4)))
    for _ in range(40):
        x, y = r.randrange(4, 32), r.randrange(2, 30)
        if c.get(x, y) in (leaf, lit):
            c.set(x, y, bright if x + y < 34 else dark)
    if season == "spring":
        for _ in range(10):
            x, y = r.randrange(4, 32), r.randrange(2, 30)
            if c.get(x, y) != CLEAR:
                c.set(x, y, r.choice("pw"))
    c.outline(dark if season == "autumn" else "m")
    return c


def hills(season):
    """The hill strip: far, middle and near hills, each with a lit rim, an outline and a dithered
    shade on the slopes that face away from the light; trees on the middle hills, the season's
    touches on the near ones. Everything wraps, so the strip repeats without a seam."""
    width = 2 * PIECE[season]
    look, h = LOOKS[season], HILLS[season]
    c = Canvas(width, HILLS_H)
    r = rng(len(season) + 100)
    layers = (
        (32, [(2, 16, 0.3), (5, 8, 1.1), (9, 4, 2.0), (31, 2, 0.7)], h["far"]),
        (84, [(3, 16, 1.7), (7, 10, 0.4), (12, 5, 1.0), (37, 2, 2.2)], h["mid"]),
        (140, [(4, 12, 2.5), (10, 8, 0.2), (16, 4, 1.3), (43, 1.5, 0.9)], h["near"]),
    )
    tops = []
    for n, (base, parts, (body, rim, line, shade)) in enumerate(layers):
        top = [int(base + wave(x, parts, width)) for x in range(width)]
        tops.append(top)
        for x in range(width):
            t = top[x]
            facing_away = top[(x + 4) % width] - top[x - 4] > 0
            c.vline(x, t, HILLS_H - 1, body)
            c.set(x, t, line if n else rim)
            for y in range(t + 1, t + (4 if not facing_away else 2)):
                c.set(x, y, rim)
            for y in range(t + 6, HILLS_H):
                depth = y - t
                if (facing_away and dither(x, y, min(4, depth // 6))) or dither(x, y, min(3, depth // 28)):
                    c.set(x, y, shade)
        if n == 1:
            place = 0
            while place < width - 40:
                place += r.randrange(50, 110)
                x = place % width
                t = tree(season, rng(place + len(season)))
                for ox in (x - width, x, x + width):
                    c.blit(t, ox - t.w // 2, top[x] - t.h + 3)
    near = tops[2]
    for k in range(width // 6):
        x = r.randrange(width)
        y = near[x] + r.randrange(3, 40)
        if season == "winter":
            c.set(x, y, "w")
        elif y > near[x] + 4:
            c.set(x, y, r.choice(h["dots"]))
            if season == "spring":
                c.set(x, y + 1, "m")
        else:
            c.vline(x, near[x] - 2, near[x], h["near"][1])
    if look["extra"] == "snow":
        for _ in range(width // 3):
            x, y = r.randrange(width), r.randrange(HILLS_H)
            if c.get(x, y) != CLEAR:
                c.set(x, y, "w")
    return c


def build(sf):
    for season in LOOKS:
        sf.add(f"backdrop/{season}/sky", sky(season))
        sf.add(f"backdrop/{season}/hills", hills(season))
        for k in range(3):
            sf.add(f"backdrop/{season}/cloud/{k}", cloud(season, k))
