"""The browser of the web tests: the site served on 127.0.0.1 and Debian's chromium, headless,
driven through chromium-driver. Everything the browser writes (its profile, downloads) lies in
one scratch folder that is removed at the end."""
import functools
import http.server
import os
import pathlib
import shutil
import socketserver
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class SiteServer:
    """Serves the folder `site` on 127.0.0.1 at a free port, in a thread."""

    def __init__(self, site):
        handler = functools.partial(QuietHandler, directory=str(site))
        socketserver.TCPServer.allow_reuse_address = True
        self.server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self.server.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Browser:
    """Headless chromium with a fresh profile and a download folder of its own. The machine's
    network is closed, so every service that would go out is switched off."""

    def __init__(self, width=900, height=720):
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="quorbel-web-"))
        self.downloads = self.scratch / "downloads"
        self.downloads.mkdir()
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-dev-shm-usage", "--mute-audio",
                     "--autoplay-policy=no-user-gesture-required",
                     f"--window-size={width},{height}",
                     f"--user-data-dir={self.scratch / 'profile'}"):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # chromium's sandbox refuses to run as root
        options.add_experimental_option("prefs", {
            "download.default_directory": str(self.downloads),
            "download.prompt_for_download": False,
        })
        service = Service(CHROMEDRIVER, log_output=os.devnull) if _service_takes_log_output() \
            else Service(CHROMEDRIVER, log_path=os.devnull)
        try:
            self.driver = webdriver.Chrome(service=service, options=options)
        except Exception:
            shutil.rmtree(self.scratch, ignore_errors=True)
            raise
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": str(self.downloads)})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.scratch, ignore_errors=True)


def _service_takes_log_output():
    import inspect
    return "log_output" in inspect.signature(Service.__init__).parameters
