"""The three bosses (goblin, soldier, knight; 64 x 64, facing left), the bullet, the boss health bar,
the arena barriers and the little flame of the boss display."""
import math

from people import person
from pixel import Canvas

W, H = 64, 64
GROUND = 62
BIG = dict(torso_length=15, neck=9, thigh=11, shin=10.5, leg_width=3.2, upper=8, lower=8, arm_width=2.8,
           fist=2.4)


def scaled_pose(hip, feet, hands):
    return hip, feet, hands


# -------------------------------------------------------------------------------- goblin
def goblin_torso(c, hip, shoulder):
    hx, hy = hip
    sx, sy = shoulder
    c.ellipse((hx + sx) / 2 + 1, (hy + sy) / 2 + 1, 9, 10, "n")
    c.ellipse((hx + sx) / 2 + 3, (hy + sy) / 2 + 3, 6, 6, "v", only=lambda x, y: x > hx + 1)
    c.shade("n", "N", lambda x, y: x < hx - 4)
    c.rect(hx - 8, hy - 2, hx + 9, hy + 3, "b")  # loincloth
    for x in range(hx - 8, hx + 10, 3):
        c.set(x, hy + 3, "B")
    c.hline(hx - 8, hx + 9, hy - 2, "B")


def goblin_head(c, x, y, mood):
    x, y = round(x), round(y)
    c.ellipse(x + 1, y, 8, 7, "n")
    c.shade("n", "N", lambda px, py: px < x - 4 and py > y - 8 and py < y + 8)
    # Long ears.
    c.poly([(x - 6, y - 2), (x - 15, y - 7), (x - 6, y + 2)], "n")
    c.poly([(x + 7, y - 3), (x + 14, y - 9), (x + 8, y + 1)], "N")
    # Eyes, nose, teeth.
    eye_col = "Y" if mood != "hurt" else "w"
    c.rect(x + 2, y - 3, x + 4, y - 1, eye_col)
    c.set(x + 4, y - 2, "k")
    c.rect(x + 6, y - 3, x + 7, y - 1, eye_col)
    c.set(x + 7, y - 2, "k")
    c.hline(x + 1, x + 8, y - 5, "m")
    c.ellipse(x + 8, y + 1, 2, 1.5, "N")
    if mood == "angry" or mood == "attack":
        c.rect(x + 1, y + 3, x + 8, y + 5, "R")
        c.set(x + 2, y + 3, "w"); c.set(x + 7, y + 3, "w")
    else:
        c.hline(x + 2, x + 8, y + 4, "m")
        c.set(x + 3, y + 5, "w")
        c.set(x + 7, y + 5, "w")


def club(c, hand, angle):
    a = math.radians(angle)
    tip = (hand[0] + math.cos(a) * 14, hand[1] + math.sin(a) * 14)
    c.capsule(hand[0], hand[1], tip[0], tip[1], 1.8, "b")
    c.disc(tip[0], tip[1], 3.5, "b")
    c.disc(tip[0] - 1, tip[1] - 1, 1.5, "t")
    for k in range(3):
        b = a + (k - 1) * 0.9
        c.set(tip[0] + math.cos(b) * 4, tip[1] + math.sin(b) * 4, "q")


def goblin(hip, feet, hands, mood="calm", club_angle=-60):
    style = {"pants": "n", "pants_back": "N", "shoe": "B", "shoe_back": "B", "sole": None,
             "sleeve": "n", "sleeve_back": "N", "skin": "n", "skin_back": "N", "torso": goblin_torso,
             "lean": 2, **BIG}

    def extra(c):
        club(c, hands[1], club_angle)

    c = person((W, H), hip, feet, hands, style, lambda cc, x, y: goblin_head(cc, x, y, mood), extra)
    return c.flipped()


# -------------------------------------------------------------------------------- soldier
def soldier_torso(c, hip, shoulder):
    hx, hy = hip
    sx, sy = shoulder
    c.poly([(sx - 7, sy - 1), (sx + 7, sy - 1), (hx + 7, hy + 1), (hx - 6, hy + 1)], "N")
    for k in range(9):
        c.disc(hx - 4 + (k * 5) % 12, sy + 2 + (k * 7) % 13, 1.5, "m")
    c.shade("N", "m", lambda x, y: x < min(sx, hx) - 4)
    c.hline(hx - 6, hx + 7, hy - 1, "B")
    c.rect(hx + 1, hy - 2, hx + 3, hy, "Y")
    c.rect(sx - 1, sy + 3, sx + 4, sy + 6, "d")  # pouch


def soldier_head(c, x, y, mood):
    x, y = round(x), round(y)
    c.ellipse(x + 1, y + 1, 6, 7, "s")
    c.shade("s", "S", lambda px, py: px < x - 2)
    c.ellipse(x, y - 4, 8, 5, "N", only=lambda px, py: py <= y - 2)
    c.hline(x - 8, x + 9, y - 2, "m")
    c.rect(x + 2, y - 1, x + 7, y, "K")  # shades
    c.set(x + 6, y - 1, "l")
    if mood == "hurt":
        c.rect(x + 3, y + 3, x + 5, y + 5, "R")
    else:
        c.hline(x + 2, x + 5, y + 4, "z")
    c.rect(x - 4, y + 4, x + 3, y + 6, "S")  # jaw


def rifle(c, hands, flash=0):
    (bx, by), (fx, fy) = hands
    c.capsule(bx - 4, by + 1, fx + 10, fy, 1.5, "K")
    c.rect(bx - 7, by, bx - 2, by + 3, "B")
    c.set(fx + 10, fy - 1, "G")
    if flash:
        x, y = fx + 13, fy
        c.disc(x + flash, y, 1 + flash, "Y")
        c.disc(x + flash, y, flash * 0.5, "y")
        for k in range(4):
            a = k * math.pi / 2 + 0.4
            c.line(x + flash, y, x + flash + math.cos(a) * (flash + 3), y + math.sin(a) * (flash + 3), "o")


def soldier(hip, feet, hands, mood="calm", gun=True, flash=0):
    style = {"pants": "N", "pants_back": "m", "shoe": "k", "shoe_back": "k", "sole": "g",
             "sleeve": "N", "sleeve_back": "m", "skin": "s", "skin_back": "S", "torso": soldier_torso,
             "lean": 1, **BIG}

    def extra(c):
        if gun:
            rifle(c, hands, flash)

    return person((W, H), hip, feet, hands, style, lambda cc, x, y: soldier_head(cc, x, y, mood), extra).flipped()


# -------------------------------------------------------------------------------- knight
def knight_torso(c, hip, shoulder):
    hx, hy = hip
    sx, sy = shoulder
    c.poly([(sx - 7, sy - 1), (sx + 7, sy - 1), (hx + 6, hy + 1), (hx - 6, hy + 1)], "q")
    c.shade("q", "c", lambda x, y: x < min(sx, hx) - 3)
    c.rect(sx - 2, sy + 1, sx + 4, sy + 8, "r")  # tabard
    c.rect(sx, sy + 3, sx + 2, sy + 5, "Y")
    c.hline(hx - 6, hx + 6, hy - 1, "B")


def knight_head(c, x, y, mood):
    x, y = round(x), round(y)
    c.ellipse(x + 1, y, 7, 8, "q")
    c.shade("q", "c", lambda px, py: px < x - 3)
    c.rect(x + 1, y - 1, x + 8, y, "k")  # visor slit
    if mood == "attack":
        c.hline(x + 3, x + 7, y, "r")
    for k in range(4):
        c.set(x + 3 + k * 2, y + 3, "C")
    c.capsule(x - 2, y - 8, x - 9, y - 12, 2.2, "r")  # plume
    c.capsule(x - 4, y - 10, x - 12, y - 9, 1.6, "R")
    c.set(x + 1, y - 7, "w")


def sword(c, hand, angle):
    a = math.radians(angle)
    tip = (hand[0] + math.cos(a) * 20, hand[1] + math.sin(a) * 20)
    c.capsule(hand[0], hand[1], tip[0], tip[1], 1.3, "l")
    c.line(hand[0], hand[1], tip[0], tip[1], "w")
    px, py = -math.sin(a), math.cos(a)
    c.capsule(hand[0] + px * 4, hand[1] + py * 4, hand[0] - px * 4, hand[1] - py * 4, 1.1, "Y")


def shield(c, x, y):
    c.poly([(x - 5, y - 7), (x + 5, y - 7), (x + 5, y + 2), (x, y + 8), (x - 5, y + 2)], "P")
    c.poly([(x - 3, y - 5), (x + 3, y - 5), (x + 3, y + 1), (x, y + 5), (x - 3, y + 1)], "M")
    c.vline(x, y - 5, y + 4, "Y")
    c.hline(x - 3, x + 3, y - 2, "Y")


def knight(hip, feet, hands, mood="calm", sword_angle=-70, with_shield=True):
    style = {"pants": "c", "pants_back": "C", "shoe": "C", "shoe_back": "g", "sole": "k",
             "sleeve": "q", "sleeve_back": "c", "skin": "l", "skin_back": "c", "torso": knight_torso,
             "lean": 1, **BIG}

    def extra(c):
        sword(c, hands[1], sword_angle)
        if with_shield:
            shield(c, hip[0] + 3, hip[1] - 8)

    return person((W, H), hip, feet, hands, style, lambda cc, x, y: knight_head(cc, x, y, mood), extra).flipped()


# -------------------------------------------------------------------------------- poses shared by the three
def walk_pose(i, n=6, stride=9, lift=5):
    p = 2 * math.pi * i / n
    def foot(ph):
        ph %= 2 * math.pi
        if ph < math.pi:
            return stride * math.cos(ph), 0
        return -stride * math.cos(ph), lift * math.sin(ph - math.pi)
    bob = 0 if abs(math.sin(p)) > 0.7 else 1
    hip = (30, 42 + bob)
    b, f = foot(p), foot(p + math.pi)
    feet = ((hip[0] + b[0], GROUND - b[1]), (hip[0] + f[0], GROUND - f[1]))
    swing = 5 * math.cos(p)
    hands = ((30 + swing, 44 + bob), (34 - swing, 40 + bob))
    return hip, feet, hands


def idle_pose(i):
    bob = (0, 1, 1, 0)[i % 4]
    return (30, 42 + bob), ((25, GROUND), (36, GROUND)), ((26, 45 + bob), (38, 40 + bob))


def bright(c):
    """The hurt flash: light colours for one frame."""
    for a, b in (("n", "v"), ("N", "n"), ("m", "N"), ("s", "w"), ("q", "w"), ("c", "q"), ("M", "j")):
        c.replace(a, b)
    return c


def fallen(make, i, n=6):
    """A boss falling over backwards, frame i of n."""
    t = i / (n - 1)
    hip = (30 - t * 8, 42 + t * 14)
    feet = ((25 + t * 10, GROUND), (36 + t * 12, GROUND - t * 6))
    hands = ((24 - t * 12, 38 + t * 10), (38 - t * 6, 34 + t * 14))
    c = make(hip, feet, hands)
    if i >= n - 2:
        for k in range(6):
            c.set(20 + k * 5, 16 + (k % 3) * 2 + i, "Y")
    return c


def goblin_frames():
    return {
        "idle": [goblin(*idle_pose(i)) for i in range(4)],
        "walk": [goblin(*walk_pose(i)) for i in range(6)],
        "hurt": [bright(goblin(*idle_pose(0), mood="hurt")), goblin(*idle_pose(1), mood="hurt"),
                 bright(goblin(*idle_pose(2), mood="hurt"))],
        "attack": [goblin((30, 42), ((25, GROUND), (37, GROUND)), ((27, 40), (36 + k, 30 + k * 3)),
                          mood="attack", club_angle=a)
                   for k, a in enumerate((-100, -140, -170, -30, 20, 0))],
        "death": [fallen(lambda h, f, a: goblin(h, f, a, mood="hurt", club_angle=40), i) for i in range(6)],
    }


def soldier_frames():
    aim = ((30, 42), ((24, GROUND), (37, GROUND)), ((31, 33), (38, 32)))
    return {
        "idle": [soldier(*idle_pose(i), gun=False) for i in range(4)],
        "walk": [soldier(*walk_pose(i), gun=False) for i in range(6)],
        "hurt": [bright(soldier(*idle_pose(0), mood="hurt", gun=False)),
                 soldier(*idle_pose(1), mood="hurt", gun=False),
                 bright(soldier(*idle_pose(2), mood="hurt", gun=False))],
        "attack": [soldier((30, 42), ((25, GROUND), (37, GROUND)), ((28, 38), (36 + k * 2, 36 - k)), mood="calm",
                           gun=False) for k in range(6)],
        "shoot": [soldier(*aim), soldier(*aim, flash=2), soldier(*aim, flash=4), soldier(*aim, flash=2),
                  soldier(*aim)],
        "death": [fallen(lambda h, f, a: soldier(h, f, a, mood="hurt", gun=False), i) for i in range(6)],
    }


def knight_frames():
    return {
        "idle": [knight(*idle_pose(i)) for i in range(4)],
        "walk": [knight(*walk_pose(i)) for i in range(6)],
        "hurt": [bright(knight(*idle_pose(0), mood="hurt")), knight(*idle_pose(1), mood="hurt"),
                 bright(knight(*idle_pose(2), mood="hurt"))],
        "attack": [knight((30, 42), ((25, GROUND), (37, GROUND)), ((27, 42), (37, 30 + k * 2)), mood="attack",
                          sword_angle=a) for k, a in enumerate((-100, -150, -170, -20, 20, 10))],
        "death": [fallen(lambda h, f, a: knight(h, f, a, mood="hurt", sword_angle=60, with_shield=False), i)
                  for i in range(6)],
    }


def bullet():
    out = []
    for k in range(2):
        c = Canvas(12, 6)
        c.capsule(3, 3, 9, 3, 1.6, "Y")
        c.capsule(6, 3, 9, 3, 1.0, "y" if k == 0 else "w")
        c.hline(0, 3, 2 + k, "o")
        c.outline("O")
        out.append(c)
    return out


def bossbar():
    frame = Canvas(104, 14)
    frame.rect(0, 0, 103, 13, "k")
    frame.rect(1, 1, 102, 12, "L")
    frame.rect(2, 2, 101, 11, "K")
    fill = Canvas(104, 14)
    fill.rect(2, 2, 101, 11, "r")
    fill.rect(2, 2, 101, 4, "p")
    fill.rect(2, 10, 101, 11, "R")
    skull = Canvas(16, 16)
    skull.ellipse(8, 7, 6, 5.5, "w")
    skull.rect(5, 11, 11, 14, "w")
    skull.disc(5.5, 7, 1.5, "k")
    skull.disc(10.5, 7, 1.5, "k")
    skull.set(8, 10, "k")
    for x in (6, 8, 10):
        skull.vline(x, 12, 14, "l")
    skull.outline("k")
    return frame, fill, skull


def dialog():
    """The boss intro's dialog box and the plate with the boss's name, at the world's density."""
    box = Canvas(496, 80)
    box.rect(1, 2, 495, 79, "K")
    box.rect(0, 0, 494, 77, "U")
    box.rect(2, 2, 492, 75, "L")
    box.hline(2, 492, 2, "T")
    box.rect(5, 6, 489, 71, "T")
    box.rect(6, 7, 488, 70, "L")
    for x, y in ((5, 6), (489, 6), (5, 71), (489, 71)):
        box.set(x, y, "U")
    box.outline("k")
    plate = Canvas(104, 20)
    plate.rect(1, 2, 103, 19, "K")
    plate.rect(0, 0, 102, 17, "Z")
    plate.hline(1, 101, 1, "p")
    plate.rect(0, 15, 102, 17, "R")
    plate.outline("k")
    return box, plate


def barrier_logs():
    c = Canvas(32, 64)
    for k in range(4):
        y = 62 - k * 15
        c.capsule(4, y - 6, 27, y - 6, 6.5, "b")
        c.hline(4, 27, y - 10, "t")
        c.ellipse(27, y - 6, 4, 6.5, "t")
        c.ring(27, y - 6, 2, 3, "b")
    c.outline("k")
    return c


def barrier_spikes():
    c = Canvas(32, 64)
    c.rect(4, 8, 27, 63, "B")
    c.rect(4, 8, 7, 63, "b")
    for k in range(7):
        y = 11 + k * 8
        c.poly([(0, y + 3), (6, y), (6, y + 6)], "l")
        c.poly([(31, y + 3), (25, y), (25, y + 6)], "q")
    for k in range(3):
        c.poly([(6 + k * 8, 9), (10 + k * 8, 0), (14 + k * 8, 9)], "l")
    c.outline("k")
    return c


def barrier_stones():
    c = Canvas(32, 64)
    stones = [(16, 55, 13, 8), (10, 42, 9, 7), (22, 40, 9, 7), (15, 28, 10, 7), (17, 15, 8, 7), (14, 5, 6, 4)]
    for x, y, rx, ry in stones:
        c.ellipse(x, y, rx, ry, "c")
        c.ellipse(x - 2, y - 2, rx * 0.6, ry * 0.5, "q")
    for x, y, rx, ry in stones:
        c.ellipse(x + rx * 0.4, y + ry * 0.5, rx * 0.3, ry * 0.25, "C")
    c.outline("k")
    return c


def flames():
    out = []
    for k in range(4):
        c = Canvas(16, 24)
        sway = (0, 1, 0, -1)[k]
        c.poly([(3, 22), (13, 22), (12 + sway, 10), (8 + sway * 2, 1 + k % 2), (4 + sway, 10)], "o")
        c.poly([(5, 22), (11, 22), (10 + sway, 13), (8 + sway, 7), (6 + sway, 13)], "Y")
        c.ellipse(8, 19, 2.5, 3, "y")
        c.outline("R")
        out.append(c)
    return out


def build(sf):
    for boss, frames in (("goblin", goblin_frames()), ("soldier", soldier_frames()), ("knight", knight_frames())):
        for anim, sprites in frames.items():
            for i, f in enumerate(sprites):
                sf.add(f"boss/{boss}/{anim}/{i}", f)
    for i, f in enumerate(bullet()):
        sf.add(f"boss/bullet/{i}", f)
    frame, fill, skull = bossbar()
    sf.add("ui/bossbar/frame", frame)
    sf.add("ui/bossbar/fill", fill)
    sf.add("ui/bossbar/skull", skull)
    box, plate = dialog()
    sf.add("ui/dialog/box", box)
    sf.add("ui/dialog/name", plate)
    sf.add("props/barrier/logs", barrier_logs())
    sf.add("props/barrier/spikes", barrier_spikes())
    sf.add("props/barrier/stones", barrier_stones())
    for i, f in enumerate(flames()):
        sf.add(f"ui/flame/{i}", f)
