"""The pictures of the image list in its order, read from the table of cell kinds in
src/levels/CellKinds.h: one a cell kind, named by its kind, and then the hit player's."""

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
