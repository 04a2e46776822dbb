"""The level editor of the page in headless chromium: painted by pointer events (a mouse on a
wide screen, a finger on a phone), its file compared with the one the desktop editor's model
writes for the same steps (the program editor-steps beside quorbel-levels), and its undo
history played back and forth."""
import os
import pathlib
import subprocess
import unittest

from selenium.webdriver.common.keys import Keys

import test_page
from test_page import PageCase

STEPS = pathlib.Path(os.environ.get("QUORBEL_EDITOR_STEPS",
                                    pathlib.Path(test_page.TOOL).parent / "editor-steps"))
CELL = 32
SUN, WALL, PLAYER, MOON = 3, 4, 0, 2


def setUpModule():
    test_page.setUpModule()


def tearDownModule():
    test_page.tearDownModule()


def desktop_bytes(steps):
    """The plain file of the desktop's model after `steps` (lines of editor-steps)."""
    return subprocess.run([str(STEPS)], input=("\n".join(steps) + "\n").encode("cp1252"),
                          capture_output=True, check=True).stdout


def desktop_file(steps):
    return desktop_bytes(steps).decode("cp1252")


def centre(c, r):
    return CELL * c + CELL // 2, CELL * r + CELL // 2


def stroke_steps(cells):
    """The desktop's steps of a stroke through `cells` (a move into each one, in order)."""
    first = centre(*cells[0])
    steps = [f"press {first[0]} {first[1]}"]
    steps += [f"drag {x} {y}" for x, y in (centre(*cell) for cell in cells[1:])]
    return steps + ["release"]




def crossed(start, end):
    """The cells the straight line between the centres of two cells passes through, in order,
    found by sampling it finely (the line should pass no corner of a cell)."""
    (x0, y0), (x1, y1) = centre(*start), centre(*end)
    cells = []
    for k in range(10001):
        cell = (int((x0 + (x1 - x0) * k / 10000) // CELL), int((y0 + (y1 - y0) * k / 10000) // CELL))
        if not cells or cells[-1] != cell:
            cells.append(cell)
    return cells


# A slope of one half, never through a corner: the stroke enters two rows in many columns.
DIAGONAL_ENDS = ((0, 1), (18, 10))
DIAGONAL = crossed(*DIAGONAL_ENDS)


def row(r, c0, c1):
    return [(c, r) for c in range(c0, c1 + 1)]


def column(c, r0, r1):
    return [(c, r) for r in range(r0, r1 + 1)]


class EditorCase(PageCase):
    """The editor opened on a fresh page, painted with a mouse."""
    browser_options = {"width": 1500, "height": 1000}

    def setUp(self):
        super().setUp()
        self.open()
        self.click("menu-leveleditor")
        self.assertTrue(self.element("editor").is_displayed())

    def file(self):
        return self.driver.execute_script("return window.quorbel.editorFile()")

    def grid_point(self, c, r):
        """The viewport point of cell (c, r)'s centre, however the grid is zoomed."""
        box = self.driver.execute_script(
            "const b = document.getElementById('editor-grid').getBoundingClientRect();"
            "return [b.left, b.top, b.width, b.height];")
        x, y = centre(c, r)
        return box[0] + x * box[2] / 640, box[1] + y * box[3] / 384

    def choose(self, kind):
        self.click(f"editor-palette-{kind}")

    def paint(self, *waypoints):
        """A press on the first cell, one move straight to each next one (however many cells
        lie between), and the release."""
        points = [self.grid_point(*cell) for cell in waypoints]
        mouse = lambda kind, at, buttons: self.driver.execute_cdp_cmd(
            "Input.dispatchMouseEvent", {"type": kind, "x": at[0], "y": at[1], "button": "left",
                                         "buttons": buttons, "clickCount": 1})
        mouse("mousePressed", points[0], 1)
        for at in points[1:]:
            mouse("mouseMoved", at, 1)
        mouse("mouseReleased", points[-1], 0)

    def type_fields(self, charges, fields, password):
        for id, text in (("editor-charges", charges), ("editor-fields", fields),
                         ("editor-password", password)):
            field = self.element(id)
            field.clear()
            field.send_keys(str(text), Keys.TAB)  # leaving the field ends the step

    def draw_two_levels(self):
        """Mixed steps, in the page and as the desktop's steps: two strokes of suns with fast
        moves, a wall, the player moved, the fields typed, a second level with a wall stroke."""
        self.choose(SUN)
        self.paint((2, 5), (15, 5), (15, 9))
        self.choose(WALL)
        self.paint((7, 2))
        self.choose(PLAYER)
        self.paint((10, 10))
        self.type_fields(3, 12, "Mond7")
        self.click("editor-neu-level")
        self.choose(MOON)
        self.paint(*DIAGONAL_ENDS)
        return ([f"select {SUN}"] + stroke_steps(row(5, 2, 15) + column(15, 6, 9)) +
                [f"select {WALL}"] + stroke_steps([(7, 2)]) +
                [f"select {PLAYER}"] + stroke_steps([(10, 10)]) +
                ["fields 3 12 Mond7", "newlevel", f"select {MOON}"])


class EditorPaintingTest(EditorCase):

    def test_painted_collection_is_the_desktop_models_file(self):
        steps = self.draw_two_levels()
        self.assertEqual(self.file(), desktop_file(steps + stroke_steps(DIAGONAL)))
        self.assertEqual(self.element("editor-level").get_attribute("value"), "1")
        self.assertEqual([o.text for o in self.element("editor-level").find_elements(
            "tag name", "option")], ["Level1", "Level2"])

    def test_a_fast_stroke_leaves_no_gap(self):
        self.choose(WALL)
        self.paint((0, 3), (19, 3))
        self.assertEqual(self.file(), desktop_file([f"select {WALL}"] + stroke_steps(row(3, 0, 19))))
        self.assertIn("frei: 218", self.element("editor-counts").text)

    def test_undo_and_redo_round_trip(self):
        fresh = self.file()
        steps = self.draw_two_levels() + stroke_steps(DIAGONAL)
        self.paint((0, 11), (19, 11))
        drawn = self.file()
        undos = 0
        while self.element("editor-undo").is_enabled():
            self.click("editor-undo")
            undos += 1
        self.assertEqual(self.file(), fresh)
        self.assertEqual(self.element("editor-charges").get_attribute("value"), "0")
        # Redo with the keys, from the grid and from a field alike.
        for k in range(undos):
            target = self.element("editor-password" if k % 2 else "editor-grid")
            target.send_keys(Keys.CONTROL, "y")
        self.assertEqual(self.file(), drawn)
        self.assertFalse(self.element("editor-redo").is_enabled())
        # The fields show the level the last step was made on.
        self.assertEqual(self.element("editor-level").get_attribute("value"), "1")
        shown = drawn.split("[Level2]")[1].split("Passwort=")[1].split("\r\n")[0]
        self.assertEqual(self.element("editor-password").get_attribute("value"), shown)
        self.element("editor-grid").send_keys(Keys.CONTROL, "z")
        self.assertEqual(self.file(), desktop_file(steps))

    def test_speichern_downloads_the_desktops_bytes_and_counts_as_saved(self):
        steps = self.draw_two_levels() + stroke_steps(DIAGONAL)
        self.assertTrue(self.element("editor-file-status").text.endswith(" *"))
        self.click("editor-speichern")
        self.assertEqual(self.downloaded("Levelsammlung.lvl"), desktop_bytes(steps))
        self.assertEqual(self.element("editor-file-status").text, "Levelsammlung.lvl")
        # Undoing a step takes the collection away from the saved one, redoing brings it back.
        self.click("editor-undo")
        self.assertTrue(self.element("editor-file-status").text.endswith(" *"))
        self.click("editor-redo")
        self.assertEqual(self.element("editor-file-status").text, "Levelsammlung.lvl")

    def test_the_game_keeps_its_keys_while_typing_in_the_editor(self):
        before = self.state()
        self.element("editor-password").send_keys(Keys.ARROW_RIGHT, " ")
        self.assertEqual(self.state(), before)


class PhoneEditorTest(EditorCase):
    """A phone: the editor is a view of its own, zoomed to the screen, painted by a finger."""
    browser_options = {"mobile": (390, 844, 3)}

    def test_a_finger_paints_as_the_mouse(self):
        self.assertFalse(self.element("window").is_displayed())
        box = self.driver.execute_script(
            "return document.getElementById('editor').getBoundingClientRect().right")
        self.assertLessEqual(box, 391)
        self.browser.touch([self.grid_point(*centre_cell) for centre_cell in [(9, 0)]])
        self.browser.touch([self.grid_point(4, 1), self.grid_point(4, 11)])
        self.assertEqual(self.file(), desktop_file(
            stroke_steps([(9, 0)]) + stroke_steps(column(4, 1, 11))))
        self.click("editor-close")
        self.assertTrue(self.element("window").is_displayed())


if __name__ == "__main__":
    unittest.main()
