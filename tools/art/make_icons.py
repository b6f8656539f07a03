"""Writes the app icons (packaging/icons/sparkrun-N.png) from the hacker's standing sprite in
assets/art: the desktop's hicolor sizes and the web app's. Run again after that sprite changes:

    python3 tools/art/make_icons.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
ART = os.path.join(ROOT, "assets", "art")
OUT = os.path.join(ROOT, "packaging", "icons")

SIZES = [48, 64, 128, 192, 256, 512]
SPRITE = "hacker/idle/0"
BACKGROUND = (0x2C, 0x2A, 0x3E, 0xFF)  # the palette's deep shadow
RIM = (0x35, 0xC8, 0xFF, 0xFF)  # spark cyan


def palette():
    colours = {}
    with open(os.path.join(ART, "palette.txt")) as f:
        for line in f:
            parts = line.split("#")[0].split()
            if len(parts) == 2 and len(parts[0]) == 1:
                v = parts[1]
                colours[parts[0]] = tuple(int(v[i:i + 2], 16) for i in range(0, len(v), 2)) + ((0xFF,) if len(v) == 6 else ())
    return colours


def sprite_rows(name):
    with open(os.path.join(ART, "hacker.txt")) as f:
        lines = f.read().split("\n")
    at = lines.index("sprite " + name) + 1
    rows = []
    while at < len(lines) and lines[at].strip():
        rows.append(lines[at])
        at += 1
    return rows


def cropped(rows):
    filled = [(x, y) for y, row in enumerate(rows) for x, c in enumerate(row) if c != "."]
    x0, x1 = min(x for x, _ in filled), max(x for x, _ in filled)
    y0, y1 = min(y for _, y in filled), max(y for _, y in filled)
    return [row[x0:x1 + 1] for row in rows[y0:y1 + 1]]


def icon(size, rows, colours):
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    radius = size // 6
    rim = max(1, size // 32)
    for y in range(size):
        for x in range(size):
            # A rounded square: distance to the inner corner square decides.
            dx = max(radius - x, x - (size - 1 - radius), 0)
            dy = max(radius - y, y - (size - 1 - radius), 0)
            d = (dx * dx + dy * dy) ** 0.5
            if d <= radius:
                edge = min(x, y, size - 1 - x, size - 1 - y)
                pixels[y][x] = RIM if d > radius - rim or edge < rim else BACKGROUND
    h, w = len(rows), max(len(r) for r in rows)
    scale = max(1, int(0.8 * size / max(w, h)))
    left, top = (size - w * scale) // 2, (size - h * scale) // 2
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c == ".":
                continue
            for yy in range(scale):
                for xx in range(scale):
                    pixels[top + y * scale + yy][left + x * scale + xx] = colours[c]
    return pixels


def png(pixels):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    size = len(pixels)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    os.makedirs(OUT, exist_ok=True)
    colours = palette()
    rows = cropped(sprite_rows(SPRITE))
    for size in SIZES:
        with open(os.path.join(OUT, "sparkrun-%d.png" % size), "wb") as f:
            f.write(png(icon(size, rows, colours)))


if __name__ == "__main__":
    main()
