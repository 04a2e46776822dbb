"""The pictures of the page for the README, in headless chromium with the browser's language
LANGUAGE (German by default):
  game    the game window's element, level 1 after the same few keys as the desktop's picture;
  phone   the whole screen of a phone (390 x 844 CSS pixels at ratio 2), the keys tapped on the
          pad;
  editor  the whole page on a wide screen with the editor opened beside the game (by its
          button "LevelEditor"), a few moons and suns painted.

Usage: screenshot.py SITE OUT.png game|phone|editor [LANGUAGE]"""
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import Browser, SiteServer

KEYS = [(Keys.ARROW_LEFT, "pad-left"), (Keys.ARROW_UP, "pad-up")] + [(Keys.ARROW_RIGHT, "pad-right")] * 8
# The cells painted in the editor, by the cell kind of the palette: moons over suns.
PAINTED = {"2": [(c, 5) for c in range(7, 11)], "3": [(c, 6) for c in range(7, 11)]}
CELL = 32


def play_first_keys(browser, tap):
    for key, button in KEYS:
        if tap:
            browser.tap(button)
        else:
            ActionChains(browser.driver).send_keys(key).perform()
        time.sleep(0.3)


def paint(driver):
    driver.find_element(By.ID, "menu-leveleditor").click()
    grid = driver.find_element(By.ID, "editor-grid")
    for kind, cells in PAINTED.items():
        driver.find_element(By.ID, "editor-palette-" + kind).click()
        for c, r in cells:
            # Offsets from the grid's middle, in its CSS pixels (the grid is shown unscaled).
            ActionChains(driver).move_to_element_with_offset(
                grid, (c + 0.5) * CELL - grid.size["width"] / 2,
                (r + 0.5) * CELL - grid.size["height"] / 2).click().perform()


def main(site, out, view, language):
    server = SiteServer(site)
    options = {"mobile": (390, 844, 2)} if view == "phone" else \
        {"width": 1500, "height": 780} if view == "editor" else {}
    browser = Browser(language=language, **options)
    try:
        driver = browser.driver
        driver.get(server.url)
        driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")
        if view == "editor":
            paint(driver)
        else:
            play_first_keys(browser, tap=view == "phone")
        time.sleep(1)
        if view == "game":
            driver.find_element(By.ID, "window").screenshot(out)
        else:
            driver.save_screenshot(out)
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else "de-DE")
