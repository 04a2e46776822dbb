"""The pictures of the image list in its order, read from the table of cell kinds in
src/levels/CellKinds.h: one a cell kind, named by its kind, and then the hit player's.

A kind's picture is resources/pictures/cellK.png, K its number; the hit player's is
player-hit.png, so that a new kind adds one file and renames none."""

import os
import re

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "src",
                     "levels", "CellKinds.h")
ROW = re.compile(r"^\s*\{(Cell[A-Za-z]+), '[0-9]'", re.MULTILINE)
HIT_PLAYER = "PictureHitPlayer"


def picture_names(table=TABLE):
    """The names of the pictures: the kinds in the order of the table's rows, then
    PictureHitPlayer."""
    with open(table, encoding="utf-8") as f:
        kinds = ROW.findall(f.read())
    if not kinds:
        raise SystemExit(f"{table}: no rows of cell kinds found")
    return kinds + [HIT_PLAYER]


def file_name(number, name):
    """The file of picture `number` of the image list, named `name`."""
    return "player-hit.png" if name == HIT_PLAYER else f"cell{number}.png"
