"""The page's language in headless chromium: German unless the browser's languages put English
first among those the page has, and the player's own choice ("Deutsch" / "English"), which
the page keeps across visits.

Needs the environment variables QUORBEL_WEB_SITE (the built site) and QUORBEL_TAPES_DIR
(tests/data/tapes)."""
import os
import pathlib
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import Select, WebDriverWait

from browser import Browser, SiteServer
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
