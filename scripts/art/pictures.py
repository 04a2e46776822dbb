"""The ten cell pictures, the two side views of the creature and the app icon."""

import math

from .raster import (Canvas, clamp01, ellipse_value, hash01, mix, polyline_dist, scale,
                     smooth, value_noise)

BLACK = (0.0, 0.0, 0.0)
WHITE = (255.0, 255.0, 255.0)

# The creature's palette.
BODY = (58.0, 206.0, 186.0)
OUTLINE = (10.0, 58.0, 64.0)
ANTENNA_TIP = (255.0, 112.0, 168.0)
EYE_WHITE = (250.0, 250.0, 255.0)
PUPIL = (26.0, 22.0, 58.0)
CHEEK = (255.0, 96.0, 150.0)

# Light comes from the upper left and a little from the front.
LIGHT = (-0.45, -0.55, 0.70)


# The side view is lit from above its face, so the face is not in shadow.
SIDE_LIGHT = (0.35, -0.5, 0.79)


def sphere_light(nx, ny, nz, light=LIGHT):
    return max(0.0, light[0] * nx + light[1] * ny + light[2] * nz)


def shaded_ellipse(cx, cy, rx, ry, base, ambient=0.42, gain=0.72, gloss=0.3, light=LIGHT):
    """A lit ellipsoid seen from the front."""
    def fn(x, y):
        v = ellipse_value(x, y, cx, cy, rx, ry)
        if v >= 1.0:
            return None
        lam = sphere_light((x - cx) / rx, (y - cy) / ry, math.sqrt(1.0 - v), light)
        c = scale(base, ambient + gain * lam)
        return mix(c, WHITE, gloss * lam ** 24)
    return fn, (cx - rx, cy - ry, cx + rx, cy + ry)


def flat_ellipse(cx, cy, rx, ry, colour, alpha=1.0):
    def fn(x, y):
        return colour + (alpha,) if ellipse_value(x, y, cx, cy, rx, ry) < 1.0 else None
    return fn, (cx - rx, cy - ry, cx + rx, cy + ry)


def stroke(points, half_width, colour):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    box = (min(xs) - half_width, min(ys) - half_width, max(xs) + half_width, max(ys) + half_width)

    def fn(x, y):
        return colour if polyline_dist(x, y, points) < half_width else None
    return fn, box


def arc(cx, cy, r, half_width, colour, keep):
    """Part of a ring; keep(dx, dy) chooses which part."""
    def fn(x, y):
        dx, dy = x - cx, y - cy
        if abs(math.hypot(dx, dy) - r) < half_width and keep(dx, dy):
            return colour
        return None
    pad = r + half_width
    return fn, (cx - pad, cy - pad, cx + pad, cy + pad)


def paint(cv, *layers):
    for fn, box in layers:
        cv.paint(fn, box)


# --- the creature ----------------------------------------------------------------------

class Eye:
    def __init__(self, cx, cy, rx, ry, look_x, look_y):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.px, self.py = cx + look_x, cy + look_y


def draw_eye(cv, eye, lids):
    paint(cv, flat_ellipse(eye.cx, eye.cy, eye.rx + 0.7, eye.ry + 0.7, OUTLINE))

    def white(x, y):
        if ellipse_value(x, y, eye.cx, eye.cy, eye.rx, eye.ry) >= 1.0:
            return None
        return mix(EYE_WHITE, (170.0, 190.0, 215.0), smooth(0.2, 1.0, (y - eye.cy) / eye.ry) * 0.6)
    cv.paint(white, (eye.cx - eye.rx, eye.cy - eye.ry, eye.cx + eye.rx, eye.cy + eye.ry))

    pr = min(eye.rx, eye.ry) * 0.64
    px, py = eye.px, eye.py + (1.3 if lids else 0.0)

    def pupil(x, y):
        if ellipse_value(x, y, eye.cx, eye.cy, eye.rx, eye.ry) >= 1.0:
            return None
        d = math.hypot(x - px, y - py) / pr
        if d >= 1.0:
            return None
        return mix(PUPIL, (60.0, 70.0, 150.0), smooth(0.55, 1.0, d) * 0.8)
    cv.paint(pupil, (px - pr, py - pr, px + pr, py + pr))
    paint(cv, flat_ellipse(px - pr * 0.38, py - pr * 0.42, pr * 0.36, pr * 0.36, WHITE),
          flat_ellipse(px + pr * 0.4, py + pr * 0.38, pr * 0.16, pr * 0.16, WHITE, 0.85))
    if lids:
        draw_lid(cv, eye)


def draw_lid(cv, eye):
    """A heavy eyelid over the upper half of the eye, its edge sagging in the middle."""
    def edge(x):
        u = (x - eye.cx) / eye.rx
        return eye.cy + 0.9 - 1.1 * u * u

    def lid(x, y):
        if ellipse_value(x, y, eye.cx, eye.cy, eye.rx + 0.7, eye.ry + 0.7) >= 1.0:
            return None
        e = edge(x)
        if y > e + 0.55:
            return None
        if y > e - 0.45:
            return OUTLINE
        t = (y - (eye.cy - eye.ry)) / (2.0 * eye.ry)
        return scale(BODY, 0.62 + 0.25 * t)
    pad = 0.8
    cv.paint(lid, (eye.cx - eye.rx - pad, eye.cy - eye.ry - pad,
                   eye.cx + eye.rx + pad, eye.cy + 2.0))


def draw_creature(cv, view):
    """view is 'front', 'hit' or 'side' (facing right)."""
    side = view == "side"
    light = SIDE_LIGHT if side else LIGHT
    cx, cy, rx, ry = (15.4, 17.6, 11.6, 11.2) if side else (16.0, 17.6, 12.2, 11.2)

    if side:
        stalks = [((12.8, 8.2), (10.4, 4.8), (7.6, 3.4)), ((17.0, 7.0), (16.4, 3.8), (14.4, 2.2))]
        feet = [(9.8, 28.8, 3.6), (21.2, 28.6, 3.6)]
        eyes = [Eye(20.6, 14.6, 3.4, 4.8, 1.3, 0.7)]
        cheeks = [(18.4, 21.8, 1.8)]
    else:
        stalks = [((12.6, 8.0), (11.2, 5.0), (9.2, 2.8)), ((19.4, 8.0), (20.8, 5.0), (22.8, 2.8))]
        feet = [(10.4, 28.7, 3.5), (21.6, 28.7, 3.5)]
        eyes = [Eye(11.2, 15.0, 4.1, 4.9, 0.5, 0.9), Eye(20.8, 15.0, 4.1, 4.9, -0.1, 0.9)]
        cheeks = [(6.6, 21.4, 2.1), (25.4, 21.4, 2.1)]

    for points in stalks:
        paint(cv, stroke(points, 1.05, OUTLINE))
    for points in stalks:
        paint(cv, stroke(points, 0.45, scale(BODY, 0.85)))
    for points in stalks:
        tx, ty = points[-1]
        paint(cv, flat_ellipse(tx, ty, 2.25, 2.25, OUTLINE),
              shaded_ellipse(tx, ty, 1.65, 1.65, ANTENNA_TIP, 0.5, 0.7, 0.6, light))
    for fx, fy, fr in feet:
        paint(cv, flat_ellipse(fx, fy, fr + 0.8, 2.2 + 0.8, OUTLINE),
              shaded_ellipse(fx, fy, fr, 2.2, scale(BODY, 0.8), 0.5, 0.6, 0.0, light))
    paint(cv, flat_ellipse(cx, cy, rx + 0.9, ry + 0.9, OUTLINE),
          shaded_ellipse(cx, cy, rx, ry, BODY, light=light))
    for chx, chy, chr_ in cheeks:
        paint(cv, flat_ellipse(chx, chy, chr_, chr_ * 0.62, CHEEK, 0.72))
    for eye in eyes:
        draw_eye(cv, eye, lids=view == "hit")
    draw_mouth(cv, view)


def draw_mouth(cv, view):
    if view == "side":
        def open_smile(x, y):
            dx, dy = x - 23.0, y - 20.0
            d = math.hypot(dx, dy)
            if dy < -0.1 or d > 2.7:
                return None
            if d > 2.0 or dy < 0.45:
                return OUTLINE
            return (120.0, 28.0, 56.0) if dy < 1.4 else (245.0, 110.0, 140.0)
        cv.paint(open_smile, (20.0, 19.0, 26.0, 23.5))
    elif view == "hit":
        def wobble(x, y):
            u = x - 16.0
            if abs(u) > 3.0:
                return None
            return OUTLINE if abs(y - (22.6 + 0.55 * math.sin(u * 2.1))) < 0.5 else None
        cv.paint(wobble, (12.0, 20.5, 20.0, 24.5))
    else:
        paint(cv, arc(16.0, 19.9, 2.7, 0.5, OUTLINE, lambda dx, dy: dy > 0.9))


# --- the other cells -------------------------------------------------------------------

def draw_stardust(cv):
    """A star and a small planet on black, with a few faint grains of dust."""
    cv.paint(lambda x, y: (0.0, 0.0, 0.0))
    for sx, sy, b in [(4.5, 4.5, 0.45), (27.5, 5.5, 0.4), (14.5, 27.5, 0.45), (28.5, 28.5, 0.3),
                      (4.5, 20.5, 0.35), (17.5, 12.5, 0.3), (26.5, 13.5, 0.25), (6.5, 28.5, 0.3),
                      (21.5, 3.5, 0.25)]:
        cv.paint(glow_dot(sx, sy, b, 0.18), (sx - 2, sy - 2, sx + 2, sy + 2))
    cv.paint(sparkle(9.5, 9.5, 4.5), (4.0, 4.0, 15.0, 15.0))
    draw_ringed_planet(cv, 21.5, 20.5, 3.9)


def glow_dot(cx, cy, brightness, spread):
    def fn(x, y):
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        return (235.0, 235.0, 255.0, brightness * math.exp(-d2 / spread))
    return fn


def sparkle(cx, cy, arm):
    def fn(x, y):
        dx, dy = abs(x - cx), abs(y - cy)
        core = math.exp(-(dx * dx + dy * dy) / 0.7)
        rays = math.exp(-dx * dx / 0.06 - dy * dy / arm) + math.exp(-dy * dy / 0.06 - dx * dx / arm)
        halo = 0.25 * math.exp(-(dx * dx + dy * dy) / 5.0)
        return (255.0, 248.0, 215.0, clamp01(core + rays + halo))
    return fn


def draw_ringed_planet(cv, cx, cy, r):
    tilt = math.radians(-22.0)
    ct, st = math.cos(tilt), math.sin(tilt)
    ring_colour = (236.0, 214.0, 168.0)

    def ring(front):
        def fn(x, y):
            u = (x - cx) * ct + (y - cy) * st
            v = -(x - cx) * st + (y - cy) * ct
            if (v > 0) != front:
                return None
            q = (u / (r * 1.75)) ** 2 + (v / (r * 0.5)) ** 2
            if 0.62 < q < 1.0:
                return ring_colour + (0.9 if 0.72 < q else 0.55,)
            return None
        return fn

    def planet(x, y):
        v = ellipse_value(x, y, cx, cy, r, r)
        if v >= 1.0:
            return None
        nx, ny = (x - cx) / r, (y - cy) / r
        band = 0.5 + 0.5 * math.sin((ny * ct - nx * st) * 9.0)
        base = mix((214.0, 110.0, 96.0), (236.0, 170.0, 126.0), band)
        return scale(base, 0.28 + 0.85 * sphere_light(nx, ny, math.sqrt(1.0 - v)))

    box = (cx - r * 1.9, cy - r * 1.9, cx + r * 1.9, cy + r * 1.9)
    cv.paint(ring(False), box)
    cv.paint(planet, box)
    cv.paint(ring(True), box)


def draw_moon(cv):
    cx, cy, r = 16.0, 16.0, 13.0
    craters = [(11.4, 11.0, 3.3), (20.4, 19.2, 4.0), (11.6, 21.8, 2.3), (21.0, 8.8, 1.9),
               (16.2, 26.0, 1.5), (6.4, 16.2, 1.4), (25.6, 13.2, 1.3)]

    def fn(x, y):
        v = ellipse_value(x, y, cx, cy, r, r)
        if v >= 1.0:
            return None
        nx, ny = (x - cx) / r, (y - cy) / r
        lam = sphere_light(nx, ny, math.sqrt(1.0 - v))
        mottle = 0.9 + 0.2 * value_noise(x, y, 3.0, 21)
        f = mottle
        for kx, ky, kr in craters:
            dx, dy = (x - kx) / kr, (y - ky) / kr
            d = math.hypot(dx, dy)
            if d < 1.0:
                f *= 0.74 + 0.3 * (0.6 * dx + 0.7 * dy)
            elif d < 1.3:
                f *= 1.0 - 0.16 * (0.6 * dx + 0.7 * dy) / d * (1.3 - d) / 0.3
        c = scale((190.0, 190.0, 200.0), f * (0.2 + 0.9 * lam))
        return mix(c, (40.0, 42.0, 70.0), 0.25 * (1.0 - lam))
    cv.paint(fn, (cx - r, cy - r, cx + r, cy + r))


def draw_sun(cv):
    cx, cy = 16.0, 16.0
    rays, inner = 12, 8.5

    def glow(x, y):
        d = math.hypot(x - cx, y - cy)
        return (255.0, 140.0, 20.0, 0.45 * math.exp(-max(0.0, d - 8.0) / 2.6))
    cv.paint(glow)

    def ray(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        if d < inner:
            return None
        turns = math.atan2(dy, dx) / (2.0 * math.pi) * rays + 0.25
        index = round(turns)
        length = 15.2 if index % 2 == 0 else 12.6
        if d > length:
            return None
        half = 1.9 * (1.0 - (d - inner) / (length - inner))
        if abs(turns - index) * 2.0 * math.pi / rays * d > half:
            return None
        return mix((255.0, 214.0, 60.0), (255.0, 120.0, 16.0), (d - inner) / (length - inner))
    cv.paint(ray)

    def disc(x, y):
        d = math.hypot(x - cx, y - cy)
        if d >= 9.3:
            return None
        t = d / 9.3
        c = mix((255.0, 253.0, 225.0), (255.0, 222.0, 70.0), smooth(0.0, 0.6, t))
        c = mix(c, (255.0, 150.0, 24.0), smooth(0.6, 1.0, t))
        return mix(c, WHITE, 0.5 * math.exp(-((x - 13.0) ** 2 + (y - 12.5) ** 2) / 6.0))
    cv.paint(disc, (6.0, 6.0, 26.0, 26.0))


def draw_wall(cv):
    mortar = (30.0, 30.0, 36.0)
    stone = (116.0, 118.0, 132.0)

    def fn(x, y):
        row_b = y >= 16.0
        by = y - (16.0 if row_b else 0.0)
        bx = (x + 16.0) % 32.0 if row_b else x
        if by >= 15.0 or bx >= 31.0:
            return mortar
        f = 0.86 + 0.18 * value_noise(x, y, 4.0, 31, 8)
        near_top_left = min(bx, by)
        near_bottom_right = min(31.0 - bx, 15.0 - by)
        if near_top_left < 1.5 and near_top_left <= near_bottom_right:
            f *= 1.38
        elif near_bottom_right < 1.5:
            f *= 0.6
        return scale(stone, f)
    cv.paint(fn)


def draw_earth(cv):
    cx, cy, r = 16.0, 16.0, 12.4

    def atmosphere(x, y):
        d = math.hypot(x - cx, y - cy)
        if d < r or d > r + 2.0:
            return None
        return (110.0, 170.0, 255.0, 0.55 * (1.0 - (d - r) / 2.0) ** 2)
    cv.paint(atmosphere)

    def globe(x, y):
        v = ellipse_value(x, y, cx, cy, r, r)
        if v >= 1.0:
            return None
        nx, ny, nz = (x - cx) / r, (y - cy) / r, math.sqrt(1.0 - v)
        lon, lat = math.atan2(nx, nz), math.asin(max(-1.0, min(1.0, -ny)))
        u, w = lon * 2.4 + 20.0, lat * 2.4 + 20.0
        land = 0.7 * value_noise(u, w, 1.1, 47) + 0.3 * value_noise(u, w, 0.45, 42)
        ocean = mix((24.0, 70.0, 170.0), (40.0, 120.0, 220.0), value_noise(u, w, 1.2, 43))
        if abs(lat) > 1.15:
            c = (235.0, 242.0, 255.0)
        elif land > 0.5:
            c = mix((70.0, 168.0, 70.0), (170.0, 150.0, 86.0), smooth(0.62, 0.76, land))
        else:
            c = ocean
        cloud = 0.6 * value_noise(u, w * 2.2, 0.9, 44) + 0.4 * value_noise(u, w, 0.35, 45)
        c = mix(c, WHITE, smooth(0.66, 0.78, cloud) * 0.7)
        c = mix(c, (90.0, 150.0, 255.0), 0.45 * (1.0 - nz) ** 2)
        lam = sphere_light(nx, ny, nz)
        return mix(scale(c, 0.18 + 0.95 * lam), WHITE, 0.2 * lam ** 30)
    cv.paint(globe, (cx - r, cy - r, cx + r, cy + r))


def draw_barrel(cv):
    cx, top, bottom = 16.0, 6.2, 27.0
    yellow = (246.0, 198.0, 30.0)
    symbol = (28.0, 22.0, 10.0)

    def half_width(y):
        t = (y - 16.6) / 12.0
        return 8.0 + 1.1 * (1.0 - t * t)

    def cylinder(x, y, base):
        w = half_width(y)
        a = math.asin(max(-1.0, min(1.0, (x - cx) / w)))
        lit = max(0.0, math.cos(a + 0.55))
        c = scale(base, 0.32 + 0.78 * lit)
        return mix(c, WHITE, 0.45 * math.exp(-((a + 0.6) / 0.16) ** 2))

    def body(x, y):
        w = half_width(y)
        if abs(x - cx) >= w:
            return None
        u = (x - cx) / w
        if y > bottom + 2.0 * math.sqrt(max(0.0, 1.0 - u * u)) or y < top:
            return None
        hoop = 10.2 <= y <= 11.6 or 22.0 <= y <= 23.4
        c = cylinder(x, y, scale(yellow, 0.72) if hoop else yellow)
        if hoop and (y < 10.6 or 22.0 <= y < 22.4):
            c = mix(c, WHITE, 0.3)
        return c
    cv.paint(body, (5.0, 3.0, 27.0, 30.0))

    def lid(x, y):
        w = half_width(top)
        v = ellipse_value(x, y, cx, top, w, 2.3)
        if v >= 1.0:
            return None
        if ellipse_value(x, y, cx, top + 0.25, w - 1.4, 1.6) < 1.0:
            return mix(scale(yellow, 0.55), scale(yellow, 0.8), (x - cx + w) / (2 * w))
        return cylinder(x, y, mix(yellow, WHITE, 0.25))
    cv.paint(lid, (5.0, 3.0, 27.0, 9.0))

    sx, sy, outer = 16.0, 16.8, 4.7

    def trefoil(x, y):
        dx, dy = x - sx, y - sy
        d = math.hypot(dx, dy)
        if d < 0.95:
            return symbol
        if d < 1.6 or d > outer:
            return None
        angle = math.degrees(math.atan2(-dy, dx)) % 360.0
        for centre in (30.0, 150.0, 270.0):
            if abs((angle - centre + 180.0) % 360.0 - 180.0) < 30.0:
                return symbol
        return None
    cv.paint(trefoil, (sx - outer, sy - outer, sx + outer, sy + outer))


def draw_energy_field(cv):
    bolts = [
        [(18.5, -0.5), (13.0, 7.5), (19.5, 12.5), (11.5, 19.5), (18.0, 24.0), (13.5, 32.5)],
        [(19.5, 12.5), (25.5, 16.0), (23.5, 20.5), (27.5, 24.0)],
        [(11.5, 19.5), (6.5, 22.0), (7.5, 26.0)],
        [(13.0, 7.5), (7.5, 6.0), (5.0, 2.0)],
    ]
    widths = [1.3, 0.7, 0.6, 0.55]

    def fn(x, y):
        g = 0.0
        core = 0.0
        for points, w in zip(bolts, widths):
            d = polyline_dist(x, y, points)
            g = max(g, w * math.exp(-d / 1.5))
            core = max(core, math.exp(-(d / (0.5 * w + 0.15)) ** 2))
        haze = 0.04 + 0.05 * value_noise(x, y, 4.0, 51, 8)
        green = (40.0, 255.0, 90.0)
        c = scale(green, min(1.0, g * 0.8 + haze))
        return mix(c, (225.0, 255.0, 210.0), core)
    cv.paint(fn)


def draw_empty(cv):
    """The canvas starts black; an empty cell is nothing else."""


# The drawing of each picture of the image list, by the name of its cell kind (art/kinds.py).
CELLS = {
    "CellPlayer": lambda cv: draw_creature(cv, "front"),
    "CellStardust": draw_stardust,
    "CellMoon": draw_moon,
    "CellSun": draw_sun,
    "CellWall": draw_wall,
    "CellEmpty": draw_empty,
    "CellEarth": draw_earth,
    "CellCharge": draw_barrel,
    "CellEnergyField": draw_energy_field,
    "PictureHitPlayer": lambda cv: draw_creature(cv, "hit"),
}

SUPERSAMPLING = 4


def cell_picture(name):
    if name not in CELLS:
        raise SystemExit(f"scripts/art/pictures.py draws no picture for {name}")
    cv = Canvas(32, SUPERSAMPLING)
    CELLS[name](cv)
    return cv.pixels()


def side_picture():
    cv = Canvas(32, SUPERSAMPLING)
    draw_creature(cv, "side")
    return cv.pixels()


def icon_picture(size):
    """The creature's front on a transparent ground."""
    cv = Canvas(size, 4 if size <= 64 else 2, background=(0, 0, 0, 0.0))
    draw_creature(cv, "front")
    return cv.pixels()
