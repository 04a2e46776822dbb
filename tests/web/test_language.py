"""The page's language in headless chromium: German unless the browser's languages put English
first among those the page has, and the player's own choice ("Deutsch" / "English"), which
the page keeps across visits. Its own texts (menus, dialogs, the pad, the hint, the editor)
and the module's follow it.

Needs the environment variables QUORBEL_WEB_SITE (the built site) and QUORBEL_TAPES_DIR
(tests/data/tapes)."""
import json
import os
import pathlib
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import Select, WebDriverWait

from browser import Browser, SiteServer, serve_site
from test_page import TAPE_RUNNER

SITE = pathlib.Path(os.environ.get("QUORBEL_WEB_SITE", "build-web/site"))
TAPES = pathlib.Path(os.environ.get("QUORBEL_TAPES_DIR", "tests/data/tapes"))

# What the page shows in each language: the list's tooltip, the start of the level panel, of
# the help window's first text and the caption of "Über", and the box after level 1 is won.
SHOWN = {
    "de": {"title": "Sprache", "panel": "Level 1, Passwort: ",
           "help": "Auf die Bilder klicken", "about": "Über",
           "won": ("Glückwunsch", "Level geschafft!")},
    "en": {"title": "Language", "panel": "Level 1, password: ",
           "help": "Click the pictures", "about": "About",
           "won": ("Congratulations", "Level complete!")},
}


# The page's own texts in each language, from its menus, dialogs, hint, pad and editor.
PAGE_TEXTS = """
const at = (selector) => document.querySelector(selector);
return {
  file: at('#menubar .menu-title').innerHTML, load: at('#menu-level-laden').textContent,
  goTo: at('#menu-gehe-zu-level').innerHTML, loading: at('#loading').textContent,
  keys: at('.hint-keys').textContent, touch: at('.hint-touch').textContent,
  hintClose: at('#hint-close').getAttribute('aria-label'), pad: at('#pad-restart').textContent,
  ok: at('#message-ok').textContent, password: at('#password .titlebar span').textContent,
  cancel: at('#password-cancel').textContent, picture: at('#help-image2').alt,
  description: at('meta[name=description]').content,
  editor: at('#editor .titlebar span').textContent, undo: at('#editor-undo').textContent,
  charges: at('#editor-charges').title,
};"""
PAGE_SHOWN = {
    "de": {"file": "<u>D</u>atei", "load": "Level laden ", "goTo": "Gehe zu <u>L</u>evel",
           "loading": "Lädt ...",
           "keys": "Pfeiltasten: gehen · Leertaste: Sprengladung · Return: Energiefeld · "
                   "Esc: neu beginnen",
           "touch": "Wischen oder Pfeile tippen: Quorbel geht", "hintClose": "Hinweis schließen",
           "pad": "↺Neu beginnen", "ok": "OK", "password": "Passwort eingeben",
           "cancel": "Abbrechen", "picture": "Sternenstaub",
           "description": "Quorbel sammelt Sonnen und weicht fallenden Monden aus: ein "
                          "Knobelspiel in 20 x 12 Feldern.",
           "editor": "Quorbel Level-Editor", "undo": "Rückgängig", "charges": "Sprengung"},
    "en": {"file": "<u>F</u>ile", "load": "Load levels ", "goTo": "Go to <u>l</u>evel",
           "loading": "Loading ...",
           "keys": "Arrow keys: move · Space: charge · Return: energy field · Esc: start again",
           "touch": "Swipe or tap the arrows: Quorbel moves", "hintClose": "Close the hint",
           "pad": "↺Start again", "ok": "OK", "password": "Enter password", "cancel": "Cancel",
           "picture": "stardust",
           "description": "Quorbel collects suns and dodges falling moons: a puzzle game on a "
                          "board of 20 x 12 cells.",
           "editor": "Quorbel level editor", "undo": "Undo", "charges": "Charges"},
}
# Each element and attribute that names its text by id, with the text it shows and the
# catalogue's text in the page's language (the key that "&" marks is shown underlined).
NAMED_TEXTS = """
const texts = QuorbelTexts[QuorbelTexts.language];
const shown = [];
for (const element of document.querySelectorAll('*')) {
  for (const attribute of element.attributes) {
    if (attribute.name === 'data-text') {
      shown.push([attribute.value, element.textContent,
                  texts[attribute.value].replace(/&(.)/g, '$1')]);
    } else if (attribute.name.startsWith('data-text-')) {
      shown.push([attribute.value, element.getAttribute(attribute.name.slice(10)),
                  texts[attribute.value]]);
    }
  }
}
return shown;"""


class SlowPageHandler(serve_site.QuietSiteHandler):
    """Sends slow.html, the page, in two parts half a second apart, as a slow network does: the
    browser reads and may draw the first part before the rest comes."""

    def do_GET(self):
        if self.path != "/slow.html":
            return super().do_GET()
        page = (SITE / "index.html").read_bytes()
        half = page.index(b'<div class="hint"')
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.end_headers()
        self.wfile.write(page[:half])
        self.wfile.flush()
        time.sleep(0.5)
        self.wfile.write(page[half:])
        self.close_connection = True


def setUpModule():
    global SERVER
    SERVER = SiteServer(SITE)


def tearDownModule():
    SERVER.close()


class PageLanguageTest(unittest.TestCase):
    def open_in(self, browser_language):
        browser = Browser(language=browser_language)
        self.addCleanup(browser.close)
        self.driver = browser.driver
        self.load()

    def load(self):
        self.driver.get(SERVER.url)
        self.driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")

    def element(self, id):
        return self.driver.find_element(By.ID, id)

    def assert_page_in(self, code):
        shown = SHOWN[code]
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), code)
        self.assertEqual(Select(self.element("language")).first_selected_option
                         .get_attribute("value"), code)
        self.assertEqual(self.element("language").get_attribute("title"), shown["title"])
        self.assertEqual(self.driver.execute_script(PAGE_TEXTS), PAGE_SHOWN[code])

    def assert_level_1_in(self, code):
        """The texts of the module at level 1, and the box after its winning tape."""
        shown = SHOWN[code]
        self.assertTrue(self.element("panel3").text.startswith(shown["panel"]),
                        self.element("panel3").text)
        self.driver.execute_script("document.getElementById('menu-hilfe').click()")
        self.assertTrue(self.element("help-memo").get_attribute("value")
                        .startswith(shown["help"]))
        self.driver.execute_script("document.getElementById('help').close()")
        self.driver.execute_script("document.getElementById('menu-ueber').click()")
        self.assertEqual(self.element("message-caption").text, shown["about"])
        self.element("message-ok").click()
        steps = self.driver.execute_script("return window.quorbel.tape(arguments[0])",
                                           (TAPES / "builtin-1.tape").read_text())
        self.assertIsNone(self.driver.execute_async_script(TAPE_RUNNER, steps))
        # The last box shown, whether the tape's last step answered it or not.
        self.assertEqual(tuple(self.driver.execute_script(
            "return ['message-caption', 'message-text'].map("
            "(id) => document.getElementById(id).textContent)")), shown["won"])

    def test_the_browsers_languages_choose(self):
        for browser_language, code in [("en-US", "en"), ("en-GB,de", "en"), ("de-DE", "de"),
                                       ("fr-FR", "de"), ("fr-FR,en", "en"), ("de-AT,en", "de")]:
            with self.subTest(browser_language):
                self.open_in(browser_language)
                self.assert_page_in(code)
                self.assert_level_1_in(code)

    def test_every_text_the_page_names_is_shown_in_english(self):
        self.open_in("en-US")
        shown = self.driver.execute_script(NAMED_TEXTS)
        self.assertLessEqual({"MenuFile", "PageDescription", "CloseButton", "EditorTitle"},
                             {text[0] for text in shown})
        self.assertEqual([text for text in shown if text[1] != text[2]], [])
        # The editor, once opened, is English too: its status line and level choice.
        self.element("menu-leveleditor").click()
        self.assertTrue(self.element("editor-counts").text.startswith("Suns: "),
                        self.element("editor-counts").text)
        self.assertEqual(self.element("editor-password-label").text, "Password")
        # The web app manifest, which the page names after the first frame.
        WebDriverWait(self.driver, 10).until(lambda _: self.driver.execute_script(
            "return document.querySelector('link[rel=manifest]') !== null"))
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        data = json.loads(manifest["data"])
        self.assertEqual(data["lang"], "en")
        self.assertTrue(data["description"].startswith("Quorbel collects every sun"))

    def test_no_german_text_shows_before_the_english_one(self):
        # Each named text of the page's first part, visible or not once the browser has read
        # that part (while the rest is still to come).
        browser = Browser(language="en-US")
        self.addCleanup(browser.close)
        self.driver = browser.driver
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.seenWhileRead = [];
            new MutationObserver((records) => {
              if (document.readyState !== 'loading') return;
              for (const record of records) {
                for (const node of record.addedNodes) {
                  if (!(node instanceof Element) || !node.matches('[data-text]')) continue;
                  seenWhileRead.push([node.textContent, getComputedStyle(node).visibility]);
                }
              }
            }).observe(document, { childList: true, subtree: true });"""})
        slow = SiteServer(SITE, handler=SlowPageHandler)
        self.addCleanup(slow.close)
        self.driver.get(slow.url + "slow.html")
        self.driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")
        seen = self.driver.execute_script("return seenWhileRead")
        self.assertIn(["Gehe zu Level", "hidden"], seen)
        self.assertEqual([text for text, visibility in seen if visibility != "hidden"], [])
        self.assertEqual(self.element("menu-gehe-zu-level").text, "Go to level")

    def test_the_page_opened_from_disk_says_in_english_how_to_start_it(self):
        self.open_in("en-GB")
        self.driver.get((SITE / "index.html").resolve().as_uri())
        WebDriverWait(self.driver, 20).until(lambda _: self.element("no-start").is_displayed())
        self.assertTrue(self.element("no-start").text.startswith(
            "Quorbel does not start from a file: the browser loads"), self.element("no-start").text)

    def choose(self, name):
        """Chooses a language in the list as a player does, and waits for the page it loads."""
        choice = self.element("language")
        Select(choice).select_by_visible_text(name)
        WebDriverWait(self.driver, 20).until(expected_conditions.staleness_of(choice))
        self.driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")

    def test_the_players_choice_is_kept(self):
        self.open_in("en-US")
        self.choose("Deutsch")
        self.assert_page_in("de")
        self.assert_level_1_in("de")
        self.load()
        self.assert_page_in("de")
        self.choose("English")
        self.assert_page_in("en")


if __name__ == "__main__":
    unittest.main()
