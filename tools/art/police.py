"""The police chaser (faces right, 40 x 48) and its fog."""
import math

from people import person
from pixel import Canvas
from rig import gait

W, H = 40, 48
GROUND = 46


def torso(c, hip, shoulder):
    hx, hy = hip
    sx, sy = shoulder
    c.poly([(sx - 5, sy - 1), (sx + 6, sy - 1), (hx + 6, hy + 1), (hx - 5, hy + 1)], "M")
    c.shade("M", "P", lambda x, y: x <= min(sx, hx) - 3)
    c.hline(hx - 5, hx + 6, hy - 1, "K")  # belt
    c.set(hx + 2, hy - 1, "Y")
    c.rect(sx + 2, sy + 2, sx + 3, sy + 3, "Y")  # badge
    c.vline(sx, sy, hy - 2, "P")


def head(c, x, y, face="stern"):
    x, y = round(x), round(y)
    c.ellipse(x, y + 1, 5.5, 6, "s")
    c.shade("s", "S", lambda px, py: px < x - 2)
    # Cap with a peak to the front and a badge.
    c.rect(x - 6, y - 6, x + 5, y - 3, "P")
    c.rect(x - 5, y - 7, x + 4, y - 6, "P")
    c.hline(x - 6, x + 8, y - 2, "K")
    c.set(x, y - 5, "Y")
    c.set(x + 4, y, "k")  # eye
    c.hline(x + 2, x + 5, y - 1, "B")  # brow
    c.rect(x - 5, y + 4, x - 3, y + 6, "B")  # sideburn
    if face == "stern":
        c.hline(x + 2, x + 4, y + 4, "z")
    elif face == "shout":
        c.rect(x + 2, y + 3, x + 4, y + 5, "R")
    elif face == "tired":
        c.hline(x + 2, x + 4, y + 4, "z")
        c.set(x + 4, y + 1, "u")  # sweat
        c.set(x + 5, y + 2, "u")


STYLE = {
    "pants": "P", "pants_back": "K", "shoe": "k", "shoe_back": "k", "sole": "g", "sole_back": "g",
    "sleeve": "M", "sleeve_back": "P", "skin": "s", "skin_back": "S", "torso": torso, "lean": 1,
}


def cop(hip, feet, hands, face="stern", lean=1, baton=None):
    style = dict(STYLE, lean=lean)

    def extra(c):
        if baton:
            (x0, y0), (x1, y1) = baton
            c.capsule(x0, y0, x1, y1, 1.1, "K")
            c.set(x1, y1, "G")

    return person((W, H), hip, feet, hands, style, lambda c, x, y: head(c, x, y, face), extra)


def run_frames(n=8):
    return [cop(hip, feet, hands, lean=3, face="shout" if i % 4 < 2 else "stern")
            for i, hip, feet, hands in gait(n, 8, 5, (18, 31), GROUND, (20, 29), 6)]


def jump_frames():
    poses = [
        ((18, 34), ((14, GROUND), (23, GROUND)), ((14, 33), (25, 33))),   # crouch
        ((18, 31), ((14, GROUND), (25, GROUND - 3)), ((13, 24), (27, 24))),  # push
        ((18, 29), ((13, 42), (24, 38)), ((12, 19), (26, 18))),  # up
        ((18, 29), ((14, 40), (24, 36)), ((12, 19), (27, 20))),  # tuck
        ((18, 30), ((13, 43), (25, 40)), ((10, 22), (28, 21))),  # hold: stays until landing
    ]
    return [cop(h, f, a, lean=2) for h, f, a in poses]


def catch_frames():
    """Grab and swing the baton; the seventh frame (index 6) is the hit."""
    out = []
    swings = [(-60, 24), (-90, 20), (-120, 17), (-140, 16), (-100, 20), (-40, 27), (10, 30), (0, 29)]
    for i, (ang, hy) in enumerate(swings):
        hip = (17, 31)
        feet = ((13, GROUND), (23, GROUND))
        a = math.radians(ang)
        hand = (24 + math.cos(a) * 4, hy)
        tip = (hand[0] + math.cos(a) * 9, hand[1] + math.sin(a) * 9)
        out.append(cop(hip, feet, ((15, 30), hand), face="shout", lean=2, baton=(hand, tip)))
        if i == 6:
            c = out[-1]
            for k in range(5):
                b = k * 1.25
                c.line(tip[0], tip[1], tip[0] + math.cos(b) * 4, tip[1] + math.sin(b) * 4, "Y")
    return out


def stop_frames():
    out = []
    for bob in (0, 1, 1, 0):
        hip = (17, 32 + bob)
        feet = ((12, GROUND), (23, GROUND))
        hands = ((15, 36), (23, 36))
        out.append(cop(hip, feet, hands, face="tired", lean=4 + bob))
    return out


def fog():
    """A soft bank of fog, 96 x 32; the prefab stretches it and the fog behaviour keeps it by the hacker."""
    c = Canvas(96, 32)
    for k, (x, y, r) in enumerate([(14, 22, 10), (30, 18, 13), (48, 20, 14), (66, 17, 12), (82, 22, 11),
                                   (40, 26, 9), (60, 26, 10), (20, 27, 6), (88, 28, 5)]):
        c.disc(x, y, r, "=")
    for y in range(c.h):
        for x in range(c.w):
            if c.get(x, y) == "=" and (y < 10 or (x * 7 + y * 3) % 11 == 0):
                c.set(x, y, "~")
    return c


SMOKE_SHADES = [(":", "dce8f820"), (";", "dce8f840"), ("+", "dce8f860"), ("-", "dce8f880"), ("@", "dce8f8a0")]


def smoke_puff():
    """One soft puff of the chase's smoke, 16 x 16: densest in the middle, fading to nothing at its rim."""
    c = Canvas(16, 16)
    for y in range(c.h):
        for x in range(c.w):
            d = math.hypot(x - 7.5, y - 7.5) / 8
            if d < 1:
                c.set(x, y, SMOKE_SHADES[min(len(SMOKE_SHADES) - 1, int((1 - d) * len(SMOKE_SHADES) * 1.2))][0])
    return c


def build(sf):
    for name, frames in (("police/run", run_frames()), ("police/jump", jump_frames()),
                         ("police/catch", catch_frames()), ("police/stop", stop_frames())):
        for i, f in enumerate(frames):
            sf.add(f"{name}/{i}", f)
    sf.add("fx/fog", fog())
    for char, rgba in SMOKE_SHADES:
        sf.extra_colour(char, rgba)
    sf.add("fx/smoke", smoke_puff())
