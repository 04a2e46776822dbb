"""The browser edition in a real browser: headless chromium plays the page served from
127.0.0.1 as a player does, through its menus, dialogs, file input and keys, and the results
are compared with what quorbel-levels (the desktop's rules and pictures) says.

Needs the environment variables QUORBEL_WEB_SITE (the built site), QUORBEL_LEVELS_TOOL (the
quorbel-levels program of the desktop build) and QUORBEL_TAPES_DIR (tests/data/tapes)."""
import base64
import contextlib
import gzip
import json
import os
import pathlib
import re
import struct
import sys
import shutil
import subprocess
import tempfile
import time
import unittest
import urllib.request
import wave
import zlib

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import Browser, SiteServer

SITE = pathlib.Path(os.environ.get("QUORBEL_WEB_SITE", "build-web/site"))
TOOL = os.environ.get("QUORBEL_LEVELS_TOOL", "build/bin/quorbel-levels")
TAPES = pathlib.Path(os.environ.get("QUORBEL_TAPES_DIR", "tests/data/tapes"))
FINISH_SITE = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "finish-site"
WORKER_TEMPLATE = pathlib.Path(__file__).resolve().parents[2] / "web" / "service-worker.js"

WON = ("Glückwunsch", "Level geschafft!")
LAST_WON = ("Glückwunsch!", "Tja nu, das wars dann schon.")
# As the desktop's game says it: the page has the editor too, behind "LevelEditor".
NO_LEVEL_DATA = ("Fehler", "Keine gültigen Leveldaten gefunden. Mögliche Ursache: Datei ist "
                 "NICHT verschlüsselt.\nLaden Sie die Datei über den Editor.")
BROKEN_LINK = ("Fehler", "Der Link enthält kein Level, das gespielt werden kann. Er ist "
               "unvollständig oder beschädigt.\nEs werden die eingebauten Level gespielt.")

# Plays a list of tape steps as the player's key events and timer waits: a key is a keydown
# event on the page, '.' waits for one tick of the running fall timer, '*' for ticks until it
# is off, a password goes through the dialog. A message box that is open when the next step
# comes is answered with its button, as the headless player answers it.
TAPE_RUNNER = """
const [steps, done] = [arguments[0], arguments[arguments.length - 1]];
const byId = (id) => document.getElementById(id);
const codes = {13: 'Enter', 27: 'Escape', 32: 'Space', 37: 'ArrowLeft', 38: 'ArrowUp',
               39: 'ArrowRight', 40: 'ArrowDown', 16: 'ShiftLeft', 17: 'ControlLeft',
               18: 'AltLeft', 0: 'IntlBackslash'};
const codeOf = (key) => codes[key] ?? (key >= 65 && key <= 90 ? 'Key' + String.fromCharCode(key)
  : key >= 48 && key <= 57 ? 'Digit' + String.fromCharCode(key) : 'F' + (key - 111));
function answerBoxes() {
  while (byId('message').open) byId('message-ok').click();
}
(async () => {
  for (const step of steps) {
    for (let i = 0; i < step.count; ++i) {
      answerBoxes();
      if (step.kind === 'key') {
        document.dispatchEvent(new KeyboardEvent('keydown',
          {code: codeOf(step.key), bubbles: true, cancelable: true}));
      } else if (step.kind === 'interval') {
        if (quorbel.timerRunning()) await quorbel.nextTick();
      } else if (step.kind === 'untilTimerOff') {
        for (let n = 0; quorbel.timerRunning(); ++n) {
          if (n === 100000) throw new Error('the timer does not stop');
          await quorbel.nextTick();
        }
      } else if (step.kind === 'password') {
        byId('menu-gehe-zu-level').click();
        byId('password-text').value = step.password;
        byId('password-ok').click();
      }
    }
  }
  done(null);
})().catch((error) => done(String(error)));
"""


def tool(*args):
    return subprocess.run([TOOL, *args], check=True, capture_output=True, text=True).stdout


def bmp_pixels(data):
    """The RGB bytes of a 24-bit bottom-up BMP, top row first."""
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    row = width * 3
    rgb = bytearray()
    for y in range(height - 1, -1, -1):
        line = data[offset + y * row: offset + (y + 1) * row]
        for x in range(0, row, 3):
            rgb += bytes((line[x + 2], line[x + 1], line[x]))
    return bytes(rgb)


def plain_level_file(levels, fields=0, charges=0):
    """A plain level file of (map, password) levels, as the editor writes it."""
    lines = ["[Anzahlen]", f"Level={len(levels)}"]
    for number, (level_map, password) in enumerate(levels, 1):
        lines += [f"[Level{number}]", f"Level={level_map}", f"Passwort={password}",
                  f"Energie={fields}", f"Sprengung={charges}"]
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


# A small level of our own: the player in the top-left corner, a sun beside him, the earth
# after it, walls around.
OWN_MAP = "0365" + "4" * 16 + "5" * 20 + "4" * 200


# A level with room to move in every direction and nothing that falls: the player in the
# middle, a sun in the top-left corner, the earth in the bottom-right one.
OPEN_MAP = "3" + "5" * 109 + "0" + "5" * 128 + "6"


def setUpModule():
    global SERVER
    SERVER = SiteServer(SITE)


def tearDownModule():
    SERVER.close()


class PageCase(unittest.TestCase):
    """The page in a browser of its own for each class; every test ends with no violation of
    the page's Content-Security-Policy reported."""
    visits = 0
    browser_options = {}

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(**cls.browser_options)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.driver = self.browser.driver
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="page-", dir=self.browser.scratch))
        self.addCleanup(self.assert_no_policy_violation)

    def assert_no_policy_violation(self):
        if self.driver.current_url.startswith(SERVER.url):
            self.assertEqual(self.browser.csp_violations(), [])

    # --- the page

    def open(self, fragment="", keep=False):
        """A fresh load of the page (the query makes each address new). Unless `keep`, the
        page finds nothing kept from earlier visits."""
        self.load(fragment, keep)
        self.driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")

    def load(self, fragment="", keep=False):
        if not keep:
            self.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {
                "origin": SERVER.url.rstrip("/"), "storageTypes": "local_storage"})
        PageCase.visits += 1
        self.driver.get(f"{SERVER.url}?visit={PageCase.visits}{fragment}")

    def state(self):
        return json.loads(self.driver.execute_script("return window.quorbel.state()"))

    def element(self, id):
        return self.driver.find_element(By.ID, id)

    def click(self, id):
        """A real click; a command inside a menu is reached through its menu, as a player does."""
        target = self.element(id)
        if not target.is_displayed():
            target.find_element(By.XPATH, "../../button[@class='menu-title']").click()
        target.click()

    def message(self):
        """Caption and text of the open message box, or None."""
        if not self.element("message").get_attribute("open"):
            return None
        return (self.element("message-caption").text, self.element("message-text").text)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def frame(self):
        """The playfield canvas as RGB bytes, top row first."""
        encoded = self.driver.execute_script("""
            const canvas = document.getElementById('playfield');
            const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let text = '';
            for (let i = 0; i < rgba.length; i += 4) {
              text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
            }
            return btoa(text);""")
        return base64.b64decode(encoded)

    def rendered(self, source, level):
        out = self.scratch / f"render-{level}.bmp"
        tool("render", source, str(level), str(out))
        return out.read_bytes()

    def play_tape(self, text):
        steps = self.driver.execute_script("return window.quorbel.tape(arguments[0])", text)
        error = self.driver.execute_async_script(TAPE_RUNNER, steps)
        self.assertIsNone(error)

    def jump_to(self, password):
        self.click("menu-gehe-zu-level")
        field = self.element("password-text")
        field.clear()
        field.send_keys(password, Keys.RETURN)

    def password_of(self, level):
        panel = json.loads(tool("play", "builtin", str(level), ""))["Panels"][3]
        return panel.split("Passwort: ", 1)[1]

    def downloaded(self, name):
        """The bytes of the download `name`, taken out of the browser's download folder, so
        that a later download of the same name is never mistaken for this one."""
        downloads = self.browser.downloads
        path = downloads / name
        for _ in range(200):
            if path.exists() and not (downloads / (name + ".crdownload")).exists():
                contents = path.read_bytes()
                path.unlink()
                return contents
            time.sleep(0.05)
        self.fail(f"{name} was not downloaded; the folder holds {os.listdir(downloads)}")

    def wait_for(self, condition, seconds=4.0):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if condition():
                return
            time.sleep(0.02)
        self.fail("the page did not get there")

    @contextlib.contextmanager
    def on_every_page(self, source):
        """Runs `source` at the start of every page loaded inside the block."""
        added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                            {"source": source})
        try:
            yield
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": added["identifier"]})

    def settled_state(self):
        """The state once the fall timer has stopped."""
        self.wait_for(lambda: not self.driver.execute_script("return quorbel.timerRunning()"))
        return self.state()

    def assert_fits(self):
        """Nothing reaches beyond the viewport, so nothing scrolls."""
        overflow = self.driver.execute_script("""
            const root = document.documentElement;
            return [root.scrollWidth - innerWidth, root.scrollHeight - innerHeight];""")
        self.assertEqual(overflow, [0, 0])

    def link(self, levels, level=1, **counts):
        plain = self.scratch / "link.lvl"
        plain.write_bytes(plain_level_file(levels, **counts))
        return tool("link", str(plain), str(level)).strip()

    def play(self, levels, tape, **counts):
        """The state `quorbel-levels play` ends in after `tape` on the first level."""
        plain = self.scratch / "play.lvl"
        plain.write_bytes(plain_level_file(levels, **counts))
        return json.loads(tool("play", str(plain), "1", tape))


class PageTest(PageCase):
    """The page on a desktop, with keys and a mouse."""

    def test_every_start_frame_is_the_rendered_level(self):
        for level in range(1, 10):
            with self.subTest(level=level):
                self.open(tool("link", "builtin", str(level)).strip())
                self.assertIsNone(self.message())
                self.assertEqual(self.frame(), bmp_pixels(self.rendered("builtin", level)))

    def test_every_builtin_tape_wins_as_key_events(self):
        for level in range(1, 10):
            with self.subTest(level=level):
                self.open()
                if level > 1:
                    self.jump_to(self.password_of(level))
                self.assertEqual(self.state()["LevelNo"], level)
                tape = TAPES / f"builtin-{level}.tape"
                self.play_tape(tape.read_text(encoding="utf-8"))
                # The box was shown (and answered, as the headless player answers it, when
                # the tape went on), and the page ends where the tool's play ends.
                state = self.state()
                caption, text = LAST_WON if level == 9 else WON
                self.assertIn({"caption": caption, "text": text}, state["Messages"])
                self.assertEqual(state, json.loads(tool("play", "builtin", str(level), f"@{tape}")))

    def test_the_menu_bar_is_the_desktops_in_its_order(self):
        self.open()
        titles = self.driver.execute_script(
            "return [...document.querySelectorAll('#menubar > .menu-title, #menubar > .menu > "
            ".menu-title')].map((title) => title.textContent)")
        self.assertEqual(titles, ["Datei", "Gehe zu Level", "Hilfe", "LevelEditor", "BildSpeichern"])

    def test_state_is_what_play_prints(self):
        self.open()
        tape = "L* U* R* R*"
        self.play_tape(tape)
        self.assertEqual(self.state(), json.loads(tool("play", "builtin", "1", tape)))

    def test_password_jump_and_cancel(self):
        self.open()
        password = self.password_of(5)
        self.jump_to(password)
        self.assertEqual(self.element("panel3").text, f"Level 5, Passwort: {password}")
        # "Abbrechen" leaves the level alone; the field still holds the text of the last use.
        self.keys(Keys.ARROW_DOWN)
        moved = self.state()
        self.click("menu-gehe-zu-level")
        self.assertEqual(self.element("password-text").get_attribute("value"), password)
        self.click("password-cancel")
        self.assertEqual(self.state()["Playfield"], moved["Playfield"])

    def test_level_laden_takes_a_scrambled_file_and_refuses_a_plain_one(self):
        plain = self.scratch / "eigen.lvl"
        plain.write_bytes(plain_level_file([(OWN_MAP, "Webtest"), (OWN_MAP, "Zweites")]))
        scrambled = self.scratch / "eigen-scrambled.lvl"
        tool("scramble", str(plain), str(scrambled))
        self.open()
        self.element("level-file").send_keys(str(scrambled))
        self.wait_for(lambda: self.element("panel3").text == "Level 1, Passwort: Webtest")
        self.assertEqual(self.state()["LevelCount"], 2)

        self.keys(Keys.ARROW_RIGHT)
        before = self.state()
        self.element("level-file").send_keys(str(plain))
        self.wait_for(lambda: self.message() is not None)
        self.assertEqual(self.message(), NO_LEVEL_DATA)
        self.element("message-ok").click()
        after = self.state()
        self.assertEqual(after["Playfield"], before["Playfield"])
        self.assertEqual(after["SunsLeft"], 0)

    def test_link_opens_its_level_and_a_broken_one_the_builtin_levels(self):
        plain = self.scratch / "eigen.lvl"
        plain.write_bytes(plain_level_file([(OWN_MAP, "Erstes"), (OWN_MAP, "Verlinkt")]))
        fragment = tool("link", str(plain), "2").strip()
        self.assertTrue(fragment.startswith("#level="))
        self.open(fragment)
        self.assertIsNone(self.message())
        state = self.state()
        self.assertEqual((state["LevelCount"], state["Playfield"]), (1, OWN_MAP))
        self.assertEqual(self.element("panel3").text, "Level 1, Passwort: Verlinkt")

        for broken in (fragment[: len(fragment) // 2], "#level=!!", "#level="):
            with self.subTest(fragment=broken):
                self.open(broken)
                self.assertEqual(self.message(), BROKEN_LINK)
                self.element("message-ok").click()
                self.assertEqual(self.element("panel3").text,
                                 f"Level 1, Passwort: {self.password_of(1)}")

    def test_bildspeichern_downloads_the_desktop_bitmap(self):
        self.open()
        self.click("menu-bildspeichern")
        self.assertEqual(self.downloaded("Level1_0.bmp"), self.rendered("builtin", 1))
        # After a few keys the canvas, drawn a changed rectangle at a time, still shows the
        # whole back buffer that the picture is saved from.
        self.keys(Keys.ARROW_LEFT, Keys.ARROW_UP, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        self.wait_for(lambda: not self.driver.execute_script("return quorbel.timerRunning()"))
        self.click("menu-bildspeichern")
        self.assertEqual(bmp_pixels(self.downloaded("Level1_1.bmp")), self.frame())

    def test_the_next_key_after_a_dialog_moves_quorbel(self):
        self.open()
        start = self.state()["PlayerX"]
        self.click("menu-ueber")
        self.assertEqual(self.message()[0], "Über")
        self.keys(Keys.RETURN)  # answers the box, as on the desktop
        self.assertIsNone(self.message())
        self.keys(Keys.ARROW_LEFT)
        self.assertEqual(self.state()["PlayerX"], start - 32)
        # The help window too: closed with its close box, the keys go to the game again.
        self.click("menu-hilfe")
        self.element("help-image3").click()
        self.assertTrue(self.element("help-memo").get_attribute("value").startswith(
            "Die Monde fallen nach unten"))
        self.click("help-close")
        self.keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.state()["PlayerX"], start)

    def test_a_step_plays_the_step_sound_through_web_audio(self):
        # Every sound the page starts is recorded by the length of its buffer.
        with self.on_every_page("""
                window.startedSounds = [];
                const start = AudioBufferSourceNode.prototype.start;
                AudioBufferSourceNode.prototype.start = function (...args) {
                  window.startedSounds.push(this.buffer.duration);
                  return start.apply(this, args);
                };"""):
            self.open()
            self.wait_for(lambda: self.driver.execute_script(
                "return performance.getEntriesByType('resource')"
                ".filter((e) => e.name.endsWith('.wav')).length") == 6)
            time.sleep(0.5)  # decoding
            self.keys(Keys.ARROW_LEFT)  # onto stardust: the step sound
            self.wait_for(lambda: self.driver.execute_script("return startedSounds.length") > 0)
            with wave.open(str(SITE / "sounds" / "click.wav")) as step:
                length = step.getnframes() / step.getframerate()
            started = self.driver.execute_script("return startedSounds")
            self.assertEqual(len(started), 1)
            self.assertAlmostEqual(started[0], length, places=2)

    def test_a_hostile_password_is_shown_as_text_and_runs_nothing(self):
        hostile = "<img src=x onerror=alert(1)>"
        with self.on_every_page("window.alert = () => { window.alerted = true; };"):
            self.open(self.link([(OWN_MAP, hostile)]))
            time.sleep(0.1)
            self.assertEqual(self.element("panel3").text, f"Level 1, Passwort: {hostile}")
            self.assertEqual(self.driver.find_elements(
                By.CSS_SELECTOR, "#statusbar img:not(.status-icon), dialog img[src=x]"), [])
            self.assertIsNone(self.driver.execute_script("return window.alerted"))

    def test_the_policy_refuses_inline_script(self):
        # So the policy is in force, and the other tests' lack of violations means something.
        self.open()
        ran = self.driver.execute_script("""
            window.ran = [];
            const script = document.createElement('script');
            script.textContent = 'window.ran.push("inline")';
            document.body.appendChild(script);
            return window.ran;""")
        self.assertEqual(ran, [])
        time.sleep(0.1)  # the violation events are queued
        self.assertEqual([entry.split()[:2] for entry in self.browser.csp_violations()],
                         [["script-src-elem", "inline"]])

    def test_a_deflate_bomb_link_gives_its_box_in_time(self):
        # 128 MiB of one byte, twice the largest file the game reads, in a 170 kB link.
        packer = zlib.compressobj(9, zlib.DEFLATED, -15)
        block = b"[" * (1 << 20)
        packed = b"".join(packer.compress(block) for _ in range(128)) + packer.flush()
        fragment = "#level=" + base64.urlsafe_b64encode(packed).decode().rstrip("=")
        # The engine's memory grows by what it is handed: the inflated bytes never reach it.
        with self.on_every_page("""
                const grow = WebAssembly.Memory.prototype.grow;
                window.grownPages = 0;
                WebAssembly.Memory.prototype.grow = function (pages) {
                  window.grownPages += pages;
                  return grow.call(this, pages);
                };"""):
            begun = time.monotonic()
            self.open(fragment)
            self.wait_for(lambda: self.message() is not None, seconds=3.0)
            self.assertLess(time.monotonic() - begun, 3.0)
            self.assertEqual(self.message(), BROKEN_LINK)
            grown = self.driver.execute_script("return grownPages") * 65536
            self.assertLess(grown, 16 << 20)

    def test_input_before_the_engine_is_ready_is_ignored_without_an_error(self):
        # The engine's compilation waits a second; meanwhile keys, clicks and a tap come.
        with self.on_every_page("""
            window.pageErrors = [];
            addEventListener('error', (event) => pageErrors.push(String(event.message)));
            addEventListener('unhandledrejection', (event) => pageErrors.push(String(event.reason)));
            for (const name of ['instantiate', 'instantiateStreaming']) {
              const original = WebAssembly[name];
              WebAssembly[name] = (...args) => new Promise((resolve) => setTimeout(resolve, 1000))
                .then(() => original.apply(WebAssembly, args));
            }"""):
            self.load()
            self.assertFalse(self.driver.execute_script("return quorbel.isReady()"))
            self.assertTrue(self.element("loading").is_displayed())
            self.assertEqual(self.element("loading").text, "Lädt ...")
            self.keys(Keys.ARROW_LEFT, Keys.SPACE)
            for id in ("menu-gehe-zu-level", "menu-bildspeichern", "menu-ueber"):
                self.driver.execute_script("document.getElementById(arguments[0]).click()", id)
            self.driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")
            self.assertFalse(self.element("loading").is_displayed())
            self.assertIsNone(self.message())
            self.assertFalse(self.element("password").get_attribute("open"))
            self.assertEqual(self.driver.execute_script("return pageErrors"), [])
            self.assertEqual(self.state(), json.loads(tool("play", "builtin", "1", "")))

    def test_the_arrow_keys_never_scroll_the_page(self):
        self.open(self.link([(OPEN_MAP, "Offen")]))
        # A page longer than the window (as a narrow window with its pad can be): it could
        # scroll.
        self.driver.execute_script("""
            const filler = document.createElement('div');
            filler.style.height = '3000px';
            document.body.appendChild(filler);""")
        self.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.assertEqual(self.driver.execute_script("return scrollY"), 0)
        self.click("menu-ueber")
        self.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_RIGHT)
        self.assertEqual(self.driver.execute_script("return scrollY"), 0)
        self.assertIsNotNone(self.message())

    def test_the_page_opened_from_disk_says_how_to_start_it(self):
        self.driver.get((SITE / "index.html").resolve().as_uri())
        self.wait_for(lambda: self.element("no-start").is_displayed())
        self.assertIn("bash scripts/web", self.element("no-start").text)
        self.assertFalse(self.element("loading").is_displayed())

    def test_the_window_grows_in_whole_steps_on_a_large_screen(self):
        # On 3840 x 2000 the window alone would fit four times its size, not with the hint.
        for width, height, ratio, scale in ((900, 720, 1, 1), (2000, 1400, 1, 2),
                                            (3840, 2160, 1, 4), (3840, 2000, 1, 3),
                                            (1600, 900, 1.5, 4 / 3)):
            with self.subTest(width=width, height=height, ratio=ratio):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": ratio,
                    "mobile": False})
                try:
                    self.open()
                    shown = self.driver.execute_script(
                        "return document.getElementById('playfield').getBoundingClientRect().width")
                    self.assertAlmostEqual(shown / 640, scale, places=3)
                    self.assert_fits()
                    # The language list grows with the window, as its menus do.
                    heights = self.driver.execute_script("""
                        return ['language', 'menu-gehe-zu-level'].map(
                          (id) => document.getElementById(id).getBoundingClientRect().height);""")
                    self.assertAlmostEqual(heights[0] / heights[1], 1, delta=0.3)
                finally:
                    self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


    def test_the_help_links_to_the_level_overviews_whose_links_play_here(self):
        self.open()
        self.click("menu-hilfe")
        self.element("help-gallery-builtin").click()
        self.wait_for(lambda: self.driver.title == "Levelübersicht")
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "section")), 9)
        self.driver.find_elements(By.CSS_SELECTOR, "section a")[2].click()
        self.driver.execute_async_script("""
            const done = arguments[0];
            const wait = () => window.quorbel ? quorbel.ready.then(() => done()) : setTimeout(wait, 20);
            wait();""")
        self.assertTrue(self.driver.current_url.startswith(SERVER.url + "index.html#level="))
        played = self.state()
        self.assertEqual(played["Playfield"],
                         json.loads(tool("play", "builtin", "3", ""))["Playfield"])
        self.assertEqual(played["LevelCount"], 1)
        # The other overview and the English ones are there too, each with its pictures.
        for language, collection, levels in (("de", "sternenreise", 30), ("en", "builtin", 9)):
            folder = SITE / "levels" / language / collection
            page = (folder / "index.html").read_text(encoding="utf-8")
            self.assertEqual(page.count("<section>"), levels, folder)
            self.assertTrue((folder / f"level-{levels}.png").is_file())

    def test_the_site_is_served_compressed_where_the_browser_takes_it(self):
        engine = (SITE / "quorbel-engine.wasm").read_bytes()
        self.assertEqual(gzip.decompress((SITE / "quorbel-engine.wasm.gz").read_bytes()), engine)
        for accepted, encoding, suffix in (("gzip, deflate, br", "br", ".br"),
                                           ("gzip", "gzip", ".gz"), ("", None, "")):
            with self.subTest(accepted=accepted):
                request = urllib.request.Request(SERVER.url + "quorbel-engine.wasm",
                                                 headers={"Accept-Encoding": accepted})
                with urllib.request.urlopen(request) as response:
                    self.assertEqual(response.headers["Content-Type"], "application/wasm")
                    self.assertEqual(response.headers["Content-Encoding"], encoding)
                    self.assertEqual(response.read(),
                                     (SITE / ("quorbel-engine.wasm" + suffix)).read_bytes())
        # The browser takes it so (on an origin of its own: no service worker answers there).
        server = SiteServer(SITE)
        try:
            self.driver.get(server.url)
            self.driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")
            sizes = self.driver.execute_script("""
                const entry = performance.getEntriesByType('resource')
                  .find((e) => e.name.endsWith('quorbel-engine.wasm'));
                return [entry.encodedBodySize, entry.decodedBodySize];""")
            self.assertLess(sizes[0], sizes[1] / 2)
        finally:
            server.close()


class PhoneTest(PageCase):
    """The page on a phone: 390 x 844 CSS pixels at a device pixel ratio of 3, a touch screen."""
    browser_options = {"mobile": (390, 844, 3)}

    def tap(self, id, hold=0.0):
        self.browser.tap(id, hold)

    def swipe(self, dx, dy):
        rect = self.driver.execute_script(
            "return document.getElementById('playfield').getBoundingClientRect().toJSON()")
        x, y = rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2
        self.browser.touch([(x, y), (x + dx / 2, y + dy / 2), (x + dx, y + dy)])

    def test_the_window_fits_and_is_made_for_fingers(self):
        self.open()
        self.assert_fits()
        sizes = self.driver.execute_script("""
            const size = (element) => {
              const rect = element.getBoundingClientRect();
              return [element.id || element.className, parseFloat(getComputedStyle(element).fontSize),
                      Math.round(rect.width), Math.round(rect.height)];
            };
            const shown = (selector) => [...document.querySelectorAll(selector)]
              .filter((element) => element.getClientRects().length > 0).map(size);
            return {
              texts: shown('.menu-title, .panel span, .hint span'),
              targets: shown('.menu-title, #hint-close, .pad-key'),
              playfield: size(document.getElementById('playfield')),
            };""")
        for name, font, _, _ in sizes["texts"]:
            self.assertGreaterEqual(font, 16, name)
        for name, _, width, height in sizes["targets"]:
            self.assertGreaterEqual(min(width, height), 44, name)
        self.assertEqual(sizes["playfield"][2], 390)  # the whole width, drawn without smoothing
        self.assertEqual(self.driver.execute_script(
            "return getComputedStyle(document.getElementById('playfield')).imageRendering"),
            "pixelated")
        # The boxes too.
        for open_box, close in (("menu-ueber", "message-ok"), ("menu-gehe-zu-level", "password-cancel"),
                                ("menu-hilfe", "help-close")):
            with self.subTest(box=open_box):
                self.click(open_box)
                box = self.driver.execute_script("""
                    const dialog = document.querySelector('dialog[open]');
                    const rect = dialog.getBoundingClientRect();
                    const buttons = [...dialog.querySelectorAll('button, img')].filter(
                      (element) => element.getClientRects().length > 0).map((element) => {
                        const r = element.getBoundingClientRect();
                        return Math.min(r.width, r.height);
                      });
                    return [rect.left, rect.right, innerWidth, Math.min(...buttons),
                            parseFloat(getComputedStyle(dialog).fontSize)];""")
                self.assertGreaterEqual(box[0], 0)
                self.assertLessEqual(box[1], box[2])
                self.assertGreaterEqual(box[3], 44)
                self.assertGreaterEqual(box[4], 16)
                self.click(close)

    def test_the_password_dialogs_buttons_keep_the_desktops_order_and_hold_their_texts(self):
        self.open()
        self.tap("menu-gehe-zu-level")
        # Each button's left edge, its width inside the padding and the width of its text.
        boxes = self.driver.execute_script("""
            return ['password-cancel', 'password-ok'].map((id) => {
              const button = document.getElementById(id), style = getComputedStyle(button);
              const text = document.createRange();
              text.selectNodeContents(button);
              const box = button.getBoundingClientRect();
              const inside = ['paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth']
                .reduce((width, side) => width - parseFloat(style[side]), box.width);
              return [box.left, inside, text.getBoundingClientRect().width];
            });""")
        self.assertLess(boxes[0][0], boxes[1][0])  # "Abbrechen", then "Ok"
        for left, room, text in boxes:
            self.assertGreaterEqual(room, text)

    def test_a_small_phone_keeps_the_pad_beside_itself_and_does_not_scroll(self):
        # 360 x 640: the pad would wrap onto a second row; its cross shrinks and the playfield
        # gives up the rest, in portrait and in landscape.
        for width, height in ((360, 640), (640, 360)):
            with self.subTest(width=width, height=height):
                self.browser.emulate(width, height, 2)
                try:
                    self.open()
                    self.assert_fits()
                    boxes = self.driver.execute_script("""
                        return ['pad-left', 'pad-right', 'pad-up', 'pad-charge', 'pad-restart']
                          .map((id) => document.getElementById(id).getBoundingClientRect().toJSON());""")
                    left, right, up, charge, restart = boxes
                    self.assertLess(right["right"], charge["left"])  # the actions beside the cross
                    self.assertLess(charge["top"], left["top"] + left["height"])
                    for box in boxes:
                        self.assertGreaterEqual(min(box["width"], box["height"]), 44)
                    self.assertLessEqual(restart["bottom"], height)
                finally:
                    self.browser.emulate(390, 844, 3)

    def test_an_overview_of_the_levels_fits_the_phones_width(self):
        self.driver.get(SERVER.url + "levels/de/sternenreise/index.html")
        self.wait_for(lambda: self.driver.execute_script(
            "return [...document.images].every((image) => image.complete)"))
        widths = self.driver.execute_script("""
            return [document.documentElement.scrollWidth, innerWidth,
                    document.images[0].getBoundingClientRect().right];""")
        self.assertEqual(widths[1], 390)  # laid out at the phone's width, not a desktop's
        self.assertEqual(widths[0], widths[1])
        self.assertLessEqual(widths[2], widths[1])

    def test_each_pad_button_does_what_its_key_does(self):
        levels = [(OPEN_MAP, "Offen")]
        link = self.link(levels, fields=2, charges=2)
        for button, token in (("pad-left", "L"), ("pad-right", "R"), ("pad-up", "U"),
                              ("pad-down", "D"), ("pad-charge", "S"), ("pad-field", "E"),
                              ("pad-restart", "X")):
            with self.subTest(button=button):
                self.open(link)
                self.keys(Keys.ARROW_RIGHT)  # so that a fresh start shows
                self.tap(button)
                self.assertEqual(self.settled_state(),
                                 self.play(levels, f"R* {token}*", fields=2, charges=2))

    def test_level_1_is_won_by_taps_alone(self):
        pad = {37: "pad-left", 39: "pad-right", 38: "pad-up", 40: "pad-down",
               32: "pad-charge", 13: "pad-field", 27: "pad-restart"}
        wait_for_tick = """const done = arguments[0];
            quorbel.timerRunning() ? quorbel.nextTick().then(() => done()) : done();"""
        tape = TAPES / "builtin-1.tape"
        self.open()
        steps = self.driver.execute_script("return quorbel.tape(arguments[0])",
                                           tape.read_text(encoding="utf-8"))
        for step in steps:
            for _ in range(step["count"]):
                if self.message():
                    self.tap("message-ok")
                if step["kind"] == "key":
                    self.tap(pad[step["key"]])
                elif step["kind"] == "interval":
                    self.driver.execute_async_script(wait_for_tick)
                elif step["kind"] == "untilTimerOff":
                    self.wait_for(lambda: not self.driver.execute_script(
                        "return quorbel.timerRunning()"), seconds=30)
        state = self.state()
        self.assertIn({"caption": WON[0], "text": WON[1]}, state["Messages"])
        self.assertEqual(state, json.loads(tool("play", "builtin", "1", f"@{tape}")))

    def test_a_swipe_on_the_playfield_is_a_step(self):
        levels = [(OPEN_MAP, "Offen")]
        link = self.link(levels)
        for dx, dy, tape in ((-80, 10, "L*"), (80, -10, "R*"), (10, -60, "U*"), (-10, 60, "D*"),
                             (5, 5, "")):
            with self.subTest(dx=dx, dy=dy):
                self.open(link)
                self.swipe(dx, dy)
                self.assertEqual(self.settled_state(), self.play(levels, tape))

    def test_holding_a_pad_button_repeats_it(self):
        self.open(self.link([(OPEN_MAP, "Offen")]))
        start = self.state()["PlayerX"]
        self.tap("pad-right", hold=1.0)
        moved = (self.state()["PlayerX"] - start) // 32
        self.assertGreater(moved, 2)
        time.sleep(0.2)
        self.assertEqual((self.state()["PlayerX"] - start) // 32, moved)  # and stops when let go

    def test_a_reload_keeps_the_level_and_a_link_wins(self):
        self.open()
        self.jump_to(self.password_of(3))
        self.driver.refresh()
        self.driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")
        self.assertEqual(self.element("panel3").text, f"Level 3, Passwort: {self.password_of(3)}")
        # The link's collection is kept in turn, its passwords unreadable.
        self.open(self.link([(OWN_MAP, "Erstes"), (OWN_MAP, "Geheim")], level=2), keep=True)
        self.assertEqual(self.element("panel3").text, "Level 1, Passwort: Geheim")
        self.open(keep=True)
        self.assertEqual(self.element("panel3").text, "Level 1, Passwort: Geheim")
        kept = json.loads(self.driver.execute_script("return localStorage.getItem('quorbel.spiel')"))
        collection = base64.b64decode(kept["collection"])
        self.assertGreater(len(collection), 0)
        self.assertNotIn(b"Geheim", collection)

    def test_a_broken_or_refused_storage_changes_nothing_else(self):
        self.open()
        self.driver.execute_script(
            "localStorage.setItem('quorbel.spiel', '{\"collection\": \"!!\", \"level\": 5}');"
            "localStorage.setItem('quorbel.bilder', 'kaputt')")
        self.open(keep=True)
        self.assertIsNone(self.message())
        self.assertEqual(self.state(), json.loads(tool("play", "builtin", "1", "")))
        for storage in (
                "Object.defineProperty(window, 'localStorage', {get() {"
                "  throw new DOMException('nein', 'SecurityError'); }});",
                "Storage.prototype.setItem = () => {"
                "  throw new DOMException('voll', 'QuotaExceededError'); };"):
            with self.subTest(storage=storage), self.on_every_page("""
                    window.pageErrors = [];
                    addEventListener('error', (event) => pageErrors.push(String(event.message)));
                    """ + storage):
                self.open()
                self.keys(Keys.ARROW_LEFT)
                self.click("hint-close")
                self.assertEqual(self.settled_state(), json.loads(tool("play", "builtin", "1", "L*")))
                self.assertEqual(self.driver.execute_script("return pageErrors"), [])

    def test_picture_names_count_on_across_reloads(self):
        self.open()
        self.click("menu-bildspeichern")
        self.downloaded("Level1_0.bmp")
        self.open(keep=True)
        self.click("menu-bildspeichern")
        self.downloaded("Level1_1.bmp")

    def test_after_one_visit_the_page_plays_offline_until_a_new_version_replaces_it(self):
        site = self.scratch / "site"
        shutil.copytree(SITE, site)
        server = SiteServer(site)
        url, port = server.url, server.server.server_address[1]

        def visit(query):
            self.driver.get(f"{url}?{query}")
            self.driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")

        def kept_versions():
            return self.driver.execute_async_script(
                "caches.keys().then((names) => arguments[0](names))")

        def version():
            text = (site / "service-worker.js").read_text(encoding="utf-8")
            return "quorbel-" + json.loads(re.search(r"const Site = (\{.*\});", text)[1])["version"]

        try:
            visit("first")
            self.driver.execute_async_script(
                "navigator.serviceWorker.ready.then(() => arguments[0]())")
            self.wait_for(lambda: kept_versions() == [version()])
            manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest["errors"], [])
            data = json.loads(manifest["data"])
            self.assertEqual((data["display"], data["lang"]), ("standalone", "de"))
            self.assertEqual({icon["sizes"] for icon in data["icons"]}, {"192x192", "512x512"})
            # An overview of the levels is kept once it was seen, the others not at all.
            self.driver.get(f"{url}levels/de/builtin/index.html")
            self.wait_for(lambda: self.driver.execute_script(
                "return [...document.images].every((image) => image.complete)"))
            kept = self.driver.execute_async_script("""
                caches.open(arguments[0]).then((cache) => cache.keys())
                  .then((requests) => arguments[1](requests.map((request) => request.url)))""",
                version())
            self.assertIn(f"{url}levels/de/builtin/level-9.png", kept)
            self.assertFalse([name for name in kept if "/levels/en/" in name])
        finally:
            server.close()

        visit("offline")
        self.keys(Keys.ARROW_LEFT)
        self.assertEqual(self.settled_state(), json.loads(tool("play", "builtin", "1", "L*")))
        self.driver.get(f"{url}levels/de/builtin/index.html")
        self.assertEqual(self.driver.title, "Levelübersicht")

        # A new version, and the network back: it is played at once, and kept instead.
        index = site / "index.html"
        index.write_text(index.read_text(encoding="utf-8").replace(
            '<title translate="no">Quorbel</title>', "<title>Quorbel neu</title>"),
            encoding="utf-8")
        subprocess.run([sys.executable, str(FINISH_SITE), str(WORKER_TEMPLATE), str(site)],
                       check=True)
        server = SiteServer(site, port)
        try:
            visit("online")
            self.assertEqual(self.driver.title, "Quorbel neu")
            self.wait_for(lambda: kept_versions() == [version()], seconds=10)
        finally:
            server.close()
        visit("offline-again")
        self.assertEqual(self.driver.title, "Quorbel neu")

    def test_the_hint_closes_for_good(self):
        self.open()
        self.assertTrue(self.element("hint").is_displayed())
        self.assertIn("Wischen", self.element("hint").text)
        self.tap("hint-close")
        self.assertFalse(self.element("hint").is_displayed())
        self.open(keep=True)
        self.assertFalse(self.element("hint").is_displayed())


if __name__ == "__main__":
    unittest.main()
