"""The hacker: a teal hoodie, a glowing visor, red sneakers. Faces right; 32 x 48 pixels."""
import math

from pixel import Canvas
from rig import gait, ik

W, H = 32, 48
GROUND = 46


def draw_head(c, cx, cy, eyes="visor", hood_back=0):
    # Hood with a pointed back, face opening to the front.
    c.ellipse(cx, cy, 7.5, 7, "h")
    c.poly([(cx - 7, cy - 2), (cx - 10 - hood_back, cy + 3), (cx - 5, cy + 6)], "h")
    c.shade("h", "H", lambda x, y: x < cx - 3 or y > cy + 5)
    c.ellipse(cx + 2.5, cy + 1.5, 4.8, 4.8, "s", only=lambda x, y: x > cx - 3)
    c.shade("s", "S", lambda x, y: x <= cx - 1 and y > cy)
    c.hline(cx - 5, cx + 2, cy - 6, "j")  # light on the hood's top
    if eyes == "visor":
        c.rect(cx - 1, cy - 1, cx + 7, cy + 1, "E")
        c.hline(cx, cx + 6, cy - 1, "e")
        c.set(cx + 7, cy + 1, "D")
        c.set(cx + 4, cy + 4, "z")
        c.set(cx + 5, cy + 4, "z")
    elif eyes == "dizzy":
        for ex in (cx + 1, cx + 5):
            c.set(ex - 1, cy - 1, "k"); c.set(ex + 1, cy - 1, "k"); c.set(ex, cy, "k")
            c.set(ex - 1, cy + 1, "k"); c.set(ex + 1, cy + 1, "k")
        c.rect(cx + 3, cy + 3, cx + 4, cy + 4, "z")
    elif eyes == "focus":
        c.rect(cx - 1, cy - 1, cx + 7, cy + 1, "e")
        c.hline(cx, cx + 6, cy - 1, "w")
        c.hline(cx + 3, cx + 6, cy + 4, "z")


def draw_leg(c, hip, foot, front):
    knee = ik(hip, foot, 7.5, 7.5, +1)
    pants = "g" if front else "K"
    c.capsule(hip[0], hip[1], knee[0], knee[1], 2.3, pants)
    c.capsule(knee[0], knee[1], foot[0], foot[1] - 1, 2.1, pants)
    fx, fy = foot
    shoe = "r" if front else "R"
    c.rect(fx - 2, fy - 2, fx + 3, fy, shoe)
    c.hline(fx - 2, fx + 3, fy, "w" if front else "l")


def draw_arm(c, shoulder, hand, front, bend=-1):
    elbow = ik(shoulder, hand, 5.5, 5.5, bend)
    sleeve = "h" if front else "H"
    c.capsule(shoulder[0], shoulder[1], elbow[0], elbow[1], 2.0, sleeve)
    c.capsule(elbow[0], elbow[1], hand[0], hand[1], 1.8, sleeve)
    c.disc(hand[0], hand[1], 1.6, "s" if front else "S")


def draw_torso(c, hip, shoulder, lean=0):
    hx, hy = hip
    sx, sy = shoulder
    c.poly([(sx - 5, sy - 1), (sx + 5, sy - 1), (hx + 6 + lean, hy + 1), (hx - 5 + lean, hy + 1)], "h")
    c.shade("h", "H", lambda x, y: x <= min(sx, hx) - 3)
    c.hline(hx - 4 + lean, hx + 5 + lean, hy, "H")  # hem
    # Lightning bolt on the chest.
    bx, by = sx, sy + 1
    c.draw_rows(["..YY", ".YY.", "YYYY", ".YY.", "YY..", "Y..."], bx - 1, by)


def hacker(hip, feet, hands, head_dy=0, eyes="visor", lean=0, hood_back=0, spark=None, tilt=0):
    """feet and hands: (back, front) points. Head follows the shoulders."""
    c = Canvas(W, H)
    hx, hy = hip
    shoulder = (hx + lean + tilt, hy - 10)
    sh_back = (shoulder[0] - 2, shoulder[1] + 1)
    sh_front = (shoulder[0] + 2, shoulder[1] + 1)
    draw_arm(c, sh_back, hands[0], front=False)
    draw_leg(c, (hx - 1, hy), feet[0], front=False)
    draw_torso(c, hip, shoulder, lean=0)
    draw_leg(c, (hx + 1, hy), feet[1], front=True)
    hc = Canvas(W, H)
    draw_head(hc, round(shoulder[0] + 1 + tilt), round(shoulder[1] - 7 + head_dy), eyes, hood_back)
    c.blit(hc, 0, 0)
    draw_arm(c, sh_front, hands[1], front=True)
    if spark:
        sx, sy, size = spark
        draw_spark(c, sx, sy, size)
    c.outline("k")
    return c


def draw_spark(c, x, y, size):
    c.disc(x, y, size, "E")
    c.disc(x, y, max(1, size - 1.5), "e")
    for k in range(4):
        a = k * math.pi / 2 + size
        c.line(x, y, x + math.cos(a) * (size + 3), y + math.sin(a) * (size + 3), "e")


def idle_frames():
    out = []
    for bob in (0, 0, 1, 1, 1, 0):
        hip = (15, 31 + bob)
        feet = ((13, GROUND), (19, GROUND))
        hands = ((12, 33 + bob), (20, 33 + bob))
        out.append(hacker(hip, feet, hands, head_dy=0))
    return out


def walk_frames(n=8):
    return [hacker(hip, feet, hands, lean=1) for _, hip, feet, hands in gait(n, 6, 3, (15, 31), GROUND, (16, 33), 5)]


def rise_frames():
    out = []
    for k in range(2):
        hip = (15, 29)
        feet = ((11, 41 + k), (21, 39 - k))
        hands = ((10, 18 - k), (22, 17 - k))
        out.append(hacker(hip, feet, hands, lean=1, hood_back=1))
    return out


def fall_frames():
    out = []
    for k in range(2):
        hip = (15, 30)
        feet = ((11, GROUND - 1), (20, GROUND - 2 + k))
        hands = ((8, 22 + k), (24, 22 - k))
        out.append(hacker(hip, feet, hands, hood_back=2 - k))
    return out


def attack_frames():
    out = []
    for k, size in enumerate((2, 3.5, 2.5, 3)):
        hip = (14, 31)
        feet = ((10, GROUND), (19, GROUND))
        hands = ((10, 29), (25, 24))
        out.append(hacker(hip, feet, hands, eyes="focus", lean=1, spark=(28, 24, size)))
    return out


def death_frames():
    hip = (14, 33)
    feet = ((9, GROUND), (22, GROUND - 3))
    hands = ((6, 20), (25, 21))
    return [hacker(hip, feet, hands, eyes="dizzy", tilt=-2)]


def shock_frames():
    """The flying electric shock: a crackling ball, 16 x 16."""
    out = []
    for k in range(4):
        c = Canvas(16, 16)
        c.disc(8, 8, 5 if k % 2 == 0 else 4.5, "D")
        c.disc(8, 8, 3.5, "E")
        c.disc(8, 8, 2, "e")
        for j in range(3):
            a = (k * 0.9 + j * 2.1)
            x1, y1 = 8 + math.cos(a) * 7, 8 + math.sin(a) * 7
            mx, my = 8 + math.cos(a + 0.5) * 4, 8 + math.sin(a + 0.5) * 4
            c.line(8, 8, mx, my, "e")
            c.line(mx, my, x1, y1, "E")
        c.set(8, 8, "w")
        out.append(c)
    return out


def dust_frames():
    """A puff of dust under the feet, 24 x 12."""
    out = []
    for k in range(5):
        c = Canvas(24, 12)
        r = 2 + k
        for dx in (-1, 1):
            c.disc(12 + dx * (3 + k * 1.5), 8 - k * 0.4, max(1, r - k * 0.6), "l")
        c.disc(12, 8 - k * 0.6, max(1, r - 1), "w" if k < 3 else "l")
        if k >= 3:
            c.replace("w", "l")
            for y in range(c.h):
                for x in range(c.w):
                    if (x + y + k) % 2 == 0 and c.get(x, y) != ".":
                        c.set(x, y, ".")
        out.append(c)
    return out


def build(sf):
    for name, frames in (("idle", idle_frames()), ("walk", walk_frames()), ("rise", rise_frames()),
                         ("fall", fall_frames()), ("attack", attack_frames()), ("death", death_frames())):
        for i, f in enumerate(frames):
            sf.add(f"hacker/{name}/{i}", f)
    for i, f in enumerate(shock_frames()):
        sf.add(f"shock/fly/{i}", f)
    for i, f in enumerate(dust_frames()):
        sf.add(f"fx/dust/{i}", f)
