"""The browser edition in a real browser: headless chromium plays the page served from
127.0.0.1 as a player does, through its menus, dialogs, file input and keys, and the results
are compared with what quorbel-levels (the desktop's rules and pictures) says.

Needs the environment variables QUORBEL_WEB_SITE (the built site), QUORBEL_LEVELS_TOOL (the
quorbel-levels program of the desktop build) and QUORBEL_TAPES_DIR (tests/data/tapes)."""
import base64
import json
import os
import pathlib
import struct
import subprocess
import tempfile
import time
import unittest
import wave

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import Browser, SiteServer

SITE = pathlib.Path(os.environ.get("QUORBEL_WEB_SITE", "build-web/site"))
TOOL = os.environ.get("QUORBEL_LEVELS_TOOL", "build/bin/quorbel-levels")
TAPES = pathlib.Path(os.environ.get("QUORBEL_TAPES_DIR", "tests/data/tapes"))

WON = ("Glückwunsch", "Level geschafft!")
LAST_WON = ("Glückwunsch!", "Tja nu, das wars dann schon.")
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


def plain_level_file(levels):
    """A plain level file of (map, password) levels, as the editor writes it."""
    lines = ["[Anzahlen]", f"Level={len(levels)}"]
    for number, (level_map, password) in enumerate(levels, 1):
        lines += [f"[Level{number}]", f"Level={level_map}", f"Passwort={password}",
                  "Energie=0", "Sprengung=0"]
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


# A small level of our own: the player in the top-left corner, a sun beside him, the earth
# after it, walls around.
OWN_MAP = "0365" + "4" * 16 + "5" * 20 + "4" * 200


def setUpModule():
    global SERVER, BROWSER
    SERVER = SiteServer(SITE)
    try:
        BROWSER = Browser()
    except Exception:
        SERVER.close()
        raise


def tearDownModule():
    BROWSER.close()
    SERVER.close()


class PageTest(unittest.TestCase):
    visits = 0

    def setUp(self):
        self.driver = BROWSER.driver
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="page-", dir=BROWSER.scratch))

    # --- the page

    def open(self, fragment=""):
        """A fresh load of the page (the query makes each address new)."""
        PageTest.visits += 1
        self.driver.get(f"{SERVER.url}?visit={PageTest.visits}{fragment}")
        self.driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")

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
        path = BROWSER.downloads / name
        for _ in range(200):
            if path.exists() and not (BROWSER.downloads / (name + ".crdownload")).exists():
                return path.read_bytes()
            time.sleep(0.05)
        self.fail(f"{name} was not downloaded; the folder holds {os.listdir(BROWSER.downloads)}")

    # --- the tests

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
        recorder = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.startedSounds = [];
            const start = AudioBufferSourceNode.prototype.start;
            AudioBufferSourceNode.prototype.start = function (...args) {
              window.startedSounds.push(this.buffer.duration);
              return start.apply(this, args);
            };"""})
        try:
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
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": recorder["identifier"]})

    def wait_for(self, condition):
        for _ in range(200):
            if condition():
                return
            time.sleep(0.02)
        self.fail("the page did not get there")


if __name__ == "__main__":
    unittest.main()
