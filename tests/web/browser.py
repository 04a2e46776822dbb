"""The browser of the web tests: the site served on 127.0.0.1 and Debian's chromium, headless,
driven through chromium-driver. Everything the browser writes (its profile, downloads) lies in
one scratch folder that is removed at the end."""
import functools
import importlib.machinery
import importlib.util
import os
import pathlib
import shutil
import socketserver
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def _serve_site():
    """scripts/serve-site, the server of `scripts/web`, as a module."""
    path = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "serve-site"
    loader = importlib.machinery.SourceFileLoader("serve_site", str(path))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


serve_site = _serve_site()


class SiteServer:
    """Serves the folder `site` on 127.0.0.1 as `scripts/web` does (or with a `handler` of its
    kind), at a free port (or `port`), in a thread."""

    def __init__(self, site, port=0, handler=serve_site.QuietSiteHandler):
        handler = functools.partial(handler, directory=str(site))
        socketserver.TCPServer.allow_reuse_address = True
        self.server = socketserver.ThreadingTCPServer(("127.0.0.1", port), handler)
        self.server.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


# Every violation of the page's Content-Security-Policy, kept in the tab's session storage so
# that it outlives the page that caused it.
CSP_RECORDER = """
document.addEventListener('securitypolicyviolation', (event) => {
  const seen = JSON.parse(sessionStorage.getItem('cspViolations') || '[]');
  seen.push(event.violatedDirective + ' ' + event.blockedURI + ' ' + event.sourceFile + ':' +
            event.lineNumber);
  sessionStorage.setItem('cspViolations', JSON.stringify(seen));
});"""


class Browser:
    """Headless chromium with a fresh profile and a download folder of its own. The machine's
    network is closed, so every service that would go out is switched off. Its languages
    (navigator.languages) are `language` alone, German unless asked, whatever the system's.
    With `mobile` (width, height, device pixel ratio) it emulates a phone through the DevTools
    protocol: that viewport, a mobile layout and a touch screen."""

    def __init__(self, width=900, height=720, mobile=None, language="de-DE"):
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="quorbel-web-"))
        self.downloads = self.scratch / "downloads"
        self.downloads.mkdir()
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-dev-shm-usage", "--mute-audio",
                     "--autoplay-policy=no-user-gesture-required",
                     f"--window-size={width},{height}", f"--lang={language}",
                     f"--user-data-dir={self.scratch / 'profile'}"):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # chromium's sandbox refuses to run as root
        options.add_experimental_option("prefs", {
            "download.default_directory": str(self.downloads),
            "download.prompt_for_download": False,
            "intl.accept_languages": language,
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
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": CSP_RECORDER})
        if mobile:
            self.emulate(*mobile)

    def emulate(self, width, height, ratio):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 5})

    def csp_violations(self):
        """The violations recorded since the last call, on pages of the origin open now."""
        return self.driver.execute_script("""
            const seen = JSON.parse(sessionStorage.getItem('cspViolations') || '[]');
            sessionStorage.removeItem('cspViolations');
            return seen;""")

    def touch(self, points, hold=0.0):
        """A touch gesture: a list of (x, y) CSS pixel positions, pressed at the first, moved
        through the others and lifted at the last (a tap: one position), `hold` seconds after
        the last move."""
        send = lambda kind, at: self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": at[0], "y": at[1]}] if at else []})
        send("touchStart", points[0])
        for at in points[1:]:
            send("touchMove", at)
        time.sleep(hold)
        send("touchEnd", None)

    def tap(self, id, hold=0.0):
        """A tap (held `hold` seconds) on the middle of the element `id`."""
        rect = self.driver.execute_script(
            "return document.getElementById(arguments[0]).getBoundingClientRect().toJSON()", id)
        self.touch([(rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2)], hold)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.scratch, ignore_errors=True)


def _service_takes_log_output():
    import inspect
    return "log_output" in inspect.signature(Service.__init__).parameters
