"""The user interface: control buttons, labels, stars, banner, panels, loading screen and the main menu.

Sprites here are for the 1280 x 720 canvas at three canvas pixels per sprite pixel."""
import math

from pixel import Canvas, rng


def round_button(icon, face="T", rim="U", size=32):
    c = Canvas(size, size)
    m = size / 2 - 0.5
    c.disc(m, m + 1, m, "K")
    c.disc(m, m, m, rim)
    c.disc(m, m, m - 2, face)
    shine = {"T": "U", "V": "v", "Z": "p", "D": "E"}.get(face, "U")
    c.ellipse(m, m - m * 0.55, m * 0.55, m * 0.2, shine)
    icon(c, size)
    c.outline("k")
    return c


def arrow(c, s, direction):
    m = s / 2
    d = 1 if direction == "right" else -1
    c.poly([(m + d * 7, m), (m - d * 3, m - 8), (m - d * 3, m + 8)], "w")
    c.rect(min(m - d * 9, m - d * 3), m - 3, max(m - d * 9, m - d * 3), m + 2, "w")


def up_arrow(c, s):
    m = s / 2
    c.poly([(m, m - 9), (m + 8, m + 1), (m - 8, m + 1)], "w")
    c.rect(m - 3, m, m + 2, m + 8, "w")


def bolt(c, s, colour="Y"):
    m = s / 2
    c.poly([(m + 2, m - 10), (m - 6, m + 1), (m - 1, m + 1), (m - 3, m + 10), (m + 6, m - 2), (m + 1, m - 2),
            (m + 4, m - 10)], colour)


def pause(c, s):
    m = s / 2
    c.rect(m - 6, m - 7, m - 2, m + 7, "w")
    c.rect(m + 1, m - 7, m + 5, m + 7, "w")


def note(c, s, crossed=False):
    m = s / 2
    c.disc(m - 4, m + 6, 3, "w")
    c.disc(m + 5, m + 4, 3, "w")
    c.rect(m - 2, m - 8, m - 1, m + 6, "w")
    c.rect(m + 7, m - 10, m + 8, m + 4, "w")
    c.poly([(m - 2, m - 8), (m + 8, m - 10), (m + 8, m - 6), (m - 2, m - 4)], "w")
    if crossed:
        c.capsule(m - 9, m - 9, m + 9, m + 9, 1.5, "Z")


def retry(c, s):
    m = s / 2
    c.ring(m, m, 5, 8, "w")
    for y in range(int(m - 9), int(m)):
        for x in range(int(m), int(m + 10)):
            if c.get(x, y) == "w" and x > m + 1:
                c.set(x, y, "T")
    c.poly([(m + 2, m - 12), (m + 9, m - 6), (m + 1, m - 2)], "w")


def home(c, s):
    m = s / 2
    c.poly([(m, m - 10), (m + 10, m), (m - 10, m)], "w")
    c.rect(m - 7, m, m + 6, m + 8, "w")
    c.rect(m - 2, m + 3, m + 1, m + 8, "T")


def play(c, s):
    m = s / 2
    c.poly([(m - 5, m - 9), (m + 8, m), (m - 5, m + 9)], "w")


def cross(c, s):
    m = s / 2
    c.capsule(m - 6, m - 6, m + 6, m + 6, 2, "w")
    c.capsule(m - 6, m + 6, m + 6, m - 6, 2, "w")


def gear(c, s):
    m = s / 2
    for k in range(8):
        a = k * math.pi / 4
        c.disc(m + math.cos(a) * 8, m + math.sin(a) * 8, 2.5, "w")
    c.disc(m, m, 7.5, "w")
    c.disc(m, m, 3, "T")


def info(c, s):
    m = s / 2
    c.disc(m, m - 8, 2, "w")
    c.rect(m - 2, m - 4, m + 1, m + 8, "w")
    c.rect(m - 4, m + 7, m + 3, m + 8, "w")


def cart(c, s):
    m = s / 2
    c.poly([(m - 10, m - 6), (m + 9, m - 6), (m + 6, m + 3), (m - 7, m + 3)], "w")
    c.disc(m - 5, m + 7, 2, "w")
    c.disc(m + 4, m + 7, 2, "w")
    c.disc(m, m - 2, 2.5, "Y")


def link(c, s):
    m = s / 2
    c.ring(m - 4, m + 2, 3, 5, "w")
    c.ring(m + 4, m - 2, 3, 5, "w")
    c.capsule(m - 3, m + 1, m + 3, m - 1, 1.5, "w")


def star(size, filled):
    c = Canvas(size, size)
    m = (size - 1) / 2
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = m if k % 2 == 0 else m * 0.45
        pts.append((m + 0.5 + math.cos(a) * r, m + 0.9 + math.sin(a) * r))
    c.poly(pts, "Y" if filled else "g")
    if filled:
        c.shade("Y", "o", lambda x, y: y > m + 2)
        c.set(m - 1, m - 1, "y")
        c.set(m, m - 2, "y")
    else:
        c.shade("g", "K", lambda x, y: y > m + 2)
    c.outline("k")
    return c


def coin_icon():
    c = Canvas(12, 12)
    c.disc(5.5, 5.5, 5, "Y")
    c.disc(5.5, 5.5, 3, "y", only=lambda x, y: x < 6)
    c.vline(6, 3, 8, "O")
    c.outline("k")
    return c


def shock_icon():
    c = Canvas(12, 12)
    c.disc(5.5, 5.5, 5, "D")
    c.poly([(6.5, 0.5), (2.5, 6.5), (5.5, 6.5), (4.5, 11.5), (9.5, 4.5), (6.5, 4.5), (7.5, 0.5)], "e")
    c.outline("k")
    return c


def panel(w, h, header, icon=None):
    c = Canvas(w, h)
    c.rect(1, 2, w - 2, h - 1, "K")
    c.rect(0, 0, w - 1, h - 3, "U")
    c.rect(2, 2, w - 3, h - 5, "L")
    c.rect(2, 2, w - 3, 17, header)
    c.hline(2, w - 3, 2, "w")
    c.hline(2, w - 3, 18, "K")
    c.rect(6, 22, w - 7, h - 9, "T")
    if icon:
        icon(c)
    c.outline("k")
    return c


def skull_icon(c, x=8, y=4):
    c.ellipse(x + 5, y + 5, 4.5, 4, "w")
    c.rect(x + 3, y + 8, x + 7, y + 10, "w")
    c.set(x + 3, y + 5, "k"); c.set(x + 7, y + 5, "k")


def bulb_icon(c, x=8, y=3):
    c.disc(x + 5, y + 5, 4, "y")
    c.rect(x + 3, y + 9, x + 7, y + 11, "l")


def banner():
    c = Canvas(120, 24)
    c.poly([(0, 2), (10, 12), (0, 22), (22, 22), (22, 2)], "R")
    c.poly([(119, 2), (109, 12), (119, 22), (97, 22), (97, 2)], "R")
    c.rect(10, 0, 109, 19, "r")
    c.rect(10, 0, 109, 2, "p")
    c.rect(10, 18, 109, 19, "R")
    c.outline("k")
    return c


def loading_backdrop():
    c = Canvas(160, 90, "L")
    r = rng(9)
    for k in range(14):
        y = 6 + k * 6
        x = r.randrange(0, 120)
        c.hline(x, x + r.randrange(10, 40), y, "T")
        c.disc(x, y, 1, "U")
    c.rect(30, 66, 129, 71, "K")
    return c


def menu_backdrop():
    c = Canvas(160, 90, "1")
    for y in range(0, 30):
        c.hline(0, 159, y, "2" if y < 10 else "1")
    for x in range(160):
        c.vline(x, int(58 + 6 * math.sin(x / 17)), 89, "3")
        c.vline(x, int(70 + 4 * math.sin(x / 11 + 1)), 89, "n")
        c.vline(x, int(80 + 2 * math.sin(x / 7 + 2)), 89, "N")
    for cx, cy in ((24, 14), (110, 22), (150, 8)):
        c.ellipse(cx, cy, 9, 3, "w")
        c.ellipse(cx + 5, cy - 2, 5, 3, "w")
    return c


def season_page(season):
    sky, hill, ground = {"spring": ("1", "n", "N"), "autumn": ("4", "f", "F"), "winter": ("7", "X", "x")}[season]
    c = Canvas(160, 90, sky)
    for x in range(160):
        c.vline(x, int(76 + 3 * math.sin(x / 13)), 89, hill)
        c.vline(x, int(84 + 2 * math.sin(x / 9 + 1)), 89, ground)
    return c


def title():
    c = Canvas(132, 30)
    font = {
        "S": [".###", "#...", ".##.", "...#", "###."], "P": ["###.", "#..#", "###.", "#...", "#..."],
        "A": [".##.", "#..#", "####", "#..#", "#..#"], "R": ["###.", "#..#", "###.", "#.#.", "#..#"],
        "K": ["#..#", "#.#.", "##..", "#.#.", "#..#"], "U": ["#..#", "#..#", "#..#", "#..#", ".##."],
        "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
    }
    x = 4
    for i, ch in enumerate("SPARKRUN"):
        for yy, row in enumerate(font[ch]):
            for xx, p in enumerate(row):
                if p == "#":
                    col = "Y" if i < 5 else "E"
                    c.rect(x + xx * 3, 8 + yy * 4, x + xx * 3 + 2, 8 + yy * 4 + 3, col)
                    c.hline(x + xx * 3, x + xx * 3 + 2, 8 + yy * 4, "y" if i < 5 else "e")
        x += 16
    # A spark over the K.
    c.poly([(70, 0), (64, 7), (68, 7), (65, 13), (73, 5), (69, 5), (72, 0)], "e")
    c.outline("k")
    return c


def level_button(locked):
    c = Canvas(24, 24)
    c.rect(1, 2, 22, 23, "K")
    c.rect(0, 0, 22, 21, "U" if not locked else "g")
    c.rect(2, 2, 20, 19, "T" if not locked else "K")
    c.hline(2, 20, 2, "l" if not locked else "G")
    c.outline("k")
    return c


def lock_icon():
    c = Canvas(10, 12)
    c.ring(4.5, 4, 2, 3.5, "l")
    c.rect(0, 5, 9, 11, "Y")
    c.rect(0, 5, 9, 6, "y")
    c.rect(4, 7, 5, 9, "k")
    c.outline("k")
    return c


def tick_icon():
    c = Canvas(12, 10)
    c.capsule(2, 5, 4.5, 8, 1.4, "V")
    c.capsule(4.5, 8, 10, 1.5, 1.4, "V")
    c.outline("k")
    return c


def crown_icon():
    c = Canvas(14, 12)
    c.poly([(1, 10), (1, 3), (4, 6), (7, 1), (10, 6), (13, 3), (13, 10)], "Y")
    c.rect(1, 9, 13, 11, "o")
    c.set(7, 6, "r")
    c.set(4, 9, "E")
    c.set(10, 9, "E")
    c.outline("k")
    return c


def wide_button(face):
    c = Canvas(64, 20)
    c.rect(1, 2, 62, 19, "K")
    c.rect(0, 0, 62, 17, face)
    c.hline(1, 61, 1, "w")
    c.rect(0, 15, 62, 17, "K" if face == "T" else "m" if face == "V" else "R")
    c.outline("k")
    return c


def switch(on):
    c = Canvas(24, 12)
    c.rect(2, 1, 21, 10, "V" if on else "g")
    c.disc(6 if not on else 17, 5.5, 4.5, "w")
    c.outline("k")
    return c


def chest():
    c = Canvas(24, 24)
    c.rect(2, 10, 21, 22, "b")
    c.ellipse(11.5, 10, 9.5, 6, "b", only=lambda x, y: y <= 10)
    c.hline(2, 21, 11, "B")
    c.rect(10, 9, 13, 14, "Y")
    for x, y in ((5, 4), (12, 1), (18, 3)):
        c.disc(x, y + 3, 1.5, "Y")
    c.rect(2, 20, 21, 22, "B")
    c.outline("k")
    return c


def ad_icon():
    c = Canvas(20, 16)
    c.rect(0, 0, 19, 13, "g")
    c.rect(2, 2, 17, 11, "D")
    c.poly([(8, 4), (13, 7), (8, 10)], "w")
    c.rect(7, 14, 12, 15, "g")
    c.outline("k")
    return c


def story_scenes():
    """Three small pictures for the intro story: the hacker at a laptop, the spark, the run."""
    out = []
    a = Canvas(64, 48, "0")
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
    out.append(a)
    b = Canvas(64, 48, "0")
    for k in range(6):
        ang = k * math.pi / 3
        b.line(32, 24, 32 + math.cos(ang) * 22, 24 + math.sin(ang) * 18, "E")
    b.disc(32, 24, 8, "E")
    b.disc(32, 24, 5, "e")
    b.disc(32, 24, 2, "w")
    out.append(b)
    c = Canvas(64, 48, "1")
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
    out.append(c)
    return out


def butterfly():
    out = []
    for k in range(4):
        c = Canvas(14, 12)
        spread = (1.0, 0.6, 0.2, 0.6)[k]
        for side in (-1, 1):
            c.ellipse(7 + side * 3.5 * spread, 4, 3 * spread + 0.6, 3.2, "i")
            c.ellipse(7 + side * 2.5 * spread, 8, 2 * spread + 0.6, 2.2, "p")
            c.set(7 + side * 3 * spread, 4, "y")
        c.vline(7, 2, 10, "k")
        c.set(6, 1, "k")
        c.set(8, 1, "k")
        c.outline("K")
        out.append(c)
    return out


BUTTONS = {
    "left": lambda c, s: arrow(c, s, "left"),
    "right": lambda c, s: arrow(c, s, "right"),
    "jump": up_arrow,
    "shock": bolt,
    "pause": pause,
    "music_on": note,
    "music_off": lambda c, s: note(c, s, crossed=True),
    "retry": retry,
    "menu": home,
    "next": play,
    "resume": play,
    "close": cross,
    "options": gear,
    "about": info,
    "market": cart,
    "link": link,
}


def chevron(c, s, direction):
    m = s / 2
    d = 1 if direction == "right" else -1
    c.capsule(m - d * 4, m - 7, m + d * 4, m, 2, "w")
    c.capsule(m + d * 4, m, m - d * 4, m + 7, 2, "w")


BUTTONS.update({
    "arrow_left": lambda c, s: chevron(c, s, "left"),
    "arrow_right": lambda c, s: chevron(c, s, "right"),
})


def pressed(button):
    """The look while held: sunk by one pixel with a darker face."""
    c = Canvas(button.w, button.h)
    c.blit(button, 0, 1)
    for a, b in (("T", "L"), ("U", "T"), ("V", "N"), ("Z", "r"), ("D", "A"), ("E", "D"), ("v", "V"), ("p", "Z"),
                 ("w", "l")):
        c.replace(a, b)
    return c


def build(sf):
    for name, icon in BUTTONS.items():
        face = {"next": "V", "resume": "V", "close": "Z", "shock": "D"}.get(name, "T")
        rim = {"next": "m", "resume": "m", "close": "R", "shock": "E"}.get(name, "U")
        b = round_button(icon, face, rim)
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
    sf.add("ui/shock", shock_icon())
    sf.add("ui/star/earned", star(16, True))
    sf.alias("ui/star/full", "ui/star/earned")
    sf.add("ui/star/empty", star(16, False))
    sf.add("ui/star/small_earned", star(9, True))
    sf.add("ui/star/small_empty", star(9, False))
    sf.add("ui/banner", banner())
    sf.add("ui/panel/death", panel(128, 96, "R", skull_icon))
    sf.add("ui/panel/pause", panel(128, 96, "M"))
    sf.alias("ui/panel", "ui/panel/pause")
    sf.add("ui/panel/busted", panel(128, 96, "P"))
    sf.add("ui/panel/complete", panel(128, 96, "O"))
    sf.add("ui/panel/tip", panel(128, 72, "N", bulb_icon))
    sf.add("ui/loading/backdrop", loading_backdrop())
    for i in range(8):
        sf.alias(f"ui/loading/hacker/{i}", f"hacker/walk/{i}")
    sf.add("ui/menu/backdrop", menu_backdrop())
    sf.add("ui/menu/title", title())
    for s in ("spring", "autumn", "winter"):
        sf.add(f"ui/menu/page/{s}", season_page(s))
    sf.add("ui/menu/level", level_button(False))
    sf.add("ui/menu/level_locked", level_button(True))
    sf.add("ui/menu/lock", lock_icon())
    sf.add("ui/menu/tick", tick_icon())
    sf.add("ui/menu/special_tick", crown_icon())
    sf.add("ui/menu/switch/on", switch(True))
    sf.add("ui/menu/switch/off", switch(False))
    sf.add("ui/menu/panel/about", panel(160, 110, "M"))
    sf.add("ui/menu/panel/market", panel(128, 96, "O"))
    sf.add("ui/menu/panel/options", panel(128, 96, "M"))
    sf.add("ui/menu/market", chest())
    sf.alias("ui/menu/link", "ui/button/link")
    sf.add("ui/menu/ad", ad_icon())
    sf.add("ui/menu/story/backdrop", Canvas(160, 90, "0"))
    for i, scene in enumerate(story_scenes()):
        sf.add(f"ui/menu/story/scene/{i}", scene)
    for i, f in enumerate(butterfly()):
        sf.add(f"butterfly/fly/{i}", f)
