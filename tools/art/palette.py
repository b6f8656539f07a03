"""The shared palette of every sprite: one character per colour, written to assets/art/palette.txt."""

PALETTE = [
    ("outlines and greys", [
        ("k", "141420", "outline, near black"),
        ("K", "2c2a3e", "deep shadow"),
        ("g", "4a4b60", "dark grey"),
        ("G", "7c7e96", "grey"),
        ("l", "b8bccc", "light grey"),
        ("w", "f4f6fa", "white"),
    ]),
    ("skin", [
        ("s", "f5c9a0", "skin"),
        ("S", "d0906a", "skin shade"),
        ("z", "8c5a3e", "dark skin, mouths"),
    ]),
    ("the hacker's hoodie and the police blue", [
        ("h", "2f9e8f", "hoodie teal"),
        ("H", "1d6660", "hoodie shade"),
        ("j", "5fd0b8", "hoodie light"),
        ("P", "253c7a", "police navy"),
        ("M", "3d5fb0", "police blue"),
    ]),
    ("electricity and gold", [
        ("e", "aef8ff", "spark white-cyan"),
        ("E", "35c8ff", "spark cyan"),
        ("D", "1c78d8", "spark deep blue"),
        ("y", "fff07a", "pale yellow"),
        ("Y", "ffc628", "gold"),
        ("o", "f08a24", "orange"),
        ("O", "b05418", "dark orange, gold shade"),
    ]),
    ("reds and purples", [
        ("r", "e8443c", "red"),
        ("R", "98222e", "dark red"),
        ("p", "ff96b0", "pink"),
        ("i", "a066d8", "purple"),
        ("I", "5c3890", "dark purple"),
    ]),
    ("greens", [
        ("v", "c2f27e", "pale green"),
        ("n", "7ccc4a", "grass green"),
        ("N", "3e9440", "green"),
        ("m", "22602e", "dark green"),
    ]),
    ("wood and earth", [
        ("t", "d4a468", "light wood"),
        ("b", "9c6438", "wood"),
        ("B", "5c3820", "dark wood"),
        ("d", "d8b050", "ochre"),
    ]),
    ("stone and metal", [
        ("q", "aeb4c4", "light stone"),
        ("c", "7c8294", "stone"),
        ("C", "4c5064", "dark stone"),
    ]),
    ("water and ice", [
        ("u", "a4e0ff", "foam"),
        ("a", "4a98e8", "water"),
        ("A", "2a5cb0", "deep water"),
        ("x", "eaf6ff", "snow"),
        ("X", "bcd4ee", "snow shade"),
        ("Q", "7f9cc8", "ice shadow"),
    ]),
    ("autumn", [
        ("f", "e8842c", "autumn orange"),
        ("F", "b0442a", "autumn red"),
    ]),
    ("skies and backdrops", [
        ("1", "8ed6ff", "spring sky"),
        ("2", "c4ecff", "spring haze"),
        ("3", "6aa8e0", "spring far hills"),
        ("4", "f6c088", "autumn sky"),
        ("5", "e0906a", "autumn far hills"),
        ("6", "ffe2b4", "autumn haze"),
        ("7", "8aa4d8", "winter sky"),
        ("8", "c8d8f2", "winter haze"),
        ("9", "5a6ea8", "winter far hills"),
        ("0", "0c0c1c", "night"),
    ]),
    ("user interface", [
        ("L", "23263a", "panel"),
        ("T", "363b58", "panel light"),
        ("U", "5a6488", "panel edge"),
        ("V", "3ad06a", "go green"),
        ("Z", "ff5a4a", "stop red"),
    ]),
    ("see-through", [
        ("~", "ffffff70", "mist"),
        ("^", "00000050", "shadow"),
        ("%", "7ff0ff90", "glow"),
        ("*", "fff4a080", "warm glow"),
        ("=", "dce8f860", "fog"),
    ]),
]

COLOURS = {ch: hexv for _, group in PALETTE for ch, hexv, _ in group}


def write(path):
    out = ["# The shared palette: one character per colour (RRGGBB or RRGGBBAA).",
           "# '.' is always transparent. Sprite files may add colours of their own in a palette block.",
           "# Made by tools/art/palette.py.", "", "palette"]
    for title, group in PALETTE:
        out.append(f"# {title}")
        for ch, hexv, what in group:
            out.append(f"{ch} {hexv}  # {what}")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")
