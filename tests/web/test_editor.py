"""The level editor of the page in headless chromium: painted by pointer events (a mouse on a
wide screen, a finger on a phone), its file compared with the one the desktop editor's model
writes for the same steps (the program editor-steps beside quorbel-levels), and its undo
history played back and forth."""
import os
import pathlib
import subprocess
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select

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


def run_steps(steps):
    return subprocess.run([str(STEPS)], input=("\n".join(steps) + "\n").encode("cp1252"),
                          capture_output=True, check=True)


def desktop_bytes(steps):
    """The plain file of the desktop's model after `steps` (lines of editor-steps)."""
    return run_steps(steps).stdout


def desktop_load_message(path):
    """Caption and text of the box the desktop's "Laden" of `path` shows."""
    caption, text = run_steps([f"load {path}"]).stderr.decode("utf-8").rstrip("\n").split("\n", 1)
    return caption, text.replace("\r\n", "\n")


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

    def box(self):
        """Caption and text of the editor's open box, or None."""
        if not self.element("editor-box").get_attribute("open"):
            return None
        return self.element("editor-box-caption").text, self.element("editor-box-text").text

    def answer(self, button):
        """Presses a button of the editor's box: ja, nein, abbrechen or ok."""
        self.element(f"editor-box-{button}").click()
        self.wait_for(lambda: self.box() is None)

    def file_status(self):
        return self.element("editor-file-status").text

    def load_file(self, path):
        self.element("editor-file").send_keys(str(path))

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

    def test_the_palette_can_be_chosen_before_its_pictures_arrive(self):
        cdp = self.driver.execute_cdp_cmd
        cdp("Network.enable", {})
        cdp("Network.setBypassServiceWorker", {"bypass": True})
        cdp("Network.setBlockedURLs", {"urls": ["*/pictures/cell*"]})
        self.addCleanup(cdp, "Network.disable", {})
        self.addCleanup(cdp, "Network.setBypassServiceWorker", {"bypass": False})
        self.addCleanup(cdp, "Network.setBlockedURLs", {"urls": []})
        self.open()
        self.click("menu-leveleditor")
        self.choose(WALL)
        self.paint((2, 5), (6, 5))
        self.assertEqual(self.file(), desktop_file([f"select {WALL}"] + stroke_steps(row(5, 2, 6))))

    def test_a_fast_stroke_leaves_no_gap(self):
        self.choose(WALL)
        self.paint((0, 3), (19, 3))
        self.assertEqual(self.file(), desktop_file([f"select {WALL}"] + stroke_steps(row(3, 0, 19))))
        self.assertIn("frei: 218", self.element("editor-counts").text)

    def test_the_status_line_has_the_file_left_and_the_counts_right_as_the_desktop(self):
        left = lambda id: self.element(id).rect["x"]
        self.assertLess(left("editor-file-status"), left("editor-counts"))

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


# The desktop's own question and refusal, by their texts.
SAVE_QUESTION = ("Frage", "Wollen Sie die Änderungen in der Levelsammlung speichern?")
SCRAMBLED = ("Fehler", "Fehler beim Laden der Datei. Wahrscheinliche Ursache: Datei ist verschlüsselt.")


class EditorCollectionTest(EditorCase):
    """"Neu > Levelsammlung", the level list's commands and the file commands, compared with
    the desktop's model for the same steps."""

    def three_levels(self):
        """Three levels, each with a stroke of its own, the third one shown."""
        steps = []
        for number, kind in enumerate((SUN, WALL, MOON)):
            if number:
                self.click("editor-neu-level")
                steps.append("newlevel")
            self.choose(kind)
            self.paint((2, 2 + number), (12, 2 + number))
            steps += [f"select {kind}"] + stroke_steps(row(2 + number, 2, 12))
        return steps

    def test_the_level_list_commands_change_the_file_as_the_desktops_model(self):
        steps = self.three_levels()
        for command, step in (("editor-nach-vorn", "forward"), ("editor-duplizieren", "duplicate"),
                              ("editor-nach-hinten", "backward"), ("editor-nach-hinten", "backward")):
            self.click(command)
            steps.append(step)
            with self.subTest(steps=steps):
                self.assertEqual(self.file(), desktop_file(steps))
        self.assertFalse(self.element("editor-nach-hinten").is_enabled())
        # A deletion asks first; Nein keeps the level, Ja deletes it.
        self.click("editor-loeschen")
        self.assertEqual(self.box(), ("Frage", "Wollen Sie Level 4 löschen?"))
        self.answer("nein")
        self.assertEqual(self.file(), desktop_file(steps))
        self.click("editor-loeschen")
        self.answer("ja")
        steps.append("delete")
        self.assertEqual(self.file(), desktop_file(steps))
        self.assertEqual(self.element("editor-level").get_attribute("value"), "2")
        # Each command is one undo step.
        self.click("editor-undo")
        self.assertEqual(self.file(), desktop_file(steps + ["undo"]))

    def test_the_only_level_is_not_deleted(self):
        self.click("editor-loeschen")  # a click on a disabled entry does nothing
        self.assertIsNone(self.box())
        self.driver.execute_script("document.getElementById('editor-loeschen').disabled = false")
        self.click("editor-loeschen")
        self.assertEqual(self.box()[0], "Fehler")
        self.answer("ok")
        self.assertEqual(self.file(), desktop_file([]))

    def test_neue_levelsammlung_asks_before_unsaved_changes_go(self):
        fresh = desktop_file([])
        self.type_fields(4, 5, "Geheim")
        self.click("editor-neu-sammlung")  # typed fields alone count as changes too
        self.assertEqual(self.box(), SAVE_QUESTION)
        self.answer("nein")
        self.assertEqual(self.file(), fresh)
        self.assertFalse(self.element("editor-undo").is_enabled())
        # Nein left the changes unsaved: the next one asks again; Ja downloads them first.
        steps = self.three_levels()
        self.click("editor-neu-sammlung")
        self.assertEqual(self.box(), SAVE_QUESTION)
        self.answer("ja")
        self.assertEqual(self.downloaded("Levelsammlung.lvl"), desktop_bytes(steps))
        self.assertEqual((self.file(), self.file_status()), (fresh, "Neue Levelsammlung"))
        self.click("editor-neu-sammlung")  # nothing to save: no question
        self.assertIsNone(self.box())

    def test_laden_reads_a_plain_file_and_refuses_a_scrambled_broken_or_large_one(self):
        plain = self.scratch / "eigen.lvl"
        plain.write_bytes(test_page.plain_level_file(
            [(test_page.OWN_MAP, "Erstes"), (test_page.OPEN_MAP, "Zweites")], charges=150))
        scrambled = self.scratch / "verschluesselt.lvl"
        test_page.tool("scramble", str(plain), str(scrambled))
        broken = self.scratch / "kaputt.lvl"
        broken.write_bytes(test_page.plain_level_file([(test_page.OWN_MAP[:-1] + "x", "P")]))
        large = self.scratch / "gross.lvl"
        with open(large, "wb") as out:
            out.truncate((64 << 20) + 1)
        self.load_file(plain)
        self.wait_for(lambda: self.file_status() == "eigen.lvl")
        # Counts over 99 show as 99, as the desktop's spin boxes hold them.
        self.assertEqual(self.file(), desktop_file([f"load {plain}"]))
        self.assertEqual(self.element("editor-charges").get_attribute("value"), "99")
        self.assertEqual([o.text for o in self.element("editor-level").find_elements(
            "tag name", "option")], ["Level1", "Level2"])
        loaded = self.file()
        for path, message in ((scrambled, SCRAMBLED), (broken, desktop_load_message(broken)),
                              (large, ("Quorbel", "Die Datei „gross.lvl“ kann nicht gelesen "
                                                  "werden (die Datei ist größer als 64 MiB)."))):
            with self.subTest(file=path.name):
                self.load_file(path)
                self.wait_for(lambda: self.box() is not None)
                self.assertEqual(self.box(), message)
                self.answer("ok")
                self.assertEqual((self.file(), self.file_status()), (loaded, "eigen.lvl"))
        self.assertEqual(desktop_load_message(scrambled), SCRAMBLED)

    def test_laden_asks_before_unsaved_changes_go(self):
        self.paint((5, 5))
        painted = self.file()
        self.click("editor-laden")
        self.assertEqual(self.box(), SAVE_QUESTION)
        self.assertTrue(self.element("editor-box-abbrechen").is_displayed())
        self.answer("abbrechen")
        self.assertEqual(self.file(), painted)
        self.assertTrue(self.file_status().endswith(" *"))

    def test_verschluesselt_speichern_downloads_the_scrambled_file_and_leaves_it_unsaved(self):
        steps = self.three_levels()
        self.click("editor-verschluesselt-speichern")
        scrambled = self.scratch / "Levelsammlung.lvl"
        scrambled.write_bytes(self.downloaded("Levelsammlung.lvl"))
        self.assertNotIn(b"[Level1]", scrambled.read_bytes())
        plain = self.scratch / "entschluesselt.lvl"
        test_page.tool("unscramble", str(scrambled), str(plain))
        self.assertEqual(plain.read_bytes(), desktop_bytes(steps))
        self.assertTrue(self.file_status().endswith(" *"))
        self.click("editor-verschluesselt-laden")
        self.assertEqual(self.box(), ("Fehler", "Tut mir leid, diese Funktion ist natürlich abgeschaltet!"))
        self.answer("ok")


class EditorLinkTest(EditorCase):
    """"Link kopieren" and a link's collection taken into the editor."""

    def shown_link(self):
        """The link "Link kopieren" gives for the second of two levels."""
        self.choose(SUN)
        self.paint((4, 4), (9, 4))
        self.click("editor-neu-level")
        self.choose(WALL)
        self.paint((3, 6), (3, 9))
        self.type_fields(2, 1, "Zweites")
        self.click("editor-link-kopieren")

    def level_map(self, number):
        return self.file().split(f"[Level{number}]\r\nLevel=")[1][:240]

    def assert_opens_the_level(self, link, level_map):
        self.assertTrue(link.startswith(test_page.SERVER.url + "?visit="))
        self.driver.get(link)
        self.driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")
        state = self.state()
        self.assertEqual((state["LevelCount"], state["Playfield"]), (1, level_map))
        self.assertEqual(self.element("panel3").text, "Level 1, Passwort: Zweites")
        self.assertEqual(self.element("panel1").text.strip(), "2")

    def test_link_kopieren_puts_the_shown_level_on_the_clipboard(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": test_page.SERVER.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.shown_link()
        # The browser's clipboard takes its text a moment after the page handed it over.
        clipboard = lambda: self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0](String(e)))")
        self.wait_for(lambda: clipboard() != "")
        link = clipboard()
        self.assertEqual(self.file_status(), f"Link zu Level 2 kopiert: {link}")
        self.assert_opens_the_level(link, self.level_map(2))

    def test_a_refused_clipboard_shows_the_link(self):
        self.driver.execute_script("navigator.clipboard.writeText = () => "
                                   "Promise.reject(new DOMException('nein', 'NotAllowedError'))")
        self.shown_link()
        self.wait_for(lambda: self.box() is not None)
        self.assertEqual(self.box()[0], "Link kopieren")
        link = self.element("editor-box-link").get_attribute("value")
        self.answer("ok")
        self.assert_opens_the_level(link, self.level_map(2))

    def test_a_level_the_game_cannot_lay_gets_no_link(self):
        plain = self.scratch / "neun.lvl"
        plain.write_bytes(test_page.plain_level_file([(test_page.OWN_MAP[:-1] + "9", "P")]))
        self.load_file(plain)
        self.wait_for(lambda: self.file_status() == "neun.lvl")
        self.click("editor-link-kopieren")
        self.wait_for(lambda: self.box() is not None)
        self.assertEqual(self.box()[0], "Fehler")
        self.assertIn("Level 1", self.box()[1])

    def test_im_editor_oeffnen_takes_the_links_collection(self):
        plain = self.scratch / "verlinkt.lvl"
        plain.write_bytes(test_page.plain_level_file(
            [(test_page.OWN_MAP, "Erstes"), (test_page.OPEN_MAP, "Zweites")], fields=3))
        self.open()
        self.assertFalse(self.link_bar_shown())
        self.open(test_page.tool("link", str(plain)).strip())
        self.click("im-editor-oeffnen")
        self.assertTrue(self.element("editor").is_displayed())
        self.assertEqual(self.file(), desktop_file([f"load {plain}"]))
        self.assertEqual(self.file_status(), "Neue Levelsammlung")
        # A file the game refuses leaves the command; another collection takes it away.
        self.element("level-file").send_keys(str(plain))
        self.wait_for(lambda: self.element("message").get_attribute("open"))
        self.element("message-ok").click()
        self.click("editor-close")
        self.assertTrue(self.link_bar_shown())
        self.jump_to("Zweites")
        self.assertEqual(self.element("panel3").text, "Level 2, Passwort: Zweites")
        self.assertTrue(self.link_bar_shown())  # the same collection, another level
        self.element("level-file").send_keys(str(self.scrambled(plain)))
        self.wait_for(lambda: not self.link_bar_shown())

    def link_bar_shown(self):
        return self.driver.execute_script(
            "return getComputedStyle(document.getElementById('link-bar')).display !== 'none'")

    def scrambled(self, plain):
        scrambled = self.scratch / "verschluesselt.lvl"
        test_page.tool("scramble", str(plain), str(scrambled))
        return scrambled

    def jump_to(self, password):
        self.click("menu-gehe-zu-level")
        field = self.element("password-text")
        field.clear()
        field.send_keys(password, Keys.RETURN)


class EditorKeptTest(EditorCase):
    """The collection being edited outlives a reload; leaving with unsaved changes asks."""

    def leaving_asks(self):
        return self.driver.execute_script(
            "const leaving = new Event('beforeunload', {cancelable: true});"
            "dispatchEvent(leaving); return leaving.defaultPrevented")

    def reload(self):
        self.driver.refresh()
        self.driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")

    def test_a_reload_keeps_the_collection_and_its_unsaved_state(self):
        self.assertFalse(self.leaving_asks())
        self.choose(MOON)
        self.paint((1, 1), (1, 8))
        self.click("editor-neu-level")
        self.type_fields(7, 0, "Über")
        self.click("editor-neu-level")
        Select(self.element("editor-level")).select_by_index(1)  # back to the second level
        drawn = self.file()
        self.assertTrue(self.leaving_asks())
        self.reload()
        self.assertTrue(self.element("editor").is_displayed())
        self.assertEqual(self.file(), drawn)
        self.assertEqual(self.element("editor-level").get_attribute("value"), "1")
        self.assertEqual(self.element("editor-password").get_attribute("value"), "Über")
        self.assertTrue(self.file_status().endswith(" *"))
        self.assertTrue(self.leaving_asks())
        # Saved and closed, it comes back saved and closed.
        self.click("editor-speichern")
        self.downloaded("Levelsammlung.lvl")
        self.assertFalse(self.leaving_asks())
        self.click("editor-close")
        self.reload()
        self.assertFalse(self.element("editor").is_displayed())
        self.click("menu-leveleditor")
        self.assertEqual((self.file(), self.file_status()), (drawn, "Levelsammlung.lvl"))

    def test_a_full_or_broken_storage_changes_nothing_else(self):
        self.driver.execute_script("localStorage.setItem('quorbel.editor', '{\"file\": \"!!\"}')")
        self.open(keep=True)
        self.click("menu-leveleditor")
        self.assertEqual(self.file(), desktop_file([]))
        with self.on_every_page("""
                window.pageErrors = [];
                addEventListener('error', (event) => pageErrors.push(String(event.message)));
                Storage.prototype.setItem = () => {
                  throw new DOMException('voll', 'QuotaExceededError'); };"""):
            self.open()
            self.click("menu-leveleditor")
            self.choose(WALL)
            self.paint((0, 5), (19, 5))
            self.assertEqual(self.file(), desktop_file([f"select {WALL}"] + stroke_steps(row(5, 0, 19))))
            self.assertEqual(self.driver.execute_script("return pageErrors"), [])


class LargeScreenEditorTest(EditorCase):
    """On a large monitor the editor opens beside the game window, both zoomed alike."""

    def test_the_editor_opens_beside_the_game_window_and_nothing_scrolls(self):
        for width, height in ((1500, 1000), (2560, 1329), (3840, 2160)):
            with self.subTest(width=width, height=height):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
                try:
                    self.open()
                    self.click("menu-leveleditor")
                    game, editor = self.driver.execute_script("""
                        return ['window', 'editor'].map((id) => {
                          const box = document.getElementById(id).getBoundingClientRect();
                          return [box.left, box.top, box.right, box.bottom];
                        });""")
                    self.assertLess(game[2], editor[0])
                    self.assertAlmostEqual(game[1], editor[1], delta=1)
                    self.assert_fits()
                    self.click("editor-close")
                finally:
                    self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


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

    def test_its_way_back_and_its_menus_are_made_for_fingers(self):
        # What a finger meets on the screen, however the editor is zoomed: the size of each
        # target and of the line of its text.
        sizes = self.driver.execute_script("""
            return [...document.querySelectorAll('#editor-close, #editor > .menubar button')]
              .filter((target) => target.getClientRects().length > 0).map((target) => {
                const box = target.getBoundingClientRect(), text = document.createRange();
                text.selectNodeContents(target);
                return [target.id || target.textContent, box.width, box.height,
                        text.getBoundingClientRect().height];
              });""")
        self.assertGreaterEqual(len(sizes), 5)  # the close box, "Datei", "Neu", and the others
        for name, width, height, line in sizes:
            self.assertGreaterEqual(min(width, height), 44, name)
            self.assertGreaterEqual(line, 16, name)
        # So do the fields and the tools above the grid, their text as shown on the screen.
        fields = self.driver.execute_script("""
            const zoom = parseFloat(getComputedStyle(document.getElementById('editor')).zoom);
            return ['editor-rechteck', 'editor-level-menu-title', 'editor-charges',
                    'editor-fields', 'editor-password', 'editor-level'].map((id) => {
              const target = document.getElementById(id), box = target.getBoundingClientRect();
              return [id, box.width, box.height, parseFloat(getComputedStyle(target).fontSize) * zoom];
            });""")
        for name, width, height, text in fields:
            self.assertGreaterEqual(min(width, height), 44, name)
            self.assertGreaterEqual(text, 15.9, name)
        self.browser.tap("editor-close")
        self.assertTrue(self.element("window").is_displayed())

    def test_the_fill_tool_makes_the_next_drag_a_rectangle(self):
        self.browser.tap("editor-rechteck")
        self.browser.touch([self.grid_point(3, 3), self.grid_point(6, 5)])
        self.browser.touch([self.grid_point(8, 8), self.grid_point(10, 8)])  # a stroke again
        (x0, y0), (x1, y1) = centre(3, 3), centre(6, 5)
        self.assertEqual(self.file(), desktop_file(
            [f"shiftpress {x0} {y0}", f"drag {x1} {y1}", "release"] + stroke_steps(row(8, 8, 10))))
        self.assertEqual(self.element("editor-rechteck").get_attribute("aria-pressed"), "false")


if __name__ == "__main__":
    unittest.main()
