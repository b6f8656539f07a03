"""The six walking enemies, the explosion and the shock flash they show when hit.

robo, kupadam and the police face right; toprakadam, uzayli, yesilcanavar and etyiyen face left,
as their behaviours mirror them the other way round.
"""
import math

from pixel import Canvas


def eye(c, x, y, r=2, look=1, white="w", pupil="k"):
    c.disc(x, y, r, white)
    c.disc(x + look * (r - 1) * 0.6, y, max(0.6, r - 1.3), pupil)


# ---------------------------------------------------------------- robo (robot), 36 x 48, faces right
def robo(leg_phase=0.0, arms=0.0, eye_colour="r", tilt=0, broken=0):
    c = Canvas(36, 48)
    ground = 46
    bob = round(abs(math.sin(leg_phase)))
    # Legs: two pistons with feet.
    for side, shade in ((-1, "C"), (1, "c")):
        off = math.sin(leg_phase + (0 if side < 0 else math.pi)) * 4
        lift = max(0, math.cos(leg_phase + (0 if side < 0 else math.pi))) * 2
        x = 17 + side * 4 + off
        c.capsule(17 + side * 4, 33 - bob, x, ground - 2 - lift, 2, shade)
        c.rect(x - 3, ground - 2 - lift, x + 3, ground - lift, "g")
    # Body.
    top = 18 - bob + broken
    c.rect(9, top, 26, 34 - bob, "c")
    c.rect(9, top, 11, 34 - bob, "C")
    c.rect(24, top, 26, 34 - bob, "q")
    c.rect(13, top + 5, 21, top + 10, "C")
    for i, col in enumerate(("V", "Y", "r")):
        c.set(14 + i * 3, top + 7, col)
        c.set(14 + i * 3, top + 8, col)
    # Arms: at rest they hang; raised they swing up with claws.
    for side, shade in ((-1, "C"), (1, "q")):
        sx = 17 + side * 10
        ang = math.radians(100 - arms * 150) if side > 0 else math.radians(80 + arms * 40)
        hx, hy = sx + math.cos(ang) * 9 * (1 if side > 0 else -1) * (-1 if side < 0 else 1), top + 3 + math.sin(ang) * 9
        if side < 0:
            hx = sx - abs(math.cos(ang)) * 3
        c.capsule(sx, top + 3, hx, hy, 1.6, shade)
        c.rect(hx - 1, hy - 1, hx + 2, hy + 1, "G")
    # Head with antenna and visor.
    hy0 = top - 11 - min(broken, 2) * 2
    c.rect(11 + tilt, hy0, 24 + tilt, hy0 + 9, "q")
    c.rect(11 + tilt, hy0, 12 + tilt, hy0 + 9, "c")
    c.rect(14 + tilt, hy0 + 3, 24 + tilt, hy0 + 6, "K")
    c.rect(18 + tilt, hy0 + 4, 22 + tilt, hy0 + 5, eye_colour)
    c.set(22 + tilt, hy0 + 4, "p" if eye_colour == "r" else eye_colour)
    c.vline(17 + tilt, hy0 - 4, hy0 - 1, "G")
    c.disc(17 + tilt, hy0 - 5, 1.2, "r" if eye_colour == "r" else "Y")
    c.outline("k")
    return c


def robo_walk():
    return [robo(2 * math.pi * i / 6) for i in range(6)]


def robo_attack():
    return [robo(0, a, eye_colour=("r" if i % 2 == 0 else "Y")) for i, a in enumerate((0.3, 0.7, 1.0, 0.7))]


def robo_death():
    out = []
    for i in range(6):
        c = robo(0, 0.2, eye_colour="K" if i > 1 else "Y", tilt=min(i, 3), broken=min(i, 4))
        if i >= 2:
            for k in range(3 + i):
                a = k * 2.3 + i
                c.set(18 + math.cos(a) * (4 + i * 2), 14 + math.sin(a) * (3 + i * 2), "Y" if k % 2 else "o")
        if i >= 4:
            # Smoke rises as it breaks down.
            c.disc(14, 8 - i, 3, "l")
            c.disc(20, 6 - i, 2, "G")
        out.append(c)
    return out


# ---------------------------------------------------------------- kupadam (crate man), 32 x 36, faces right
def kupadam(phase=0.0, mouth=0, squash=0, eyes_closed=False):
    c = Canvas(32, 36)
    ground = 34
    bob = round(abs(math.sin(phase)))
    for side in (-1, 1):
        off = math.sin(phase + (0 if side < 0 else math.pi)) * 3
        x = 16 + side * 5 + off
        c.capsule(16 + side * 5, 26, x, ground - 1, 1.8, "B" if side < 0 else "b")
        c.rect(x - 2, ground - 1, x + 2, ground, "K")
    top = 6 + bob + squash
    c.rect(5, top, 27, 27 - squash // 2, "b")
    c.rect(5, top, 27, top + 1, "t")
    c.rect(5, top, 6, 27 - squash // 2, "B")
    # Planks of the crate.
    c.hline(7, 26, top + 7, "B")
    c.line(7, top + 2, 26, 26 - squash // 2, "B")
    # Face.
    if eyes_closed:
        c.hline(16, 19, top + 5, "k")
        c.hline(22, 25, top + 5, "k")
    else:
        eye(c, 18, top + 5, 2.2, 1)
        eye(c, 24, top + 5, 2.2, 1)
    if mouth:
        c.rect(16, top + 10, 26, top + 10 + mouth, "R")
        for x in range(16, 27, 2):
            c.set(x, top + 10, "w")
            c.set(x + 1, top + 10 + mouth, "w")
    else:
        c.hline(19, 24, top + 11, "B")
    c.outline("k")
    return c


def kupadam_walk():
    return [kupadam(2 * math.pi * i / 6) for i in range(6)]


def kupadam_attack():
    return [kupadam(0, m, squash=s) for m, s in ((1, 0), (3, 1), (5, 2), (6, 2), (5, 1), (4, 0))]


def kupadam_death():
    out = []
    for i in range(6):
        c = kupadam(0, 0, squash=min(12, i * 3), eyes_closed=True)
        for k in range(i * 2):
            a = k * 1.7
            c.rect(16 + math.cos(a) * (6 + i * 2), 20 + math.sin(a) * (3 + i), 17 + math.cos(a) * (6 + i * 2),
                   21 + math.sin(a) * (3 + i), "t")
        out.append(c)
    return out


# ---------------------------------------------------------------- toprakadam (mud man), 32 x 40, faces left
def toprakadam(phase=0.0):
    c = Canvas(32, 40)
    ground = 38
    bob = round(abs(math.sin(phase)))
    for side in (-1, 1):
        off = -math.sin(phase + (0 if side < 0 else math.pi)) * 3
        x = 16 + side * 4 + off
        c.capsule(16 + side * 4, 28, x, ground - 1, 3, "B" if side > 0 else "b")
    c.ellipse(16, 20 + bob, 10, 11, "b")
    c.ellipse(18, 22 + bob, 7, 8, "B", only=lambda x, y: x > 19 or y > 27 + bob)
    for x, y in ((10, 16), (20, 26), (13, 27), (22, 18)):
        c.set(x, y + bob, "t")
    # Grass and a flower on its head.
    for k, x in enumerate(range(9, 24, 2)):
        c.vline(x, 8 + bob + (k % 2), 11 + bob, "n" if k % 2 else "N")
    c.disc(19, 7 + bob, 1.5, "p")
    c.set(19, 7 + bob, "Y")
    # Arms.
    swing = math.sin(phase) * 3
    c.capsule(7, 20 + bob, 5 + swing, 29 + bob, 2.2, "b")
    c.capsule(25, 20 + bob, 27 - swing, 29 + bob, 2.2, "B")
    # Face looks left.
    eye(c, 10, 17 + bob, 2, -1, white="y")
    eye(c, 16, 17 + bob, 2, -1, white="y")
    c.hline(10, 15, 23 + bob, "K")
    c.outline("k")
    return c


def toprakadam_anim():
    return [toprakadam(2 * math.pi * i / 6) for i in range(6)]


# ---------------------------------------------------------------- uzayli (alien on a hover disc), faces left
def uzayli():
    c = Canvas(36, 36)
    # Hover disc with lights and a glow below.
    c.ellipse(18, 34, 9, 1.5, "%")
    c.ellipse(18, 27, 15, 4, "c")
    c.ellipse(18, 26, 15, 3, "q")
    for x in (8, 13, 18, 23, 28):
        c.set(x, 28, "Y")
    # Body in a glass dome.
    c.ellipse(18, 18, 9, 9, "~", only=lambda x, y: y < 25)
    c.ellipse(18, 19, 6, 7, "i", only=lambda x, y: y < 25)
    c.ellipse(18, 15, 6, 5, "v")
    c.ellipse(19, 16, 4, 3, "n", only=lambda x, y: x > 19)
    eye(c, 15, 15, 2.3, -1, white="k", pupil="E")
    eye(c, 20, 15, 1.8, -1, white="k", pupil="E")
    c.vline(13, 7, 10, "n")
    c.vline(22, 7, 10, "n")
    c.set(13, 6, "Y")
    c.set(22, 6, "Y")
    c.ring(18, 18, 8.5, 9.4, "u")
    c.outline("k")
    return c


# ---------------------------------------------------------------- yesilcanavar (green blob), 32 x 32, faces left
def blob(squash=0.0, melt=0.0):
    c = Canvas(32, 32)
    ground = 30
    h = 11 * (1 - squash * 0.3) * (1 - melt)
    w = 12 * (1 + squash * 0.25) * (1 + melt * 0.5)
    cy = ground - h
    c.ellipse(16, cy, w, h, "n", only=lambda x, y: y <= ground)
    c.ellipse(18, cy + 3, w - 3, h - 2, "N", only=lambda x, y: (x > 20 or y > cy + h - 4) and y <= ground)
    c.ellipse(12, cy - h * 0.5, 2.5, 1.5, "v")
    # Drips along the bottom.
    for x in range(int(16 - w + 2), int(16 + w - 1), 4):
        c.vline(x, ground - 1, ground, "N")
    if melt < 0.6:
        eye(c, 12, cy - 1, 4 * (1 - melt), -1)
        c.rect(8, cy + 4, 15, cy + 5, "m")
        c.set(9, cy + 6, "w")
        c.set(13, cy + 6, "w")
    else:
        c.hline(9, 14, cy, "m")
    c.outline("k")
    return c


def yesilcanavar_walk():
    return [blob(squash=(math.sin(2 * math.pi * i / 6) + 1) / 2) for i in range(6)]


def yesilcanavar_death():
    return [blob(melt=m) for m in (0.2, 0.4, 0.6, 0.75)]


# ---------------------------------------------------------------- etyiyen (meat-eating plant), faces left
def plant(open_=0.5, sway=0.0, hurt=False):
    c = Canvas(32, 44)
    ground = 42
    # Pot and leaves.
    c.poly([(9, 34), (23, 34), (21, ground), (11, ground)], "o")
    c.rect(8, 33, 24, 35, "O")
    c.poly([(16, 34), (5, 27), (9, 26)], "N")
    c.poly([(16, 34), (27, 28), (23, 26)], "n")
    # Stem to the head.
    hx, hy = 14 + sway * 3, 15
    c.capsule(16, 34, hx + 2, hy + 6, 1.6, "N")
    # Head: two jaws opening to the left.
    gap = 2 + open_ * 6
    c.ellipse(hx, hy - gap / 2, 9, 5, "r", only=lambda x, y: y <= hy - gap / 2 + 1)
    c.ellipse(hx, hy + gap / 2, 9, 5, "r", only=lambda x, y: y >= hy + gap / 2 - 1)
    c.rect(hx - 9, hy - gap / 2 + 1, hx + 3, hy + gap / 2 - 1, "R")
    for x in range(int(hx - 8), int(hx + 3), 2):
        c.set(x, hy - gap / 2 + 1, "w")
        c.set(x + 1, hy + gap / 2 - 1, "w")
    for x, y in ((hx + 2, hy - gap / 2 - 3), (hx + 5, hy + gap / 2 + 2), (hx - 3, hy - gap / 2 - 4)):
        c.set(x, y, "p")
    if hurt:
        c.replace("r", "p")
    eye(c, hx + 4, hy - gap / 2 - 2, 1.5, -1, white="y")
    c.outline("k")
    return c


def etyiyen_anim():
    frames = []
    for i in range(6):
        t = 2 * math.pi * i / 6
        frames.append(plant(open_=(math.sin(t) + 1) / 2, sway=math.sin(t + 1)))
    frames[4] = plant(open_=1.0, sway=0.6, hurt=True)  # index 4 doubles as the death pose
    return frames


# ---------------------------------------------------------------- explosion and hit flash
def explosion():
    out = []
    for i in range(8):
        c = Canvas(40, 40)
        r = 4 + i * 2.2
        if i < 6:
            c.disc(20, 20, r, "o")
            c.disc(20, 20, r * 0.75, "Y")
            c.disc(20, 20, max(1, r * 0.45 - i * 0.5), "y" if i < 3 else "Y")
        for k in range(8):
            a = k * math.pi / 4 + i * 0.2
            d = r + 2 + i
            col = "G" if i > 4 else "l"
            c.disc(20 + math.cos(a) * d, 20 + math.sin(a) * d, max(0.8, 2.5 - i * 0.25), col)
        if i >= 5:
            c.disc(20, 20, r * 0.6, "G")
            c.disc(20, 20, r * 0.35, ".")
        c.outline("K")
        out.append(c)
    return out


def zap():
    """The flash an enemy shows when the shock hits it (its effect child)."""
    out = []
    for i in range(4):
        c = Canvas(24, 24)
        for k in range(5):
            a = k * 2 * math.pi / 5 + i * 0.6
            x0, y0 = 12, 12
            for s in range(3):
                x1 = x0 + math.cos(a + (0.6 if s % 2 else -0.6)) * 3.5
                y1 = y0 + math.sin(a + (0.6 if s % 2 else -0.6)) * 3.5
                c.line(x0, y0, x1, y1, "E" if s else "e")
                x0, y0 = x1, y1
        c.disc(12, 12, 2.5 if i % 2 else 3.5, "e")
        c.outline("D")
        out.append(c)
    return out


def build(sf):
    for name, frames in (("enemy/robo/walk", robo_walk()), ("enemy/robo/attack", robo_attack()),
                         ("enemy/robo/death", robo_death()),
                         ("enemy/kupadam/walk", kupadam_walk()), ("enemy/kupadam/attack", kupadam_attack()),
                         ("enemy/kupadam/death", kupadam_death()),
                         ("enemy/toprakadam/anim", toprakadam_anim()),
                         ("enemy/uzayli/body", [uzayli()]),
                         ("enemy/yesilcanavar/walk", yesilcanavar_walk()),
                         ("enemy/yesilcanavar/death", yesilcanavar_death()),
                         ("enemy/etyiyen/anim", etyiyen_anim()),
                         ("fx/explosion", explosion()), ("fx/zap", zap())):
        for i, f in enumerate(frames):
            sf.add(f"{name}/{i}", f)
