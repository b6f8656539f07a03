"""The user interface: control buttons, labels, stars, panels, signs, loading screen and the main menu.

Drawn at the world's pixel size: one art pixel is two and a half canvas pixels of the 1280 x 720
canvas, as one of the hacker's pixels is, so each picture here is its place on the canvas divided by
2.5, in the shape of that place. Outlines are one pixel wide, like the sprites'."""
import math

import backdrops
import terrain
from pixel import CLEAR, Canvas, rng

BUTTON = 38    # a round button on a panel or a menu page, and the pause and music buttons
CONTROL = 64   # the run, jump and shock buttons
HEADER_TOP, HEADER_BOTTOM = 3, 24  # a panel's header rows; the game centres the titles on them
PAGE_W, PAGE_H = 512, 288  # a picture that fills the canvas

# Each button face: its rim, the rim's lit top and dark bottom, the face's shadow and its shine.
FACES = {
    "T": dict(rim="U", lit="G", dark="g", shade="L", shine="U"),
    "V": dict(rim="m", lit="N", dark="K", shade="N", shine="v"),
    "Z": dict(rim="R", lit="r", dark="K", shade="r", shine="p"),
    "D": dict(rim="E", lit="e", dark="M", shade="P", shine="E"),
}
# A panel header's lit top row and its dark bottom row.
HEADERS = {"R": ("r", "K"), "M": ("D", "P"), "P": ("M", "K"), "O": ("o", "B"), "N": ("n", "m")}
# One step darker, for the held look of a button.
DARKER = {"w": "l", "l": "G", "G": "U", "U": "T", "T": "L", "g": "K", "V": "N", "N": "m", "n": "N", "v": "V",
          "Z": "r", "r": "R", "p": "Z", "D": "P", "E": "D", "e": "E", "Y": "o", "y": "Y", "M": "P"}


def rounded(c, x0, y0, x1, y1, r, colour):
    """A filled rectangle with corners cut round by radius r."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            dx = max(x0 + r - x, 0, x - (x1 - r))
            dy = max(y0 + r - y, 0, y - (y1 - r))
            if dx * dx + dy * dy <= r * r + 0.5:
                c.set(x, y, colour)


def shadowed(c, picture, dx, dy, shadow):
    """Blits `picture` with a copy in `shadow` under it, moved by (dx, dy)."""
    mask = picture.copy()
    for y in range(mask.h):
        for x in range(mask.w):
            if mask.px[y][x] != CLEAR:
                mask.px[y][x] = shadow
    c.blit(mask, dx, dy)
    c.blit(picture, 0, 0)


# Icons: drawn in white on their own canvas around its middle m, u canvas pixels of the old 32-pixel
# button to a unit, so that each has the same share of its button at any size. '.' cuts holes.

def arrow(c, m, u, direction):
    d = 1 if direction == "right" else -1
    c.poly([(m + d * 8 * u, m), (m - d * 2 * u, m - 9 * u), (m - d * 2 * u, m + 9 * u)], "w")
    lo, hi = sorted((m - d * 9 * u, m - d * 1 * u))
    c.rect(lo, m - 3.5 * u, hi, m + 3 * u, "w")


def up_arrow(c, m, u):
    c.poly([(m, m - 10 * u), (m + 9 * u, m + 1 * u), (m - 9 * u, m + 1 * u)], "w")
    c.rect(m - 3.5 * u, m, m + 3 * u, m + 9 * u, "w")


def bolt(c, m, u):
    pts = [(2, -11), (-7, 1), (-1, 1), (-3, 11), (7, -2), (1, -2), (5, -11)]
    c.poly([(m + x * u, m + y * u) for x, y in pts], "Y")
    c.poly([(m + x * u, m + y * u) for x, y in ((2, -10), (-5, 0), (-2.5, 0))], "y")
    c.shade("Y", "o", lambda x, y: y > m + 5 * u)


def pause(c, m, u):
    rounded(c, int(m - 7 * u), int(m - 8 * u), int(m - 2 * u), int(m + 7 * u), 1, "w")
    rounded(c, int(m + 1 * u), int(m - 8 * u), int(m + 6 * u), int(m + 7 * u), 1, "w")


def note(c, m, u, crossed=False):
    c.ellipse(m - 5 * u, m + 6 * u, 3.6 * u, 2.8 * u, "w")
    c.ellipse(m + 5 * u, m + 4 * u, 3.6 * u, 2.8 * u, "w")
    c.rect(m - 2 * u, m - 8 * u, m - 0.5 * u, m + 6 * u, "w")
    c.rect(m + 7 * u, m - 10 * u, m + 8.5 * u, m + 4 * u, "w")
    c.poly([(m - 2 * u, m - 8 * u), (m + 8.5 * u, m - 11 * u), (m + 8.5 * u, m - 6.5 * u), (m - 2 * u, m - 3.5 * u)],
           "w")
    if crossed:
        c.capsule(m - 10 * u, m - 10 * u, m + 10 * u, m + 10 * u, 1.8 * u, "Z")


def retry(c, m, u):
    c.ring(m, m, 5 * u, 8.5 * u, "w")
    for y in range(c.h):
        for x in range(c.w):
            if y < m and x > m + 1 * u:
                if c.get(x, y) == "w":
                    c.set(x, y, CLEAR)
    c.poly([(m + 1 * u, m - 13 * u), (m + 9 * u, m - 6.5 * u), (m + 1 * u, m - 1 * u)], "w")


def home(c, m, u):
    c.poly([(m, m - 11 * u), (m + 11 * u, m + 0.5 * u), (m - 11 * u, m + 0.5 * u)], "w")
    c.rect(m - 7 * u, m, m + 6 * u, m + 9 * u, "w")
    c.rect(m + 3 * u, m - 9 * u, m + 6 * u, m - 4 * u, "w")
    c.rect(m - 2 * u, m + 3 * u, m + 1 * u, m + 9 * u, CLEAR)


def play(c, m, u):
    c.poly([(m - 6 * u, m - 10 * u), (m + 9 * u, m), (m - 6 * u, m + 10 * u)], "w")


def cross(c, m, u):
    c.capsule(m - 6.5 * u, m - 6.5 * u, m + 6.5 * u, m + 6.5 * u, 2.3 * u, "w")
    c.capsule(m - 6.5 * u, m + 6.5 * u, m + 6.5 * u, m - 6.5 * u, 2.3 * u, "w")


def gear(c, m, u):
    for k in range(8):
        a = k * math.pi / 4
        c.capsule(m, m, m + math.cos(a) * 9.5 * u, m + math.sin(a) * 9.5 * u, 2.2 * u, "w")
    c.disc(m, m, 7.5 * u, "w")
    c.disc(m, m, 3 * u, CLEAR)


def info(c, m, u):
    c.disc(m, m - 8.5 * u, 2.3 * u, "w")
    c.rect(m - 2 * u, m - 4 * u, m + 1.5 * u, m + 8 * u, "w")
    c.rect(m - 4.5 * u, m + 6.5 * u, m + 4 * u, m + 9 * u, "w")
    c.rect(m - 4.5 * u, m - 4 * u, m - 2 * u, m - 2 * u, "w")


def cart(c, m, u):
    c.capsule(m - 12 * u, m - 9 * u, m - 9 * u, m - 7 * u, 1 * u, "w")
    c.poly([(m - 10 * u, m - 7 * u), (m + 10 * u, m - 7 * u), (m + 7 * u, m + 3 * u), (m - 7 * u, m + 3 * u)], "w")
    c.disc(m - 5 * u, m + 7 * u, 2.2 * u, "w")
    c.disc(m + 4 * u, m + 7 * u, 2.2 * u, "w")
    c.disc(m, m - 2 * u, 2.6 * u, "Y")


def link(c, m, u):
    c.ring(m - 4 * u, m + 3 * u, 3 * u, 5.5 * u, "w")
    c.ring(m + 4 * u, m - 3 * u, 3 * u, 5.5 * u, "w")
    c.capsule(m - 3 * u, m + 2 * u, m + 3 * u, m - 2 * u, 1.6 * u, "w")


def chevron(c, m, u, direction):
    d = 1 if direction == "right" else -1
    c.capsule(m - d * 4 * u, m - 8 * u, m + d * 4.5 * u, m, 2.4 * u, "w")
    c.capsule(m + d * 4.5 * u, m, m - d * 4 * u, m + 8 * u, 2.4 * u, "w")


BUTTONS = {
    "left": lambda c, m, u: arrow(c, m, u, "left"),
    "right": lambda c, m, u: arrow(c, m, u, "right"),
    "jump": up_arrow,
    "shock": bolt,
    "pause": pause,
    "music_on": note,
    "music_off": lambda c, m, u: note(c, m, u, crossed=True),
    "retry": retry,
    "menu": home,
    "next": play,
    "resume": play,
    "close": cross,
    "options": gear,
    "about": info,
    "market": cart,
    "link": link,
    "arrow_left": lambda c, m, u: chevron(c, m, u, "left"),
    "arrow_right": lambda c, m, u: chevron(c, m, u, "right"),
}
FACE_OF = {"next": "V", "resume": "V", "close": "Z", "shock": "D"}
CONTROLS = ("left", "right", "jump", "shock")


def round_button(icon, face="T", size=BUTTON):
    f = FACES[face]
    c = Canvas(size, size)
    m = size / 2 - 0.5
    r = m - 1
    rim = max(2, round(size / 19))
    c.disc(m, m + 1, r - 0.5, "K")
    c.disc(m, m, r - 0.5, f["rim"])
    c.shade(f["rim"], f["lit"], lambda x, y: y < m - r * 0.55)
    c.shade(f["rim"], f["dark"], lambda x, y: y > m + r * 0.6)
    c.disc(m, m, r - 0.5 - rim, face)
    c.shade(face, f["shade"], lambda x, y: (x - m) ** 2 + (y - m - r * 1.15) ** 2 < (r * 0.7) ** 2)
    c.ellipse(m - r * 0.15, m - r * 0.58, r * 0.45, r * 0.14, f["shine"],
              only=lambda x, y: c.get(x, y) in (face, f["shade"]))
    u = size / 32
    mark = Canvas(size, size)
    icon(mark, m, u)
    for _ in range(max(1, round(u))):
        mark.shade_edge("w", "l", 0, 1)
    shadowed(c, mark, 0, max(1, round(u)), "K")
    c.outline("k")
    return c


def pressed(button):
    """The look while held: sunk by one pixel, a step darker."""
    c = Canvas(button.w, button.h)
    c.blit(button, 0, 1)
    c.px = [[DARKER.get(p, p) for p in row] for row in c.px]
    return c


def wide_button(face):
    f = FACES[face]
    w, h = 128, 40
    c = Canvas(w, h)
    rounded(c, 1, 3, w - 2, h - 2, 4, "K")
    rounded(c, 1, 1, w - 2, h - 5, 4, f["rim"])
    rounded(c, 3, 3, w - 4, h - 7, 3, face)
    c.hline(5, w - 6, 3, f["shine"])
    c.hline(4, w - 5, 4, f["shine"] if face != "T" else "U")
    c.shade(face, f["shade"], lambda x, y: y > h - 13)
    c.hline(4, w - 5, h - 4, f["dark"])
    c.outline("k")
    return c


def star(size, filled):
    c = Canvas(size, size)
    m = (size - 1) / 2
    r = m - 0.5
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.47
        pts.append((m + 0.5 + math.cos(a) * rr, m + 1.2 + math.sin(a) * rr))
    face, shade, lit = ("Y", "o", "y") if filled else ("g", "K", "G")
    c.poly(pts, face)
    c.shade(face, shade, lambda x, y: y > m + size * 0.14 or (x > m + size * 0.2 and y > m - size * 0.05))
    # A lit edge along the upper left of each arm, and a glint.
    c.shade_edge(face, lit, -1, 0)
    c.shade(lit, face, lambda x, y: y > m + 1)
    c.set(m - size * 0.12, m - size * 0.08, "w" if filled else lit)
    c.outline("k")
    return c


def coin_icon(size=22):
    c = Canvas(size, size)
    m = (size - 1) / 2
    c.disc(m, m + 1, m - 1, "O")
    c.disc(m, m, m - 1, "Y")
    c.ring(m, m, m - 4, m - 2.6, "o")
    c.shade("Y", "y", lambda x, y: (x - m) + (y - m) < -m * 0.9)
    c.rect(m - 1, m - size * 0.22, m, m + size * 0.22, "O")
    c.rect(m - 1, m - size * 0.22, m - 1, m + size * 0.15, "y")
    c.outline("k")
    return c


def clock_icon(size=22):
    c = Canvas(size, size)
    m = (size - 1) / 2
    c.rect(m - 2, 0.5, m + 1, 2, "G")
    c.disc(m, m + 1, m - 1.5, "G")
    c.disc(m, m + 1, m - 3, "w")
    c.shade("w", "l", lambda x, y: y > m + 4)
    for k in range(12):
        a = k * math.pi / 6
        c.set(m + math.cos(a) * (m - 4.5), m + 1 + math.sin(a) * (m - 4.5), "G")
    c.line(m, m + 1, m, m - 5, "k")
    c.line(m, m + 1, m + 4, m + 2, "k")
    c.set(m, m + 1, "r")
    c.outline("k")
    return c


def skull_icon(c, x, y):
    """A 15 x 16 skull with its top-left corner at (x, y)."""
    c.ellipse(x + 7, y + 6.5, 7, 6.5, "w")
    rounded(c, x + 3, y + 10, x + 11, y + 15, 1, "w")
    c.shade("w", "l", lambda px, py: py > y + 10 or px > x + 10)
    for ex in (x + 4, x + 9):
        c.rect(ex, y + 6, ex + 1, y + 8, "k")
    c.set(x + 7, y + 10, "K"); c.set(x + 7, y + 11, "K")
    for tx in (x + 5, x + 7, x + 9):
        c.vline(tx, y + 13, y + 15, "K")


def bulb_icon(c, x, y):
    """A 12 x 17 light bulb with its top-left corner at (x, y)."""
    c.disc(x + 6, y + 6, 5.6, "y")
    c.shade("y", "Y", lambda px, py: px > x + 7 or py > y + 9)
    c.set(x + 4, y + 3, "w"); c.set(x + 3, y + 4, "w")
    c.rect(x + 3, y + 12, x + 9, y + 16, "l")
    for ry in (y + 13, y + 15):
        c.hline(x + 3, x + 9, ry, "G")


def panel(w, h, header, icon=None):
    lit, dark = HEADERS[header]
    c = Canvas(w, h)
    rounded(c, 1, 3, w - 2, h - 2, 3, "K")
    rounded(c, 1, 1, w - 2, h - 4, 3, "U")
    c.hline(4, w - 5, 1, "G")
    c.rect(3, 3, w - 4, h - 6, "L")
    c.rect(3, HEADER_TOP, w - 4, HEADER_BOTTOM, header)
    c.hline(3, w - 4, HEADER_TOP, lit)
    c.hline(3, w - 4, HEADER_BOTTOM, dark)
    c.hline(3, w - 4, HEADER_BOTTOM + 1, "K")
    # The well the panel's contents sit in, sunk: dark along its top and left, lit along the bottom.
    c.rect(7, HEADER_BOTTOM + 6, w - 8, h - 10, "T")
    c.hline(7, w - 8, HEADER_BOTTOM + 6, "K")
    c.vline(7, HEADER_BOTTOM + 6, h - 10, "K")
    c.hline(8, w - 8, h - 10, "U")
    for sx in (5, w - 6):
        c.set(sx, h - 8, "g")
    if icon:
        icon(c)
    c.outline("k")
    return c


def block_letters(c, text, font, x, y, cell, colours, gap):
    """Letters of a small block font, `cell` pixels a block, lit along their tops and dark along their bottoms."""
    lit, face, dark = colours
    for ch in text:
        rows = font[ch]
        for yy, row in enumerate(rows):
            for xx, p in enumerate(row):
                if p == "#":
                    c.rect(x + xx * cell[0], y + yy * cell[1], x + (xx + 1) * cell[0] - 1, y + (yy + 1) * cell[1] - 1,
                           face)
        x += len(rows[0]) * cell[0] + gap
    c.shade_edge(face, lit, 0, -1)
    c.shade_edge(face, dark, 0, 1)
    return x


TITLE_FONT = {
    "S": [".###", "#...", ".##.", "...#", "###."], "P": ["###.", "#..#", "###.", "#...", "#..."],
    "A": [".##.", "#..#", "####", "#..#", "#..#"], "R": ["###.", "#..#", "###.", "#.#.", "#..#"],
    "K": ["#..#", "#.#.", "##..", "#.#.", "#..#"], "U": ["#..#", "#..#", "#..#", "#..#", ".##."],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
}


def title():
    c = Canvas(264, 60)
    letters = Canvas(264, 60)
    x = 8
    for i, ch in enumerate("SPARKRUN"):
        colours = ("y", "Y", "o") if i < 5 else ("e", "E", "D")
        block_letters(letters, ch, TITLE_FONT, x, 18, (6, 8), colours, 0)
        x += 32
    # A spark over the K.
    bolt_pts = [(141, 0), (128, 14), (136, 14), (130, 27), (146, 10), (138, 10), (145, 0)]
    letters.poly(bolt_pts, "e")
    letters.poly([(141, 1), (131, 13), (134, 13)], "w")
    shadowed(c, letters, 0, 3, "K")
    c.outline("k")
    return c


SIGN_FONT = {
    "B": ["###.", "#..#", "###.", "#..#", "#..#", "###."],
    "U": ["#..#", "#..#", "#..#", "#..#", "#..#", ".##."],
    "S": [".###", "#...", ".##.", "...#", "...#", "###."],
    "T": ["###", ".#.", ".#.", ".#.", ".#.", ".#."],
    "E": ["####", "#...", "###.", "#...", "#...", "####"],
    "D": ["###.", "#..#", "#..#", "#..#", "#..#", "###."],
    "!": ["#", "#", "#", "#", ".", "#"],
}


def busted_sign():
    w, h = 134, 34
    c = Canvas(w, h)
    rounded(c, 1, 3, w - 2, h - 2, 3, "K")
    rounded(c, 1, 1, w - 2, h - 4, 3, "R")
    c.rect(3, 3, w - 4, h - 6, "r")
    c.hline(4, w - 5, 3, "p")
    c.hline(3, w - 4, h - 6, "R")
    for sx in (5, w - 6):
        c.set(sx, 6, "p"); c.set(sx, h - 9, "R")
    letters = Canvas(w, h)
    block_letters(letters, "BUSTED!", SIGN_FONT, 10, 5, (4, 4), ("w", "w", "l"), 3)
    shadowed(c, letters, 1, 1, "R")
    c.outline("k")
    return c


def level_button(locked):
    s = 48
    c = Canvas(s, s)
    rim, face, lit = ("g", "K", "G") if locked else ("U", "T", "G")
    rounded(c, 1, 3, s - 2, s - 2, 3, "k" if locked else "K")
    rounded(c, 1, 1, s - 2, s - 4, 3, rim)
    c.hline(4, s - 5, 1, lit)
    c.rect(4, 4, s - 5, s - 7, face)
    c.hline(4, s - 5, 4, "L" if not locked else "k")
    c.vline(4, 4, s - 7, "L" if not locked else "k")
    c.outline("k")
    return c


def lock_icon():
    c = Canvas(20, 24)
    c.ring(9.5, 8, 4, 6.5, "G")
    c.shade("G", "l", lambda x, y: x < 9)
    rounded(c, 1, 10, 18, 22, 2, "Y")
    c.hline(2, 17, 10, "y")
    c.shade("Y", "o", lambda x, y: y > 19)
    c.rect(9, 13, 10, 17, "k")
    c.rect(8, 13, 11, 14, "k")
    c.outline("k")
    return c


def tick_icon():
    c = Canvas(24, 20)
    c.capsule(3.5, 10.5, 9, 16, 2.6, "V")
    c.capsule(9, 16, 20.5, 3.5, 2.6, "V")
    c.shade_edge("V", "v", 0, -1)
    c.shade_edge("V", "N", 0, 1)
    c.outline("k")
    return c


def crown_icon():
    c = Canvas(28, 24)
    c.poly([(2, 20), (2, 6), (8, 12), (14, 2), (20, 12), (26, 6), (26, 20)], "Y")
    c.shade_edge("Y", "y", 0, -1)
    c.rect(2, 17, 25, 21, "o")
    c.hline(2, 25, 17, "Y")
    for x, col in ((7, "E"), (13, "r"), (19, "E")):
        c.rect(x, 18, x + 1, 19, col)
    c.disc(13.5, 10, 1.5, "r")
    c.outline("k")
    return c


def chest():
    s = 48
    c = Canvas(s, s)
    rounded(c, 4, 20, 43, 45, 2, "b")
    c.ellipse(23.5, 20, 19.5, 12, "b", only=lambda x, y: y <= 20)
    c.shade_edge("b", "t", 0, -1)
    for y in (28, 36):
        c.hline(5, 42, y, "B")
    c.rect(4, 21, 43, 23, "B")
    for x in (9, 38):
        c.rect(x, 11, x + 1, 45, "O")
    # Coins spilling over the lid.
    for x, y in ((12, 8), (24, 3), (35, 7), (18, 6), (30, 4)):
        c.disc(x, y + 3, 2.6, "Y")
        c.set(x - 1, y + 2, "y")
    rounded(c, 20, 18, 27, 28, 1, "Y")
    c.hline(20, 27, 18, "y")
    c.rect(23, 22, 24, 25, "k")
    c.rect(4, 42, 43, 45, "B")
    c.outline("k")
    return c


def switch(on):
    c = Canvas(24, 12)
    c.rect(2, 1, 21, 10, "V" if on else "g")
    c.disc(6 if not on else 17, 5.5, 4.5, "w")
    c.outline("k")
    return c


def ad_icon():
    c = Canvas(24, 20)
    rounded(c, 1, 1, 22, 16, 1, "g")
    c.rect(3, 3, 20, 14, "D")
    c.shade("D", "E", lambda x, y: y < 5)
    c.poly([(9, 5), (16, 9), (9, 13)], "w")
    c.rect(8, 17, 15, 18, "g")
    c.outline("k")
    return c


def butterfly():
    out = []
    for k in range(4):
        c = Canvas(28, 24)
        spread = (1.0, 0.6, 0.2, 0.6)[k]
        for side in (-1, 1):
            c.ellipse(13.5 + side * 7 * spread, 8, 6 * spread + 1.2, 6.4, "i")
            c.ellipse(13.5 + side * 7 * spread, 8, 4 * spread + 0.6, 4.4, "p")
            c.ellipse(13.5 + side * 5 * spread, 16, 4 * spread + 1.2, 4.2, "i")
            c.set(13.5 + side * 6 * spread, 7, "y")
            c.set(13.5 + side * 6 * spread, 8, "y")
        c.rect(13, 5, 14, 20, "k")
        c.set(11, 2, "k"); c.set(12, 3, "k")
        c.set(16, 2, "k"); c.set(15, 3, "k")
        c.outline("K")
        out.append(c)
    return out


SKY = {"spring": ("1", "2"), "autumn": ("4", "6"), "winter": ("7", "8")}


def season_scene(season):
    """A canvas-filling picture of a season: its backdrop's hills and trees on its ground, its trees
    at the sides."""
    look = backdrops.LOOKS[season]
    top, haze = SKY[season]
    strip = backdrops.strip(season)
    ground = PAGE_H - 32
    hills = ground - strip.h
    c = Canvas(PAGE_W, PAGE_H, top)
    c.rect(0, hills + 24, PAGE_W - 1, PAGE_H - 1, haze)
    r = rng(len(season) + 40)
    for k in range(6):
        cx, cy = 40 + k * 86 + r.randrange(-20, 20), 24 + (k * 37) % 90
        for dx, rr in ((-12, 7), (0, 10), (13, 7), (5, 6)):
            c.ellipse(cx + dx, cy, rr * 1.5, rr * 0.7, look["cloud"])
    sky = set(look["sky"])
    for ox in range(0, PAGE_W, strip.w):
        for y in range(strip.h):
            for x in range(strip.w):
                p = strip.px[y][x]
                if p not in sky:
                    c.set(ox + x, hills + y, p)
    tree = terrain.tree(season)
    for x in (-18, PAGE_W - 46):
        c.blit(tree, x, ground - tree.h + 4)
    top_tile, fill_tile = terrain.top_tile(season), terrain.fill_tile(season)
    for x in range(0, PAGE_W, 16):
        c.blit(top_tile, x, ground)
        c.blit(fill_tile, x, ground + 16)
    if season == "winter":
        for _ in range(220):
            c.set(r.randrange(PAGE_W), r.randrange(ground), "w")
    return c


def loading_backdrop():
    c = Canvas(PAGE_W, PAGE_H, "L")
    r = rng(9)
    for k in range(40):
        y = 12 + k * 7
        x = r.randrange(-40, PAGE_W)
        length = r.randrange(30, 130)
        c.hline(x, x + length, y, "T")
        c.hline(x + length - 8, x + length, y, "U")
    for _ in range(60):
        c.set(r.randrange(PAGE_W), r.randrange(PAGE_H), "U")
    return c

class Finer:
    """Draws shapes laid out on a coarser grid, `k` of its pixels to one of that grid's: each
    shape is rasterised afresh at the finer size, with its own one-pixel edges."""

    def __init__(self, w, h, fill, k):
        self.k = k
        self.c = Canvas(round(w * k), round(h * k), fill)

    def rect(self, x0, y0, x1, y1, col):
        k = self.k
        self.c.rect(round(x0 * k), round(y0 * k), round((x1 + 1) * k) - 1, round((y1 + 1) * k) - 1, col)

    def hline(self, x0, x1, y, col):
        self.rect(x0, y, x1, y, col)

    def at(self, v):
        return (v + 0.5) * self.k - 0.5

    def disc(self, x, y, r, col):
        self.c.disc(self.at(x), self.at(y), r * self.k, col)

    def ellipse(self, x, y, rx, ry, col):
        self.c.ellipse(self.at(x), self.at(y), rx * self.k, ry * self.k, col)

    def line(self, x0, y0, x1, y1, col):
        self.c.capsule(self.at(x0), self.at(y0), self.at(x1), self.at(y1), self.k / 2, col)

    def capsule(self, x0, y0, x1, y1, r, col):
        self.c.capsule(self.at(x0), self.at(y0), self.at(x1), self.at(y1), r * self.k, col)


STORY_FINER = 76 / 64  # the story's pictures are 76 x 58 at the interface's pixel size


def story_scenes():
    """Three small pictures for the intro story: the hacker at a laptop, the spark, the run."""
    out = []
    a = Finer(64, 48, "0", STORY_FINER)
    a.rect(0, 36, 63, 47, "K")
    a.rect(20, 26, 44, 36, "g")
    a.rect(22, 18, 42, 27, "D")
    a.rect(24, 20, 40, 25, "E")
    for y in (21, 23):
        a.hline(25, 25 + (y * 3) % 13, y, "e")
    a.disc(12, 22, 6, "h")
    a.ellipse(14, 23, 3.5, 3.5, "s")
    a.rect(13, 22, 18, 23, "E")
    a.rect(7, 28, 17, 36, "h")
    out.append(a.c)
    b = Finer(64, 48, "0", STORY_FINER)
    for k in range(6):
        ang = k * math.pi / 3
        b.line(32, 24, 32 + math.cos(ang) * 22, 24 + math.sin(ang) * 18, "E")
    b.disc(32, 24, 8, "E")
    b.disc(32, 24, 5, "e")
    b.disc(32, 24, 2, "w")
    out.append(b.c)
    c = Finer(64, 48, "1", STORY_FINER)
    c.rect(0, 38, 63, 47, "n")
    c.rect(0, 38, 63, 39, "v")
    c.disc(20, 24, 5, "h")
    c.rect(17, 29, 23, 35, "h")
    c.capsule(19, 35, 14, 38, 1.5, "g")
    c.capsule(21, 35, 27, 37, 1.5, "g")
    c.rect(21, 23, 25, 24, "E")
    c.rect(44, 26, 52, 36, "M")
    c.disc(48, 22, 4, "s")
    c.rect(44, 18, 52, 20, "P")
    out.append(c.c)
    return out




def build(sf):
    for name, icon in BUTTONS.items():
        b = round_button(icon, FACE_OF.get(name, "T"), CONTROL if name in CONTROLS else BUTTON)
        sf.add(f"ui/button/{name}", b)
        sf.add(f"ui/button/{name}/pressed", pressed(b))
    # The level's music button shows "on" until its behaviour sets the picture.
    sf.alias("ui/button/music", "ui/button/music_on")
    sf.alias("ui/button/music/pressed", "ui/button/music_on/pressed")
    for name, face in (("wide", "T"), ("wide_go", "V"), ("wide_stop", "Z")):
        b = wide_button(face)
        sf.add(f"ui/button/{name}", b)
        sf.add(f"ui/button/{name}/pressed", pressed(b))
    sf.add("ui/gold", coin_icon())
    sf.add("ui/clock", clock_icon())
    sf.add("ui/star/earned", star(26, True))
    sf.add("ui/star/empty", star(26, False))
    sf.add("ui/star/small_earned", star(20, True))
    sf.add("ui/star/small_empty", star(20, False))
    sf.add("ui/star/big_earned", star(34, True))
    sf.add("ui/star/big_empty", star(34, False))
    sf.add("ui/busted", busted_sign())
    sf.add("ui/panel/death", panel(256, 160, "R", lambda c: skull_icon(c, 9, 6)))
    sf.add("ui/panel/pause", panel(154, 116, "M"))
    sf.add("ui/panel/busted", panel(154, 116, "P"))
    sf.add("ui/panel/complete", panel(192, 144, "O"))
    sf.add("ui/panel/tip", panel(256, 144, "N", lambda c: bulb_icon(c, 9, 5)))
    sf.add("ui/panel/ad", panel(320, 168, "O"))
    sf.add("ui/loading/backdrop", loading_backdrop())
    for i in range(8):
        sf.alias(f"ui/loading/hacker/{i}", f"hacker/walk/{i}")
    for s in ("spring", "autumn", "winter"):
        sf.add(f"ui/menu/page/{s}", season_scene(s))
    sf.alias("ui/menu/backdrop", "ui/menu/page/spring")
    sf.add("ui/menu/title", title())
    sf.add("ui/menu/level", level_button(False))
    sf.add("ui/menu/level_locked", level_button(True))
    sf.add("ui/menu/lock", lock_icon())
    sf.add("ui/menu/tick", tick_icon())
    sf.add("ui/menu/special_tick", crown_icon())
    sf.add("ui/menu/switch/on", switch(True))
    sf.add("ui/menu/switch/off", switch(False))
    sf.add("ui/menu/panel/about", panel(320, 220, "M"))
    sf.add("ui/menu/panel/market", panel(256, 192, "O"))
    sf.add("ui/menu/panel/options", panel(256, 192, "M"))
    sf.add("ui/menu/market", chest())
    sf.alias("ui/menu/link", "ui/button/link")
    sf.add("ui/menu/ad", ad_icon())
    for i, scene in enumerate(story_scenes()):
        sf.add(f"ui/menu/story/scene/{i}", scene)
    for i, f in enumerate(butterfly()):
        sf.add(f"butterfly/fly/{i}", f)
