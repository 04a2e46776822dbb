"""A tiny supersampling rasteriser and a PNG writer (standard library only).

Shapes are painted in design units: a picture is 32 units wide and tall whatever its
pixel size, so the same drawing renders as a 32 x 32 cell or a 256 x 256 icon. Each pixel
is sampled ss x ss times; averaging the samples gives anti-aliased edges.
"""

import math
import struct
import zlib

UNITS = 32.0


class Canvas:
    """Premultiplied RGBA samples at ss x ss per output pixel."""

    def __init__(self, size, ss, background=(0, 0, 0, 1.0)):
        self.size = size
        self.ss = ss
        self.n = size * ss
        self.step = UNITS / self.n
        r, g, b, a = background
        count = self.n * self.n
        self.r = [r * a] * count
        self.g = [g * a] * count
        self.b = [b * a] * count
        self.a = [a] * count

    def paint(self, fn, box=(0.0, 0.0, UNITS, UNITS)):
        """Composite fn(x, y) -> None | (r, g, b) | (r, g, b, alpha) over the box."""
        n, step = self.n, self.step
        i0 = max(0, int(box[0] / step))
        j0 = max(0, int(box[1] / step))
        i1 = min(n, int(math.ceil(box[2] / step)))
        j1 = min(n, int(math.ceil(box[3] / step)))
        R, G, B, A = self.r, self.g, self.b, self.a
        for j in range(j0, j1):
            y = (j + 0.5) * step
            row = j * n
            for i in range(i0, i1):
                c = fn((i + 0.5) * step, y)
                if c is None:
                    continue
                k = row + i
                if len(c) == 3:
                    R[k], G[k], B[k], A[k] = c[0], c[1], c[2], 1.0
                    continue
                al = c[3]
                if al <= 0.0:
                    continue
                if al > 1.0:
                    al = 1.0
                keep = 1.0 - al
                R[k] = c[0] * al + R[k] * keep
                G[k] = c[1] * al + G[k] * keep
                B[k] = c[2] * al + B[k] * keep
                A[k] = al + A[k] * keep

    def pixels(self):
        """Average the samples into rows of (r, g, b, a) byte tuples."""
        ss, n, size = self.ss, self.n, self.size
        area = float(ss * ss)
        out = []
        for py in range(size):
            row = []
            for px in range(size):
                sr = sg = sb = sa = 0.0
                for j in range(py * ss, py * ss + ss):
                    base = j * n + px * ss
                    for k in range(base, base + ss):
                        sr += self.r[k]
                        sg += self.g[k]
                        sb += self.b[k]
                        sa += self.a[k]
                sa /= area
                if sa <= 0.0:
                    row.append((0, 0, 0, 0))
                    continue
                scale = 1.0 / (area * sa)
                row.append((to_byte(sr * scale), to_byte(sg * scale),
                            to_byte(sb * scale), to_byte(sa * 255.0)))
            out.append(row)
        return out


def to_byte(v):
    return 0 if v <= 0.0 else 255 if v >= 255.0 else int(v + 0.5)


def mirrored(pixels):
    return [list(reversed(row)) for row in pixels]


def png_bytes(pixels):
    """Encode rows of RGBA byte tuples as an 8-bit RGBA PNG."""
    height, width = len(pixels), len(pixels[0])
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw.extend(p)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# --- geometry and colour helpers -------------------------------------------------------

def mix(c1, c2, t):
    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


def scale(c, f):
    return tuple(v * f for v in c)


def clamp01(t):
    return 0.0 if t < 0.0 else 1.0 if t > 1.0 else t


def smooth(e0, e1, x):
    t = clamp01((x - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def ellipse_value(x, y, cx, cy, rx, ry):
    """Below 1 inside the ellipse."""
    dx, dy = (x - cx) / rx, (y - cy) / ry
    return dx * dx + dy * dy


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy))
    ex, ey = px - (ax + t * dx), py - (ay + t * dy)
    return math.sqrt(ex * ex + ey * ey)


def polyline_dist(px, py, points):
    return min(seg_dist(px, py, *points[i], *points[i + 1]) for i in range(len(points) - 1))


def hash01(ix, iy, seed):
    """A repeatable pseudo-random value in [0, 1) for integer lattice points."""
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFFFF) / float(0x1000000)


def value_noise(x, y, cell, seed, period=None):
    """Smooth value noise with lattice spacing `cell`; wraps every `period` cells if given."""
    gx, gy = x / cell, y / cell
    ix, iy = math.floor(gx), math.floor(gy)
    fx, fy = gx - ix, gy - iy
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def corner(a, b):
        if period:
            a, b = a % period, b % period
        return hash01(a, b, seed)

    top = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * fx
    bottom = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * fx
    return top + (bottom - top) * fy
