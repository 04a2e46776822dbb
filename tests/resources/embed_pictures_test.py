#!/usr/bin/env python3
"""scripts/embed-pictures against PNG files written here with every row filter PNG has.

The game's own pictures use one filter only, so these pictures carry the rest: each row is
written with filter (row mod 5), and the arrays must hold the pixels that went in.
"""
import pathlib
import random
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "embed-pictures"


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def paeth(left, up, up_left):
    """The predictor of the PNG standard, written here apart from the script's."""
    estimate = left + up - up_left
    to_left, to_up, to_up_left = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if to_left <= to_up and to_left <= to_up_left:
        return left
    return up if to_up <= to_up_left else up_left


def filtered(row, previous, kind, channels):
    out = bytearray()
    for i, value in enumerate(row):
        left = row[i - channels] if i >= channels else 0
        up = previous[i]
        up_left = previous[i - channels] if i >= channels else 0
        guess = [0, left, up, (left + up) // 2, paeth(left, up, up_left)][kind]
        out.append((value - guess) & 0xFF)
    return bytes([kind]) + bytes(out)


def png(pixels, channels):
    """A 32 x 32 PNG of `pixels` (rows of bytes), row y written with filter y mod 5."""
    raw, previous = b"", bytes(32 * channels)
    for y, row in enumerate(pixels):
        raw += filtered(row, previous, y % 5, channels)
        previous = row
    header = struct.pack(">IIBBBBB", 32, 32, 8, 6 if channels == 4 else 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


def picture_names(kinds):
    """The files of the pictures of `kinds` cell kinds, the hit player's and the two side views,
    in the script's order."""
    return ([f"cell{k}.png" for k in range(kinds)]
            + ["player-hit.png", "side-right.png", "side-left.png"])


def grey_rows(alpha=255):
    return [bytes([10, 20, 30, alpha] * 32)] * 32


class EmbedPicturesTest(unittest.TestCase):
    def run_script(self, folder, files):
        out = folder / "out.cpp"
        result = subprocess.run([sys.executable, str(SCRIPT), str(out)] + [str(f) for f in files],
                                capture_output=True, text=True)
        return result, out

    def test_every_filter_gives_the_pixels_back(self):
        generator = random.Random(7)
        with tempfile.TemporaryDirectory() as scratch:
            folder = pathlib.Path(scratch)
            files, expected = [], []
            for k, name in enumerate(picture_names(9)):
                channels = 4 if k % 2 else 3
                rows = []
                for _ in range(32):
                    row = bytearray()
                    for _ in range(32):
                        row += bytes(generator.randrange(256) for _ in range(3))
                        if channels == 4:
                            row.append(0xFF)
                    rows.append(bytes(row))
                path = folder / name
                path.write_bytes(png(rows, channels))
                files.append(path)
                expected += [0xFF000000 | r << 16 | g << 8 | b for row in rows
                             for r, g, b in zip(row[0::channels], row[1::channels],
                                                row[2::channels])]
            result, out = self.run_script(folder, files)
            self.assertEqual(result.returncode, 0, result.stderr)
            numbers = [int(n, 16) for n in re.findall(r"0x([0-9a-f]{8})", out.read_text())]
            self.assertEqual(numbers, expected)
            self.assertIn("static_assert(PictureCount == 10,", out.read_text())

    def test_refuses_cell_pictures_out_of_their_order(self):
        with tempfile.TemporaryDirectory() as scratch:
            folder = pathlib.Path(scratch)
            names = picture_names(9)
            names[3], names[4] = names[4], names[3]
            for name in names:
                (folder / name).write_bytes(png(grey_rows(), 4))
            result, out = self.run_script(folder, [folder / name for name in names])
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("cell4.png: stands where cell3.png belongs", result.stderr)
            self.assertFalse(out.exists())

    def test_refuses_a_picture_that_is_not_opaque(self):
        with tempfile.TemporaryDirectory() as scratch:
            folder = pathlib.Path(scratch)
            rows = grey_rows()[:31] + grey_rows(254)[:1]
            files = [folder / name for name in picture_names(9)]
            for path in files:
                path.write_bytes(png(rows if path.name == "cell2.png" else grey_rows(), 4))
            result, out = self.run_script(folder, files)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("cell2.png: a pixel that is not opaque", result.stderr)
            self.assertFalse(out.exists())


if __name__ == "__main__":
    unittest.main()
