"""A tiny pixel canvas for the art generators: palette characters in a grid, shapes, outlines.

Coordinates: x to the right, y down, (0, 0) the top-left pixel. '.' is transparent.
"""
import math
import random

CLEAR = "."


class Canvas:
    def __init__(self, width, height, fill=CLEAR):
        self.w, self.h = width, height
        self.px = [[fill] * width for _ in range(height)]

    def copy(self):
        c = Canvas(self.w, self.h)
        c.px = [row[:] for row in self.px]
        return c

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return CLEAR

    def set(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h and c is not None:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        """Filled rectangle, corners inclusive."""
        for y in range(int(y0), int(y1) + 1):
            for x in range(int(x0), int(x1) + 1):
                self.set(x, y, c)

    def hline(self, x0, x1, y, c):
        self.rect(x0, y, x1, y, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, y0, x, y1, c)

    def ellipse(self, cx, cy, rx, ry, c, only=None):
        """Filled ellipse centred on (cx, cy); `only(x, y)` can restrict which pixels are set."""
        for y in range(int(cy - ry - 1), int(cy + ry + 2)):
            for x in range(int(cx - rx - 1), int(cx + rx + 2)):
                dx = (x - cx) / max(rx, 0.01)
                dy = (y - cy) / max(ry, 0.01)
                if dx * dx + dy * dy <= 1.0 and (only is None or only(x, y)):
                    self.set(x, y, c)

    def disc(self, cx, cy, r, c, only=None):
        self.ellipse(cx, cy, r, r, c, only)

    def ring(self, cx, cy, r0, r1, c):
        for y in range(int(cy - r1 - 1), int(cy + r1 + 2)):
            for x in range(int(cx - r1 - 1), int(cx + r1 + 2)):
                d = math.hypot(x - cx, y - cy)
                if r0 <= d <= r1:
                    self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            self.set(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, c)

    def capsule(self, x0, y0, x1, y1, r, c):
        """A thick stroke with round ends: limbs, logs, beams."""
        minx, maxx = int(min(x0, x1) - r - 1), int(max(x0, x1) + r + 2)
        miny, maxy = int(min(y0, y1) - r - 1), int(max(y0, y1) + r + 2)
        dx, dy = x1 - x0, y1 - y0
        ll = dx * dx + dy * dy
        for y in range(miny, maxy):
            for x in range(minx, maxx):
                t = 0 if ll == 0 else max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / ll))
                px, py = x0 + dx * t, y0 + dy * t
                if (x - px) ** 2 + (y - py) ** 2 <= r * r + 0.25:
                    self.set(x, y, c)

    def poly(self, points, c):
        """Filled polygon by scanlines (pixel centres inside)."""
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for i in range(len(points)):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
                if (ay <= yc < by) or (by <= yc < ay):
                    xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.set(x, y, c)

    def blit(self, other, ox, oy, flip=False, only=None):
        for y in range(other.h):
            for x in range(other.w):
                c = other.px[y][other.w - 1 - x if flip else x]
                if c != CLEAR and (only is None or c in only):
                    self.set(ox + x, oy + y, c)

    def draw_rows(self, rows, ox, oy, flip=False):
        """Stamps a small hand-drawn grid given as strings."""
        for y, row in enumerate(rows):
            if flip:
                row = row[::-1]
            for x, c in enumerate(row):
                if c != CLEAR:
                    self.set(ox + x, oy + y, c)

    def replace(self, old, new, only=None):
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] == old and (only is None or only(x, y)):
                    self.px[y][x] = new

    def outline(self, c="k", diagonal=False):
        """Draws `c` on every clear pixel that touches a coloured one: the shared dark outline."""
        src = [row[:] for row in self.px]
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            steps += [(1, 1), (-1, -1), (1, -1), (-1, 1)]
        for y in range(self.h):
            for x in range(self.w):
                if src[y][x] != CLEAR:
                    continue
                for dx, dy in steps:
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < self.w and 0 <= yy < self.h and src[yy][xx] != CLEAR and src[yy][xx] != c:
                        self.px[y][x] = c
                        break

    def shade(self, base, dark, test):
        """Recolours pixels of colour `base` where test(x, y) holds: simple form shading."""
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] == base and test(x, y):
                    self.px[y][x] = dark

    def shade_edge(self, base, dark, dx, dy):
        """Darkens `base` pixels whose neighbour at (dx, dy) is not `base`: rim shading."""
        src = [row[:] for row in self.px]
        for y in range(self.h):
            for x in range(self.w):
                if src[y][x] == base:
                    xx, yy = x + dx, y + dy
                    n = src[yy][xx] if 0 <= xx < self.w and 0 <= yy < self.h else CLEAR
                    if n != base:
                        self.px[y][x] = dark

    def flipped(self):
        c = Canvas(self.w, self.h)
        c.px = [row[::-1] for row in self.px]
        return c

    def shifted(self, dx, dy):
        c = Canvas(self.w, self.h)
        c.blit(self, dx, dy)
        return c

    def rows(self):
        return ["".join(r) for r in self.px]


def rng(seed):
    return random.Random(seed)


class SpriteFile:
    """Collects sprites and writes one assets/art/<group>.txt file."""

    def __init__(self, title):
        self.title = title
        self.entries = []
        self.palette = {}

    def add(self, name, canvas):
        self.entries.append((name, canvas.rows()))

    def alias(self, name, target):
        self.entries.append((name, target))

    def extra_colour(self, char, rgba):
        self.palette[char] = rgba

    def write(self, path):
        out = ["# " + line for line in self.title.splitlines()]
        out.append("# Made by tools/art/make_art.py; edit here or there, the game reads this file.")
        out.append("")
        if self.palette:
            out.append("palette")
            for ch, rgba in self.palette.items():
                out.append(f"{ch} {rgba}")
            out.append("")
        for name, data in self.entries:
            if isinstance(data, str):
                out.append(f"sprite {name} = {data}")
                out.append("")
                continue
            out.append(f"sprite {name}")
            out.extend(data)
            out.append("")
        with open(path, "w") as f:
            f.write("\n".join(out))
