"""A contact sheet for looking at the art: every picture enlarged, and a mock playfield."""

from .raster import png_bytes

# The first built-in level, row by row, with a few cells dug free and every other kind shown.
MOCK_LEVEL = [
    "43333333333333333333",
    "41022222222222222223",
    "41551111111611111123",
    "41151111111111111123",
    "41151311333133113123",
    "41151311323132113123",
    "41151311323133113123",
    "41855311323123111123",
    "41171331333133113123",
    "41111111111111111123",
    "41111111111111111113",
    "44444444444444444443",
]


def enlarge(pixels, factor):
    out = []
    for row in pixels:
        wide = [p for p in row for _ in range(factor)]
        out.extend(list(wide) for _ in range(factor))
    return out


def blit(target, pixels, x0, y0):
    for dy, row in enumerate(pixels):
        line = target[y0 + dy]
        for dx, p in enumerate(row):
            if p[3]:
                line[x0 + dx] = p
    return target


def contact_sheet(cells, sides, icons):
    gap, zoom = 16, 6
    tile = 32 * zoom
    pictures = cells + sides
    per_row = 6
    grid_rows = (len(pictures) + per_row - 1) // per_row
    field_zoom = 2
    field_w, field_h = 640 * field_zoom, (384 + 32) * field_zoom
    width = max(per_row * (tile + gap) + gap, field_w + 2 * gap)
    icon_h = max(len(p) for p in icons)
    height = gap + grid_rows * (tile + gap) + field_h + gap + icon_h + gap
    ground = (40, 44, 52, 255)
    sheet = [[ground] * width for _ in range(height)]

    for n, pic in enumerate(pictures):
        x = gap + (n % per_row) * (tile + gap)
        y = gap + (n // per_row) * (tile + gap)
        blit(sheet, enlarge(pic, zoom), x, y)

    top = gap + grid_rows * (tile + gap)
    strip = enlarge(cells[4], field_zoom)
    for c in range(20):
        blit(sheet, strip, gap + c * 32 * field_zoom, top)
    for r, line in enumerate(MOCK_LEVEL):
        for c, digit in enumerate(line):
            blit(sheet, enlarge(cells[int(digit)], field_zoom),
                 gap + c * 32 * field_zoom, top + (r + 1) * 32 * field_zoom)

    x = gap
    for pic in icons:
        blit(sheet, pic, x, height - gap - icon_h)
        x += len(pic[0]) + gap
    return png_bytes(sheet)
