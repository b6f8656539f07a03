"""Terrain and scenery for the three seasons, hazards, the coin, the leaves and the goal device."""
import math

from pixel import Canvas, rng

SEASONS = ("spring", "autumn", "winter")
TOP = {"spring": ("n", "N", "v"), "autumn": ("f", "F", "d"), "winter": ("x", "X", "w")}
DIRT = {"spring": ("b", "B", "t"), "autumn": ("b", "B", "t"), "winter": ("c", "C", "q")}
# The speckles of each season's ground fill; fixed, so that running the generator again
# writes the same tiles.
FILL_SEED = {"spring": 737, "autumn": 548, "winter": 861}


def noisy(c, base, spots, seed, share=0.12, only=None):
    r = rng(seed)
    for y in range(c.h):
        for x in range(c.w):
            if c.get(x, y) == base and r.random() < share and (only is None or only(x, y)):
                c.set(x, y, r.choice(spots))


def fill_tile(season, w=16, h=16):
    d, dd, dl = DIRT[season]
    c = Canvas(w, h, d)
    noisy(c, d, [dd, dd, dl], seed=FILL_SEED[season])
    for x, y in ((3, 4), (11, 11), (7, 13)):
        c.rect(x, y, x + 1, y, dd)
    return c


def top_tile(season):
    g, gd, gl = TOP[season]
    c = fill_tile(season)
    for x in range(16):
        depth = 4 + (1 if (x * 5) % 7 < 3 else 0)
        c.vline(x, 0, depth, g)
        c.set(x, depth + 1, gd)
    noisy(c, g, [gl], seed=7, share=0.2, only=lambda x, y: y < 2)
    if season == "spring":
        for x in (2, 9, 14):
            c.set(x, 0, "v")
    if season == "autumn":
        for x in (1, 6, 12):
            c.set(x, 1, "F")
            c.set(x + 1, 2, "d")
    if season == "winter":
        c.hline(0, 15, 5, "X")
    return c


def wide_fill(season):
    """The ground's fill: 48 pixels square, so its speckles repeat three units apart, with a few
    pebbles that wrap round its edges."""
    d, dd, dl = DIRT[season]
    c = fill_tile(season, 48, 48)
    r = rng(FILL_SEED[season] + 1)
    for _ in range(4):
        x, y = r.randrange(48), r.randrange(48)
        for wx in (-48, 0, 48):
            for wy in (-48, 0, 48):
                c.ellipse(x + wx, y + wy, 1.6, 1, dd)
                c.set(x + wx - 1, y + wy - 1, dl)
    return c


DEEP = {"spring": ("B", "b", "K"), "autumn": ("B", "b", "K"), "winter": ("C", "c", "g")}


def deep_fill(season):
    """The ground further down: darker, with fewer speckles, so a deep fill reads as depth."""
    base, light, dark = DEEP[season]
    c = Canvas(48, 48, base)
    noisy(c, base, [light, dark, dark], seed=FILL_SEED[season] + 2, share=0.08)
    return c


def fill_edge(season):
    """Where the fill turns into the deep fill: dithered, lighter above, darker below."""
    top = wide_fill(season)
    deep = deep_fill(season)
    c = Canvas(48, 16)
    r = rng(FILL_SEED[season] + 3)
    for y in range(16):
        for x in range(48):
            c.set(x, y, deep.get(x, y) if r.random() < (y + 1) / 17 else top.get(x, y))
    return c


def side(season):
    """The left face of a ground block, four pixels wide: outline, shade, then speckled fill."""
    d, dd, dl = DIRT[season]
    c = Canvas(4, 16, d)
    noisy(c, d, [dd, dl], seed=FILL_SEED[season] + 4, share=0.3)
    c.vline(0, 0, 15, "k")
    c.vline(1, 0, 15, dd)
    for y in (3, 10):
        c.set(2, y, dd)
    return c


def cap(season):
    """The top-left corner of a ground block: the surface's end, its grass (leaves, snow)
    hanging a little over the face below, with the face's outline."""
    g, gd, gl = TOP[season]
    c = top_tile(season)
    c.blit(side(season), 0, 0)
    for x in range(4):
        depth = 5 + (3 - x)
        c.vline(x, 0, depth, g)
        c.set(x, depth + 1, gd)
    c.vline(0, 1, 9, "k")
    c.set(0, 0, gl)
    c.vline(0, 10, 15, "k")
    return c


def bottom(season):
    """The underside of a ground block: a dark shade over its outline."""
    d, dd, dl = DIRT[season]
    c = Canvas(16, 3, dd)
    c.hline(0, 15, 2, "k")
    for x in (2, 9, 13):
        c.set(x, 0, d)
    return c


def stone(season):
    """The inside of a stone block ("tas"): bricks that repeat; its edges are pieces of their own."""
    c = Canvas(32, 32)
    c.rect(0, 0, 31, 31, "c")
    for y in (10, 21, 31):
        c.hline(0, 31, y, "C")
    for x, y0, y1 in ((12, 0, 10), (24, 0, 10), (6, 11, 21), (20, 11, 21), (14, 22, 31), (28, 22, 31)):
        c.vline(x, y0, y1, "C")
    for x, y in ((1, 0), (13, 0), (25, 0), (7, 11), (21, 11), (15, 22), (29, 22)):
        c.hline(x, x + 3, y, "q")
    noisy(c, "c", ["q", "C"], seed=5, share=0.06)
    return c


def stone_top(season):
    """The top face of a stone block, with its season on it: moss, leaves or snow."""
    c = Canvas(32, 4, "q")
    c.hline(0, 31, 0, "k")
    c.hline(0, 31, 3, "c")
    if season == "spring":
        for x in (3, 4, 5, 18, 19, 27):
            c.set(x, 1, "n")
            c.set(x, 2, "N")
    if season == "autumn":
        for x in (7, 8, 21):
            c.set(x, 1, "f")
            c.set(x + 1, 2, "F")
    if season == "winter":
        c.rect(0, 1, 31, 2, "x")
        for x in (5, 15, 16, 26):
            c.set(x, 3, "x")
    return c


def stone_bottom(season):
    c = Canvas(32, 2, "C")
    c.hline(0, 31, 1, "k")
    return c


def stone_side(season):
    """The left face of a stone block; the right one is its mirror, in shadow."""
    c = Canvas(2, 32, "q")
    c.vline(0, 0, 31, "k")
    return c


def buried(season):
    """Things in the ground's fill, scattered by the game: pebbles, a root, a bone, a big stone
    and a seam of flat stones (winter: frost and an ice lens for the root and the bone)."""
    d, dd, dl = DIRT[season]
    out = []
    pebbles = Canvas(16, 8)
    for x, y, rx, ry, col in ((4, 5, 2.5, 1.8, "c"), (9, 3, 2, 1.5, "q"), (12, 6, 1.8, 1.2, "G")):
        pebbles.ellipse(x, y, rx, ry, col if season != "winter" else {"c": "G", "q": "l", "G": "g"}[col])
        pebbles.set(x - 1, y - 1, "l" if season != "winter" else "w")
    pebbles.outline("K")
    out.append(pebbles)
    if season == "winter":
        frost = Canvas(24, 12)
        for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
            frost.line(12 - dx * 4, 6 - dy * 4, 12 + dx * 4, 6 + dy * 4, "X")
        frost.set(12, 6, "x")
        for x, y in ((12, 2), (8, 6), (16, 6), (12, 10)):
            frost.set(x, y, "x")
        frost.outline("Q")
        out.append(frost)
    else:
        root = Canvas(24, 10)
        root.line(0, 1, 8, 4, "B")
        root.line(8, 4, 15, 4, "B")
        root.line(15, 4, 23, 8, "B")
        root.line(8, 4, 11, 9, "B")
        root.line(15, 4, 18, 1, "B")
        root.line(1, 2, 7, 4, dd if season != "spring" else "b")
        out.append(root)
    bone = Canvas(20, 8)
    if season == "winter":
        bone.ellipse(10, 4, 9, 3, "Q")
        bone.ellipse(9, 3.5, 6, 1.6, "X")
        bone.hline(6, 9, 3, "x")
        bone.outline("C")
    else:
        bone.capsule(4, 4, 15, 4, 1, "l")
        for x in (3, 16):
            bone.disc(x, 3, 1.3, "w")
            bone.disc(x, 5, 1.3, "w")
        bone.outline("K")
    out.append(bone)
    rock = Canvas(24, 14)
    main, shade, light = ("c", "C", "q") if season != "winter" else ("G", "g", "l")
    rock.poly([(2, 13), (5, 4), (11, 1), (19, 3), (22, 12)], main)
    rock.shade(main, shade, lambda x, y: y > 9 or x > 17)
    rock.line(7, 5, 11, 3, light)
    rock.outline("K")
    out.append(rock)
    # A seam of flat stones, the widest thing down there.
    seam = Canvas(48, 12)
    x = 1
    for k, w in enumerate((11, 8, 13, 10)):
        y = 6 + (0, -1, 1, 0)[k]
        seam.ellipse(x + w / 2, y, w / 2, 3 + (k % 2) * 0.5, main if k % 2 else light)
        seam.hline(x + 2, x + w / 2, y - 2, "w" if k % 2 == 0 else light)
        x += w + 1
    seam.shade(main, shade, lambda px, py: py > 7)
    seam.shade(light, main, lambda px, py: py > 8)
    seam.outline("K")
    out.append(seam)
    return out


def padded(c, w, h, foot=False):
    """`c` in the middle of a w x h canvas (standing on its bottom when `foot`), so that the
    frames of a list share one size."""
    out = Canvas(w, h)
    out.blit(c, (w - c.w) // 2, h - c.h if foot else (h - c.h) // 2)
    return out


def back_props(season):
    """Scenery standing on the ground behind the hacker, its foot tucked under the surface:
    a bush, a rock, a fence and a stump (winter: all under snow)."""
    g, gd, gl = TOP[season]
    leaf, dark, light = {"spring": ("n", "N", "v"), "autumn": ("f", "F", "d"), "winter": ("m", "m", "N")}[season]
    out = []
    bush = Canvas(32, 20)
    for x, y, r in ((9, 13, 7), (17, 10, 8), (24, 13, 6)):
        bush.disc(x, y, r, leaf)
    bush.rect(3, 16, 28, 19, leaf)
    bush.shade(leaf, dark, lambda x, y: y > 14)
    for x, y in ((12, 7), (19, 5), (24, 10)):
        bush.disc(x, y, 1.5, light)
    if season == "spring":
        for x, y in ((8, 11), (16, 14), (22, 8), (27, 14)):
            bush.set(x, y, "p")
    if season == "winter":
        bush.ellipse(17, 4, 7, 3, "x", only=lambda x, y: y < 6)
        bush.ellipse(9, 8, 5, 2.5, "x", only=lambda x, y: y < 9)
        bush.ellipse(25, 9, 4, 2, "x", only=lambda x, y: y < 10)
    bush.outline("k")
    out.append(bush)
    rock = Canvas(24, 16)
    rock.poly([(1, 15.5), (4, 5), (10, 1), (17, 2), (22, 8), (23, 15.5)], "c")
    rock.shade("c", "C", lambda x, y: x > 15 or y > 12)
    rock.line(6, 5, 10, 3, "q")
    if season == "spring":
        rock.ellipse(8, 3, 4, 1.5, "N", only=lambda x, y: y < 4)
    if season == "autumn":
        for x, y in ((9, 2), (13, 2), (11, 1)):
            rock.set(x, y, "f")
    if season == "winter":
        rock.ellipse(11, 2, 8, 2.5, "x", only=lambda x, y: y < 4)
    rock.outline("k")
    out.append(rock)
    fence = Canvas(32, 20)
    for x in (3, 15, 27):
        fence.rect(x, 3, x + 2, 19, "b")
        fence.set(x, 2, "b")
        fence.set(x + 1, 2, "b")
        fence.vline(x + 2, 4, 19, "B")
    for y in (7, 13):
        fence.rect(0, y, 31, y + 1, "t")
        fence.hline(0, 31, y + 1, "b")
    if season == "winter":
        for x in (3, 15, 27):
            fence.rect(x, 1, x + 2, 2, "x")
        fence.hline(0, 31, 6, "x")
    fence.outline("k")
    out.append(fence)
    stump = Canvas(20, 14)
    stump.rect(4, 4, 15, 13, "b")
    stump.ellipse(9.5, 4, 6, 2, "t")
    stump.ring(9.5, 4, 1.5, 2.5, "b")
    stump.vline(7, 7, 13, "B")
    stump.vline(12, 6, 13, "B")
    stump.poly([(2, 13.5), (4, 9), (5, 13.5)], "b")
    stump.poly([(15, 13.5), (16, 10), (18, 13.5)], "b")
    if season == "winter":
        stump.ellipse(9.5, 3, 6.5, 2, "x")
    if season == "spring":
        stump.disc(15, 6, 1.5, "N")
    stump.outline("k")
    out.append(stump)
    return out


def front_props(season):
    """Low tufts in front of the hacker along the ground's edge: grass, dry grass, or snow."""
    blade, dark, tip = {"spring": ("n", "N", "v"), "autumn": ("d", "f", "y"), "winter": ("X", "Q", "x")}[season]
    out = []
    for k in range(2):
        c = Canvas(16, 8)
        for i, x in enumerate(range(2 + k, 15, 3)):
            h = (4, 7, 5, 6, 3)[(i + k) % 5]
            c.line(x, 7, x + (1 if i % 2 else -1), 7 - h, blade if i % 2 else dark)
            c.set(x + (1 if i % 2 else -1), 7 - h, tip)
        if season == "spring" and k == 1:
            c.set(8, 2, "p")
            c.set(8, 1, "w")
        out.append(c)
    return out


def log(season):
    c = Canvas(48, 16)
    c.capsule(6, 8, 41, 8, 6.5, "b")
    c.hline(4, 43, 3, "t")
    for x in (9, 17, 26, 34):
        c.hline(x, x + 4, 7 + (x % 3), "B")
    c.ellipse(42, 8, 4, 6.5, "t")
    c.ring(42, 8, 1.5, 2.5, "b")
    c.set(42, 8, "B")
    if season == "winter":
        c.hline(6, 41, 1, "x")
        c.hline(5, 42, 2, "x")
    if season == "spring":
        c.disc(14, 3, 1.5, "N")
        c.disc(30, 3, 1.2, "n")
    c.outline("k")
    return c


def platform(season, width=48):
    c = Canvas(width, 12)
    top = {"spring": "n", "autumn": "f", "winter": "x"}[season]
    c.rect(1, 2, width - 2, 9, "b")
    c.rect(1, 2, width - 2, 3, top)
    c.hline(1, width - 2, 4, TOP[season][1])
    for x in range(6, width - 4, 10):
        c.vline(x, 5, 9, "B")
    c.rect(3, 10, 5, 11, "G")
    c.rect(width - 6, 10, width - 4, 11, "G")
    c.outline("k")
    return c


def lift(season):
    c = Canvas(32, 12)
    c.rect(1, 3, 30, 9, "c")
    c.rect(1, 3, 30, 4, "q")
    c.rect(1, 9, 30, 9, "C")
    for x in (4, 12, 20, 28):
        c.rect(x - 1, 5, x, 7, "Y")
    c.vline(15, 0, 2, "G")
    c.vline(16, 0, 2, "G")
    if season == "winter":
        c.hline(2, 29, 2, "x")
    c.outline("k")
    return c


WATER = {"spring": ("u", "a", "A"), "autumn": ("u", "a", "A"), "winter": ("x", "Q", "A")}


def wave_top(x, frame):
    return 3 + round(1.5 * math.sin(2 * math.pi * (x / 32 + frame / 4)))


def water(season, frame):
    """The surface row: a wave over the body's colour. Only above the crest is it see-through;
    the body tile below it repeats under the surface, so the water is one solid piece."""
    foam, light, deep = WATER[season]
    c = Canvas(32, 16, deep)
    for x in range(32):
        h = wave_top(x, frame)
        for y in range(h):
            c.set(x, y, ".")
        c.set(x, h, foam)
        c.vline(x, h + 1, h + 3, light)
        # A second, slower swell shines under the crest.
        if (x + frame * 2) % 8 < 3:
            c.set(x, h + 4, light)
    for k in range(3):
        x = (k * 11 + frame * 3) % 32
        c.hline(x, x + 2, 10 + k * 2 - (k == 2) * 2, light)
    return c


def water_body(season):
    """Deep water below the surface row, with a few still glints."""
    _, light, deep = WATER[season]
    c = Canvas(64, 32, deep)
    r = rng(41)
    for _ in range(9):
        x, y = r.randrange(64), r.randrange(32)
        c.hline(x, x + r.randrange(1, 4), y, light)
    return c


def goo():
    """The snag goo: thick purple slime with bubbles and glossy highlights; it repeats both ways
    (flat strips and thin walls alike)."""
    c = Canvas(16, 16, "i")
    r = rng(17)
    for _ in range(5):
        x, y, rr = r.randrange(16), r.randrange(16), r.choice((1.5, 2, 2.5))
        for wx in (-16, 0, 16):
            for wy in (-16, 0, 16):
                c.disc(x + wx, y + wy, rr, "I")
    for x, y in ((3, 4), (11, 10), (7, 14)):
        c.ring(x, y, 0.6, 1.6, "p")
        c.set(x - 1, y - 1, "w")
    c.set(13, 3, "w")
    c.set(1, 9, "p")
    return c


def goo_top():
    """The goo's glossy top, three pixels along the top of every snag."""
    c = Canvas(16, 3, "i")
    c.hline(0, 15, 0, "p")
    for x in (2, 3, 9, 13):
        c.set(x, 0, "w")
    for x in range(16):
        if (x * 5) % 7 < 2:
            c.set(x, 1, "p")
    c.set(6, 2, "I")
    c.set(12, 2, "I")
    return c


def spikes():
    c = Canvas(16, 16)
    for k in range(4):
        x = k * 4
        c.poly([(x, 15.5), (x + 2, 3), (x + 4, 15.5)], "l")
        c.vline(x + 1, 8, 15, "q")
        c.set(x + 2, 4, "w")
    c.rect(0, 14, 15, 15, "G")
    c.outline("k")
    return c


def falling_spike():
    c = Canvas(8, 16)
    c.poly([(0.5, 0), (7.5, 0), (4, 15.5)], "l")
    c.vline(2, 1, 8, "w")
    c.outline("k")
    return c


def launcher():
    c = Canvas(24, 16)
    c.rect(2, 0, 21, 9, "C")
    c.rect(2, 0, 21, 1, "g")
    c.rect(8, 10, 15, 15, "g")
    c.rect(10, 12, 13, 15, "k")
    c.set(5, 4, "r")
    c.set(18, 4, "r")
    for x in range(4, 20, 4):
        c.vline(x, 3, 7, "G")
    c.outline("k")
    return c


def saw():
    c = Canvas(32, 32)
    for k in range(12):
        a = 2 * math.pi * k / 12
        b = a + 0.3
        c.poly([(16 + math.cos(a) * 10, 16 + math.sin(a) * 10), (16 + math.cos(a + 0.15) * 15.5,
                16 + math.sin(a + 0.15) * 15.5), (16 + math.cos(b) * 10, 16 + math.sin(b) * 10)], "l")
    c.disc(16, 16, 11, "q")
    c.ring(16, 16, 7, 8, "c")
    c.disc(16, 16, 3, "G")
    c.disc(16, 16, 1.2, "k")
    for k in range(3):
        a = 2 * math.pi * k / 3
        c.disc(16 + math.cos(a) * 5, 16 + math.sin(a) * 5, 1, "c")
    c.outline("k")
    return c


def snowball():
    """Drawn squashed (24 x 14): its mover scales it 1.5 wide and 2.5 tall, which makes it round."""
    c = Canvas(24, 14)
    c.ellipse(11.5, 6.5, 11, 6, "x")
    c.ellipse(14, 8, 7, 4, "X", only=lambda x, y: x > 13 and y > 7)
    c.ellipse(8, 4, 3, 1.5, "w")
    for x, y in ((5, 8), (15, 3), (18, 9)):
        c.set(x, y, "X")
    c.outline("Q")
    return c


def tree(season):
    c = Canvas(64, 96)
    c.poly([(28, 95), (36, 95), (35, 50), (29, 50)], "b")
    c.vline(29, 50, 95, "B")
    c.line(32, 62, 22, 52, "b")
    c.line(33, 58, 44, 48, "b")
    if season == "winter":
        for k, (y, w) in enumerate(((22, 12), (38, 18), (54, 24), (68, 28))):
            c.poly([(32, y - 16), (32 + w, y + 8), (32 - w, y + 8)], "m")
            c.poly([(32, y - 16), (32 + w * 0.6, y - 2), (32 - w * 0.7, y - 2)], "x")
            c.hline(32 - w, 32 + w, y + 8, "X")
    else:
        leaf, dark, light = ("n", "N", "v") if season == "spring" else ("f", "F", "d")
        for x, y, r in ((32, 26, 20), (18, 40, 14), (46, 40, 14), (32, 46, 16), (24, 18, 10), (42, 20, 11)):
            c.disc(x, y, r, leaf)
        c.shade(leaf, dark, lambda x, y: y > 44 or (x > 46 and y > 30))
        for x, y, r in ((26, 18, 6), (40, 16, 4), (16, 36, 4)):
            c.disc(x, y, r, light)
        if season == "spring":
            for x, y in ((20, 28), (38, 30), (30, 40), (46, 36), (24, 46), (34, 20)):
                c.set(x, y, "p")
                c.set(x + 1, y, "w")
    c.outline("k")
    return c


def deco(season):
    """The seasonal decoration `kelo` shows: swaying flowers, a mushroom patch, a snowman."""
    out = []
    for k in range(4):
        c = Canvas(24, 24)
        sway = (0, 1, 0, -1)[k]
        if season == "spring":
            for i, (x, col) in enumerate(((6, "p"), (12, "Y"), (18, "i"))):
                top = 9 + (i % 2) * 3
                c.line(x, 23, x + sway, top, "N")
                c.disc(x + sway, top, 2.3, col)
                c.set(x + sway, top, "y" if col != "Y" else "o")
            c.poly([(4, 23), (9, 18), (10, 23)], "n")
            c.poly([(14, 23), (19, 17), (20, 23)], "n")
        elif season == "autumn":
            for x, h, col in ((7, 10, "r"), (16, 7, "o")):
                c.rect(x - 1, 23 - h, x + 1, 23, "w")
                c.ellipse(x, 23 - h, 5 - (x > 10), 3, col, only=lambda px, py, hh=h: py <= 23 - hh)
                c.set(x - 2, 22 - h, "w")
                c.set(x + 2, 21 - h, "w")
            # a leaf drifting by
            c.disc(4 + k * 5, 4 + (k % 2) * 2, 1.2, "f")
        else:
            c.disc(12, 18, 6, "x")
            c.disc(12, 9, 4.5, "x")
            c.set(10, 8, "k")
            c.set(14, 8, "k")
            c.set(12, 10, "o")
            c.hline(8, 16, 12, "r")
            c.line(16, 12, 18, 15 + sway, "r")
            c.line(6, 16, 2, 13 - sway, "B")
            c.line(18, 16, 22, 13 + sway, "B")
            c.rect(9, 3, 15, 5, "K")
            c.hline(8, 16, 5, "K")
            if k == 2:
                c.hline(10, 10, 8, "x")
                c.hline(14, 14, 8, "x")
        c.outline("k")
        out.append(c)
    return out


def spinner():
    """The `spinner` decoration: a pinwheel of four blades round a pin, drawn to turn about its
    centre (its behaviour spins it), so it has no stick."""
    c = Canvas(24, 24)
    for k, (main, shade) in enumerate((("r", "R"), ("Y", "o"), ("E", "D"), ("n", "N"))):
        a = math.pi / 2 * k
        def at(r, turn):
            return (11.5 + math.cos(a + turn) * r, 11.5 + math.sin(a + turn) * r)
        # Each blade runs out from the pin and folds back along its trailing edge.
        c.poly([at(1.5, 0), at(11, 0), at(8, math.pi / 4)], main)
        c.poly([at(1.5, 0), at(8, math.pi / 4), at(4, math.pi / 3)], shade)
    c.disc(11.5, 11.5, 2, "w")
    c.disc(11.5, 11.5, 0.8, "G")
    c.outline("k")
    return c


def leaves():
    """Nine falling leaves: autumn 0-3, spring 4-7 (the short-lived leaf picks from 0-4), snowflake 8."""
    out = []
    shapes = [("f", "F"), ("F", "R"), ("d", "o"), ("o", "F"), ("n", "N"), ("p", "r"), ("v", "n"), ("Y", "d")]
    for k, (a, b) in enumerate(shapes):
        c = Canvas(8, 8)
        if k in (5,):
            c.disc(4, 4, 2.5, a)
            c.set(4, 4, "w")
        else:
            c.poly([(1, 6.5), (3, 1), (7, 1), (6, 5)], a)
            c.line(1, 7, 6, 2, b)
        c.outline("k" if k != 5 else "R")
        out.append(c)
    flake = Canvas(8, 8)
    for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
        flake.line(4 - dx * 3, 4 - dy * 3, 4 + dx * 3, 4 + dy * 3, "x")
    flake.set(4, 4, "w")
    flake.outline("Q")
    out.append(flake)
    return out


def coin():
    out = []
    for k in range(6):
        c = Canvas(16, 16)
        w = abs(math.cos(math.pi * k / 6)) * 6 + 0.6
        c.ellipse(8, 8, w, 6.5, "Y")
        if w > 2:
            c.ellipse(8, 8, w - 1.5, 5, "y", only=lambda x, y: x < 8)
            c.ellipse(8, 8, max(0.5, w - 3), 3.5, "Y")
            c.vline(8, 5, 11, "O")
        c.shade("Y", "O", lambda x, y: x > 8 + w - 2)
        c.outline("k")
        out.append(c)
    return out


def device():
    """The swinging technological device that ends a level: a glowing data core with antennas."""
    c = Canvas(32, 40)
    c.disc(16, 22, 14, "%")
    c.vline(16, 0, 6, "G")
    c.disc(16, 1, 1.5, "r")
    c.line(9, 10, 5, 3, "G")
    c.line(23, 10, 27, 3, "G")
    c.disc(5, 3, 1.2, "E")
    c.disc(27, 3, 1.2, "E")
    c.rect(6, 8, 25, 33, "g")
    c.rect(6, 8, 25, 9, "G")
    c.rect(8, 11, 23, 22, "K")
    c.rect(9, 12, 22, 21, "D")
    for y in (13, 15, 17, 19):
        c.hline(10, 10 + (y * 7) % 11, y, "E")
    c.set(20, 14, "e")
    for x in (9, 13, 17, 21):
        c.rect(x, 25, x + 1, 26, "V" if x != 17 else "Y")
    c.rect(8, 29, 23, 31, "C")
    c.hline(9, 22, 30, "E")
    c.rect(12, 34, 19, 37, "C")
    c.outline("k")
    return c


def rockets():
    """Firework rockets: ten frames each of rising and bursting, in three colours."""
    colours = {"red": ("r", "p"), "blue": ("E", "e"), "gold": ("Y", "y")}
    out = {}
    for name, (a, b) in colours.items():
        frames = []
        for k in range(10):
            c = Canvas(16, 16)
            if k < 6:
                c.rect(7, 3, 8, 9, a)
                c.set(7, 2, b)
                c.set(8, 2, b)
                c.vline(7, 10, 11, "B")
                for j in range(k % 3 + 1):
                    c.set(7 + (j % 2), 12 + j, "Y" if j % 2 else "o")
            else:
                r = (k - 5) * 1.8
                for j in range(8):
                    ang = j * math.pi / 4
                    c.set(8 + math.cos(ang) * r, 8 + math.sin(ang) * r, a if k < 9 else b)
                    c.set(8 + math.cos(ang) * r * 0.5, 8 + math.sin(ang) * r * 0.5, b)
            frames.append(c)
        burst = Canvas(48, 48)
        for j in range(16):
            ang = j * math.pi / 8
            burst.line(24 + math.cos(ang) * 6, 24 + math.sin(ang) * 6, 24 + math.cos(ang) * 20,
                       24 + math.sin(ang) * 20, a)
            burst.disc(24 + math.cos(ang) * 21, 24 + math.sin(ang) * 21, 1.5, b)
        burst.disc(24, 24, 3, "w")
        out[name] = (frames, burst)
    return out


def credits_backdrop():
    """The night sky the credits roll over, at the world's density: the whole view, 32 x 18 units."""
    w, h = 512, 288
    c = Canvas(w, h, "0")
    r = rng(3)
    # A faint band of far stars across the sky, thinning out from its middle line.
    for x in range(w):
        mid = 70 + x * 0.28 + math.sin(x / 37) * 9
        for y in range(h):
            near = abs(y - mid) / 34
            if near < 1 and r.random() < (1 - near) * 0.35:
                c.set(x, y, "K" if r.random() < 0.8 else "I")
    for _ in range(420):
        c.set(r.randrange(w), r.randrange(h - 40), r.choice("KgGGl"))
    for _ in range(70):
        c.set(r.randrange(w), r.randrange(h - 40), r.choice("lwy"))
    # The bright stars twinkle as small crosses.
    for x, y in ((40, 30), (118, 96), (200, 24), (262, 150), (330, 60), (404, 118), (470, 36), (86, 180),
                 (300, 206), (440, 196)):
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            c.set(x + dx, y + dy, "l")
        c.set(x, y, "w")
    c.disc(436, 52, 16, "y")
    c.disc(443, 46, 14, "0")
    c.disc(430, 62, 2, "d")
    # Dark hills along the bottom, so that the sky has a ground under it.
    for x in range(w):
        top = h - 30 - 10 * math.sin(x / 53) - 6 * math.sin(x / 19 + 1)
        c.vline(x, top, h - 1, "k")
    return c


def build(sf):
    for s in SEASONS:
        sf.add(f"terrain/{s}/top", top_tile(s))
        sf.add(f"terrain/{s}/top/left", cap(s))
        sf.add(f"terrain/{s}/top/right", cap(s).flipped())
        sf.add(f"terrain/{s}/side/left", side(s))
        sf.add(f"terrain/{s}/side/right", side(s).flipped())
        sf.add(f"terrain/{s}/bottom", bottom(s))
        sf.add(f"terrain/{s}/fill", wide_fill(s))
        sf.add(f"terrain/{s}/fill/edge", fill_edge(s))
        sf.add(f"terrain/{s}/fill/deep", deep_fill(s))
        for i, f in enumerate(buried(s)):
            sf.add(f"terrain/{s}/buried/{i}", padded(f, 48, 14))
        for i, f in enumerate(back_props(s)):
            sf.add(f"terrain/{s}/prop/back/{i}", padded(f, 32, 20, foot=True))
        for i, f in enumerate(front_props(s)):
            sf.add(f"terrain/{s}/prop/front/{i}", f)
        sf.add(f"terrain/{s}/stone", stone(s))
        sf.add(f"terrain/{s}/stone/top", stone_top(s))
        sf.add(f"terrain/{s}/stone/bottom", stone_bottom(s))
        sf.add(f"terrain/{s}/stone/left", stone_side(s))
        sf.add(f"terrain/{s}/stone/right", stone_side(s).flipped())
        sf.add(f"terrain/{s}/log", log(s))
        sf.add(f"terrain/{s}/platform", platform(s))
        sf.add(f"terrain/{s}/lift", lift(s))
        sf.add(f"terrain/{s}/tree", tree(s))
        for i in range(4):
            sf.add(f"terrain/{s}/water/{i}", water(s, i))
        sf.add(f"terrain/{s}/water/body", water_body(s))
        for i, f in enumerate(deco(s)):
            sf.add(f"deco/{s}/{i}", f)
    sf.add("terrain/goo", goo())
    sf.add("terrain/goo/top", goo_top())
    sf.add("hazard/spikes", spikes())
    sf.add("hazard/falling_spike", falling_spike())
    sf.add("hazard/launcher", launcher())
    sf.add("hazard/saw", saw())
    sf.add("hazard/snowball", snowball())
    sf.add("deco/spinner", spinner())
    for i, f in enumerate(leaves()):
        sf.add(f"leaves/{i}", f)
    for i, f in enumerate(coin()):
        sf.add(f"coin/spin/{i}", f)
    sf.add("props/device", device())
    for name, (frames, burst) in rockets().items():
        for i, f in enumerate(frames):
            sf.add(f"fx/rocket/{name}/{i}", f)
        sf.add(f"fx/burst/{name}", burst)
    sf.add("ui/credits/backdrop", credits_backdrop())
