"""The picture of the page for the README: level 1 after the same few keys as the desktop's
screenshot, the game window's element shot in headless chromium.

Usage: screenshot.py SITE OUT.png"""
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import Browser, SiteServer


def main(site, out):
    server = SiteServer(site)
    browser = Browser()
    try:
        driver = browser.driver
        driver.get(server.url)
        driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")
        for key in [Keys.ARROW_LEFT, Keys.ARROW_UP] + [Keys.ARROW_RIGHT] * 8:
            ActionChains(driver).send_keys(key).perform()
            time.sleep(0.3)
        time.sleep(1)
        driver.find_element(By.ID, "window").screenshot(out)
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
