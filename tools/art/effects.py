"""Glows and flashes drawn over the world: the goal device's halo and flash, the shock's glow, a spark."""
import math

from pixel import Canvas

# A 4 x 4 ordered dither: soft falloffs out of one see-through colour, the same on every run.
BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def glow(size, colour, core=None, power=1.6):
    """A round glow fading out to its edge; `core` fills the middle third solidly."""
    c = Canvas(size, size)
    m = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - m, y - m) / (size / 2)
            if d >= 1:
                continue
            share = (1 - d) ** power
            if share * 16 > BAYER[y % 4][x % 4] + 0.5:
                c.set(x, y, core if core and d < 0.3 else colour)
    return c


def flash():
    """The device's flash as it goes: a bright ring with a soft inside, 64 x 64."""
    c = glow(64, "~", power=0.8)
    c.ring(31.5, 31.5, 26, 30, "w")
    c.ring(31.5, 31.5, 23, 26, "e")
    return c


def spark():
    """One spark of a particle burst, white for the particles' own colour: a tiny cross."""
    c = Canvas(3, 3)
    c.hline(0, 2, 1, "w")
    c.vline(1, 0, 2, "w")
    return c


def build(sf):
    sf.add("fx/glow/device", glow(64, "*", power=0.45))
    sf.add("fx/glow/shock", glow(40, "%", "e", power=0.6))
    sf.add("fx/flash/device", flash())
    sf.add("fx/spark", spark())
