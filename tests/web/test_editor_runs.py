"""The page editor's runs in headless chromium: "Testen" lays the painted level (or all of them)
into the game view, where it is played by keys; "Lösbar?" searches in a Web Worker and gives the
answer of the desktop's editor (the program solver-answer beside quorbel-levels) and the way
`quorbel-levels solve` finds, can be cancelled at once while the page goes on, and "Vorspielen"
plays the way found in the game view."""
import json
import os
import pathlib
import subprocess
import time
import unittest

from selenium.webdriver.common.keys import Keys

import test_editor
import test_page
from test_editor import EditorCase
from test_page import LAST_WON, WON

SOLVER_ANSWER = pathlib.Path(os.environ.get("QUORBEL_SOLVER_ANSWER",
                                            pathlib.Path(test_page.TOOL).parent / "solver-answer"))
PLAYER, STARDUST, MOON, SUN, WALL, FREE, EARTH = range(7)


def setUpModule():
    test_page.setUpModule()


def tearDownModule():
    test_page.tearDownModule()


class RunsCase(EditorCase):
    """The editor opened on a fresh page; levels painted by the mouse."""

    def mouse(self, kind, at, buttons, modifiers=0):
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": at[0], "y": at[1], "button": "left", "buttons": buttons,
            "clickCount": 1, "modifiers": modifiers})

    def fill(self, kind, first, last):
        """A rectangle of `kind` from cell `first` to cell `last` (Shift and a drag)."""
        self.choose(kind)
        start, end = self.grid_point(*first), self.grid_point(*last)
        self.mouse("mousePressed", start, 1, modifiers=8)
        self.mouse("mouseMoved", end, 1, modifiers=8)
        self.mouse("mouseReleased", end, 0, modifiers=8)

    def put(self, kind, *cells):
        self.choose(kind)
        for cell in cells:
            self.paint(cell)

    def open_level(self):
        """Free cells all over (as a new level is), the player at (0, 0), the earth at
        (19, 11)."""
        self.put(EARTH, (19, 11))
        self.put(PLAYER, (0, 0))

    def solver_box(self):
        return self.driver.execute_script("""
            const box = document.getElementById('editor-solver');
            const shown = (id) => !document.getElementById(id).hidden;
            return {open: box.open, text: document.getElementById('editor-solver-text').textContent,
                    cancel: shown('editor-solver-cancel'), play: shown('editor-solver-play'),
                    ok: shown('editor-solver-ok'), solving: window.quorbel.solving()};""")

    def solve(self, seconds=20.0):
        """"Lösbar?" on the shown level until its answer is shown."""
        self.click("editor-loesbar")
        self.wait_for(lambda: not self.solver_box()["solving"], seconds)
        box = self.solver_box()
        self.assertTrue(box["open"])
        return box

    def desktop_answer(self, level):
        """The desktop editor's answer and the tool's way for level `level` of the editor now."""
        path = self.scratch / "solved.lvl"
        path.write_bytes(self.file().encode("cp1252"))
        answer = json.loads(subprocess.run([str(SOLVER_ANSWER), str(level)],
                                           input=path.read_bytes(), capture_output=True,
                                           check=True).stdout)
        solved = subprocess.run([test_page.TOOL, "solve", str(path), str(level)],
                                capture_output=True, text=True)
        return answer, json.loads(solved.stdout)

    def boxes_until_none(self):
        """The captions and texts of the game's boxes, each closed with its button."""
        seen = []
        while self.message():
            seen.append(self.message())
            self.click("message-ok")
        return seen


class TestenTest(RunsCase):

    def two_levels(self):
        """Level 1: the open level with a sun on the way; level 2 (a copy) with a second sun
        and a password of its own, shown."""
        self.open_level()
        self.put(SUN, (5, 0))
        self.click("editor-neu-level")
        self.open_level()
        self.put(SUN, (19, 5))
        self.type_fields(0, 0, "Zweites")

    def test_the_shown_level_alone_is_played_and_ends_the_test(self):
        self.two_levels()
        self.click("editor-testen")
        self.assertEqual(self.state()["Panels"][3], "Level 2, Passwort: Zweites")
        self.assertEqual(self.element("playfield"), self.driver.switch_to.active_element)
        self.keys(Keys.ESCAPE)  # restarts the tested level, not a built-in one
        self.assertEqual(self.state()["Panels"][3], "Level 2, Passwort: Zweites")
        self.keys(*[Keys.ARROW_RIGHT] * 19, *[Keys.ARROW_DOWN] * 11)
        self.wait_for(self.message)
        self.assertEqual(self.boxes_until_none(), [WON, LAST_WON])

    def test_all_levels_start_at_the_first_with_the_painting_just_made(self):
        self.two_levels()
        self.click("editor-testen-alle")
        self.assertEqual(self.state()["Panels"][3], "Level 1, Passwort: KometZ")
        self.keys(*[Keys.ARROW_RIGHT] * 19, *[Keys.ARROW_DOWN] * 11)
        self.wait_for(self.message)
        self.assertEqual(self.boxes_until_none(), [WON])
        self.assertEqual(self.state()["Panels"][3], "Level 2, Passwort: Zweites")
        # The editor is as it was: the test changed nothing of it.
        self.assertEqual(self.element("editor-level").get_attribute("value"), "1")
        self.assertTrue(self.element("editor-file-status").text.endswith(" *"))

class SolveTest(RunsCase):

    def test_the_answer_is_the_desktops_and_the_way_the_tools(self):
        # Solvable with a spare charge; unsolvable once the earth is walled in.
        self.open_level()
        self.put(SUN, (10, 5), (3, 9))
        self.put(MOON, (10, 2), (3, 7))
        self.type_fields(1, 0, "Weg")
        desktop, tool = self.desktop_answer(1)
        self.assertEqual(tool["Result"], "solved")
        self.assertEqual(desktop["tape"], tool["Tape"])
        box = self.solve()
        self.assertEqual(box["text"], desktop["text"])
        self.assertTrue(box["text"].startswith(f"Level 1 ist lösbar: {tool['Keys']} Tastendrücke."))
        self.assertTrue(box["play"] and box["ok"] and not box["cancel"])
        self.click("editor-solver-ok")

        self.put(WALL, (18, 11), (18, 10), (19, 10))
        self.type_fields(0, 0, "Weg")
        desktop, tool = self.desktop_answer(1)
        self.assertEqual(tool["Result"], "unsolvable")
        box = self.solve()
        self.assertEqual(box["text"], desktop["text"])
        self.assertFalse(box["play"])

    def test_vorspielen_plays_the_way_found_in_the_game_view(self):
        self.click("editor-neu-level")  # the way is played on the shown level, level 2
        self.open_level()
        self.put(SUN, (10, 5))
        self.put(MOON, (10, 2))
        self.solve()
        self.click("editor-solver-play")
        self.assertEqual(self.state()["Panels"][3].split(",")[0], "Level 2")
        self.wait_for(self.message, 10)
        self.assertEqual(self.boxes_until_none(), [WON, LAST_WON])
        self.wait_for(lambda: not self.driver.execute_script("return quorbel.replaying()"))
        # The player's key takes over, and the editor says so.
        self.solve()
        self.click("editor-solver-play")
        self.keys(Keys.ESCAPE)
        self.wait_for(lambda: self.file_status() == "Vorspielen angehalten: Eine Taste im "
                                                    "Spielfenster hat übernommen.")
        self.assertFalse(self.driver.execute_script("return quorbel.replaying()"))
        self.assertIsNone(self.message())

    def test_a_search_is_cancelled_at_once_while_the_page_goes_on(self):
        # Stardust under a row of moons, three suns and the earth walled in: every dug cell may
        # let a moon down, far more states than a minute visits.
        self.fill(STARDUST, (0, 0), (19, 11))
        self.open_level()
        self.put(WALL, (18, 11), (19, 10))
        self.put(SUN, (15, 2), (5, 5), (3, 10))
        self.choose(MOON)
        self.paint((1, 0), (19, 0))
        self.click("editor-loesbar")
        self.wait_for(lambda: "Besuchte Zustände" in self.solver_box()["text"])
        # The page's thread is free: its timers run on time and a key reaches the box.
        delays = self.driver.execute_async_script("""
            const done = arguments[0];
            const delays = [];
            const next = (asked) => setTimeout(() => {
              delays.push(performance.now() - asked);
              if (delays.length < 20) next(performance.now()); else done(delays);
            }, 10);
            next(performance.now());""")
        self.assertLess(max(delays), 100, delays)
        counted = self.solver_box()["text"]
        self.wait_for(lambda: self.solver_box()["text"] != counted)
        self.assertTrue(self.solver_box()["solving"])
        self.keys(Keys.ESCAPE)  # as "Abbrechen"
        box = self.solver_box()
        self.assertFalse(box["solving"])
        self.assertEqual(box["text"], "Die Suche wurde abgebrochen.")
        self.assertTrue(box["ok"] and not box["play"])
        self.click("editor-solver-ok")
        # A new search after the cancelled one, cancelled by its button.
        self.click("editor-loesbar")
        self.wait_for(lambda: "Besuchte Zustände" in self.solver_box()["text"])
        self.click("editor-solver-cancel")
        self.assertEqual(self.solver_box()["text"], "Die Suche wurde abgebrochen.")

class UnplayableLevelTest(RunsCase):
    """A loaded level the game cannot lay is neither tested nor searched: each says why, as on
    the desktop, whose test run also refuses a level without an earth."""

    def load_level(self, level_map):
        path = self.scratch / "kaputt.lvl"
        path.write_bytes(test_page.plain_level_file([(level_map, "Kaputt")]))
        self.load_file(path)
        self.wait_for(lambda: self.file_status() == "kaputt.lvl")

    def test_testen_refuses_it_with_the_games_message(self):
        for level_map, why in (("0" + "5" * 239, "Die Karte hat 0 Erdfelder statt genau einem."),
                               ("069" + "5" * 237, "Die Karte enthält in Zeile 1, Spalte 3 das "
                                                   "Zeichen \"9\", das keine Feldart ist.")):
            self.load_level(level_map)
            before = self.state()
            self.click("editor-testen")
            self.assertEqual(self.message()[1], "Level 1 kann nicht gespielt werden. " + why)
            self.click("message-ok")
            self.assertEqual(self.state()["Panels"], before["Panels"])

    def test_loesbar_refuses_a_map_that_cannot_be_laid(self):
        self.load_level("069" + "5" * 237)
        self.click("editor-loesbar")
        self.wait_for(self.box)
        self.assertEqual(self.box(), ("Fehler", "Level 1 kann nicht gespielt werden. Die Karte "
                                      "enthält in Zeile 1, Spalte 3 das Zeichen \"9\", das "
                                      "keine Feldart ist."))
        self.assertFalse(self.solver_box()["open"])
        self.answer("ok")


class EnglishRunsTest(RunsCase):
    """A page in English: the worker answers in the page's language."""
    browser_options = {"width": 1500, "height": 1000, "language": "en-GB"}

    def test_the_answer_is_in_english(self):
        self.open_level()
        self.put(SUN, (5, 0))
        _, tool = self.desktop_answer(1)
        self.assertTrue(self.solve()["text"].startswith(
            f"Level 1 can be solved: {tool['Keys']} key presses."))
        self.assertEqual(self.element("editor-solver-play").text, "Play it")


class PhoneRunsTest(RunsCase):
    """On a phone the game view takes the editor's place for the test, and the menu entry
    "LevelEditor" brings the editor back as it was."""
    browser_options = {"mobile": (390, 844, 3)}

    def test_testen_shows_the_game_and_the_editor_comes_back(self):
        self.put(SUN, (5, 0))
        drawn = self.file()
        self.click("editor-testen")
        self.assertTrue(self.element("window").is_displayed())
        self.assertFalse(self.element("editor").is_displayed())
        state = self.state()
        self.assertEqual(state["SunsLeft"], 1)
        self.browser.tap("pad-right")
        self.assertEqual(self.state()["PlayerX"], state["PlayerX"] + 32)
        self.browser.tap("menu-leveleditor")
        self.assertTrue(self.element("editor").is_displayed())
        self.assertEqual(self.file(), drawn)

    def test_loesbar_answers_on_a_phone(self):
        self.open_level()
        self.put(SUN, (5, 0))
        desktop, _ = self.desktop_answer(1)
        self.assertEqual(self.solve()["text"], desktop["text"])


if __name__ == "__main__":
    unittest.main()
