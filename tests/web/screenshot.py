"""The pictures of the page for the README: level 1 after the same few keys as the desktop's
screenshot, in headless chromium. On a desktop the game window's element is shot; with
--phone the whole screen of a phone (390 x 844 CSS pixels at ratio 2), the keys tapped on
the pad.

Usage: screenshot.py SITE OUT.png [--phone]"""
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import Browser, SiteServer

KEYS = [(Keys.ARROW_LEFT, "pad-left"), (Keys.ARROW_UP, "pad-up")] + [(Keys.ARROW_RIGHT, "pad-right")] * 8


def main(site, out, phone):
    server = SiteServer(site)
    browser = Browser(mobile=(390, 844, 2) if phone else None)
    try:
        driver = browser.driver
        driver.get(server.url)
        driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")
        for key, button in KEYS:
            if phone:
                browser.tap(button)
            else:
                ActionChains(driver).send_keys(key).perform()
            time.sleep(0.3)
        time.sleep(1)
        if phone:
            driver.save_screenshot(out)
        else:
            driver.find_element(By.ID, "window").screenshot(out)
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], "--phone" in sys.argv[3:])
