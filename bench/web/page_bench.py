"""The browser edition's benchmarks, in headless chromium from 127.0.0.1 (run by scripts/bench):
the size the page transfers (gzip) against the desktop program; page open to the first drawn
playfield on a cold cache, loads interleaved with a blank page with one canvas; the same on a
phone (390 x 844 at ratio 3) over a slow network (1.6 Mbit/s, 150 ms); a key press and a tap
on the pad to the changed frame; and the CPU the page uses at rest.

Usage: page_bench.py SITE DESKTOP_PROGRAM [--loads N] [--keys N] [--taps N] [--rest SECONDS]"""
import argparse
import gzip
import pathlib
import re
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from browser import Browser, SiteServer  # noqa: E402

BLANK_PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>leer</title></head>
<body><canvas id="c" width="640" height="384"></canvas><script>
const context = document.getElementById('c').getContext('2d');
context.fillRect(0, 0, 640, 384);
window.firstFrame = performance.now();
</script></body></html>"""

# An open level: the player walks left and right over free cells, nothing falls.
OPEN_LEVEL = "[Anzahlen]\r\nLevel=1\r\n[Level1]\r\nLevel=" + "5" * 100 + "0" + "5" * 18 + "6" \
    + "5" * 120 + "\r\nPasswort=Weit\r\nEnergie=0\r\nSprengung=0\r\n"

KEY_TIMES = """
const count = arguments[0];
const times = [];
for (let i = 0; i < count; ++i) {
  const code = i % 2 ? 'ArrowRight' : 'ArrowLeft';
  const start = performance.now();
  document.dispatchEvent(new KeyboardEvent('keydown', {code, bubbles: true, cancelable: true}));
  times.push(performance.now() - start);
}
return times;
"""


def gzip_size(path):
    return len(gzip.compress(path.read_bytes(), 9))


def sizes(site, desktop):
    # What the page asks for before its first frame: itself and the scripts, style and engine
    # it names.
    named = re.findall(r'(?:src|href)="([\w.-]+\.(?:js|css|wasm))"',
                       (site / "index.html").read_text(encoding="utf-8"))
    code = ["index.html", *dict.fromkeys(named)]
    code_bytes = sum(gzip_size(site / name) for name in code)
    media = [p for p in site.rglob("*") if p.is_file() and p.name not in code
             and p.suffix not in (".gz", ".br") and "levels" not in p.relative_to(site).parts]
    media_bytes = sum(gzip_size(p) for p in media)
    desktop_bytes = pathlib.Path(desktop).stat().st_size
    stripped = pathlib.Path(tempfile.mkdtemp()) / "quorbel"
    shutil.copy(desktop, stripped)
    import subprocess
    subprocess.run(["strip", str(stripped)], check=True)
    stripped_bytes = stripped.stat().st_size
    shutil.rmtree(stripped.parent)
    served = [site / (name + ".br") for name in code]
    brotli = [("page code as served, brotli", f"{sum(p.stat().st_size for p in served) / 1024:.1f} KiB")] \
        if all(p.exists() for p in served) else []
    return brotli + [
        ("page code, gzip (html, js, css, wasm)", f"{code_bytes / 1024:.1f} KiB"),
        ("  of it quorbel-engine.wasm, gzip", f"{gzip_size(site / 'quorbel-engine.wasm') / 1024:.1f} KiB"),
        ("pictures and sounds, gzip", f"{media_bytes / 1024:.1f} KiB"),
        ("desktop program quorbel (stripped, without Qt and SDL)",
         f"{stripped_bytes / 1024:.1f} KiB ({desktop_bytes / 1024:.1f} KiB with symbols)"),
        ("page code against the stripped program", f"{code_bytes / stripped_bytes:.2f}"),
    ]


PAGE_FRAME = "return window.quorbel && window.quorbel.firstFrame"
BLANK_FRAME = "return window.firstFrame"

# A tap on the pad: from the start of the touch's pointer event in the page (its first
# listener) to the end of the pad's handler, which has pressed the key, drawn the frame and
# copied it onto the canvas.
TAP_RECORDER = """
window.tapTimes = [];
let begun = 0;
addEventListener('pointerdown', () => { begun = performance.now(); }, true);
document.addEventListener('pointerdown', () => tapTimes.push(performance.now() - begun));
"""


def cold(driver, network=None):
    """Every load from the server: no cache, no service worker; `network` throttles it."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    if network:
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": network["latency"],
            "downloadThroughput": network["bits"] / 8, "uploadThroughput": network["bits"] / 8})


def first_frame(driver, url, script):
    driver.get(url)
    for _ in range(3000):
        value = driver.execute_script(script)
        if value is not None:
            return value
        time.sleep(0.005)
    raise RuntimeError(f"{url} drew no frame")


def first_frames(driver, page, blank, loads, settle):
    """Medians of `loads` loads of the page and of the blank page, taken in turns. Each load
    begins on a quiet network: `settle` seconds after a load, the files a page asks for after
    its first frame (the sounds) have arrived, rather than sharing a slow network with the next
    load."""
    pages, blanks = [], []
    for visit in range(loads):
        pages.append(first_frame(driver, f"{page}?visit={visit}", PAGE_FRAME))
        time.sleep(settle)
        blanks.append(first_frame(driver, f"{blank}?visit={visit}", BLANK_FRAME))
        time.sleep(settle)
    return statistics.median(pages), statistics.median(blanks)


def tap_times(browser, url, taps):
    driver = browser.driver
    added = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": TAP_RECORDER})
    driver.get(url)
    driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")
    for i in range(taps):
        browser.tap("pad-right" if i % 2 else "pad-left")
    times = sorted(driver.execute_script("return tapTimes"))
    driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                           {"identifier": added["identifier"]})
    return times


def rest_cpu(driver, url, seconds):
    """The share of `seconds` that the page's main thread spent in tasks, in per cent, once
    its load (the sounds are decoded after the first frame) has settled."""
    driver.get(url)
    driver.execute_cdp_cmd("Performance.enable", {})
    time.sleep(3.0)

    def busy():
        metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        return {m["name"]: m["value"] for m in metrics}["TaskDuration"]

    start, begun = busy(), time.monotonic()
    time.sleep(seconds)
    return 100 * (busy() - start) / (time.monotonic() - begun)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("desktop")
    parser.add_argument("--loads", type=int, default=10)
    parser.add_argument("--keys", type=int, default=400)
    parser.add_argument("--taps", type=int, default=200)
    parser.add_argument("--rest", type=float, default=10.0)
    args = parser.parse_args()

    rows = sizes(args.site, args.desktop)
    served = pathlib.Path(tempfile.mkdtemp(prefix="quorbel-bench-"))
    try:
        shutil.copytree(args.site, served / "site")
        (served / "blank.html").write_text(BLANK_PAGE, encoding="utf-8")
        server = SiteServer(served)
        browser = Browser()
        try:
            driver = browser.driver
            cold(driver)
            page, blank = first_frames(driver, server.url + "site/index.html",
                                       server.url + "blank.html", args.loads, settle=0.5)
            rows.append(("page open to first playfield, cold cache (median)", f"{page:.1f} ms"))
            rows.append(("blank page with one canvas, cold cache (median)", f"{blank:.1f} ms"))
            rows.append(("first playfield against the blank page", f"{page / blank:.2f}"))
            import base64
            import zlib
            packed = zlib.compressobj(9, zlib.DEFLATED, -15)
            fragment = base64.urlsafe_b64encode(packed.compress(OPEN_LEVEL.encode()) +
                                                packed.flush()).decode().rstrip("=")
            driver.get(server.url + "site/index.html?keys#level=" + fragment)
            driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")
            times = sorted(driver.execute_script(KEY_TIMES, args.keys))
            rows.append(("key press to changed frame (median)", f"{statistics.median(times):.3f} ms"))
            rows.append(("key press to changed frame (95th percentile)",
                         f"{times[int(len(times) * 0.95)]:.3f} ms"))

            # At rest: nothing falls; the renderer's main thread must have nothing to do. The
            # blank page shows what the browser itself does meanwhile.
            for name, url in (("page", server.url + "site/index.html?rest"),
                              ("blank page", server.url + "blank.html?rest")):
                rows.append((f"CPU at rest over {args.rest:g} s, {name} (main thread)",
                             f"{rest_cpu(driver, url, args.rest):.2f} %"))
        finally:
            browser.close()
        phone = Browser(mobile=(390, 844, 3))
        try:
            cold(phone.driver, {"latency": 150, "bits": 1.6e6})
            page, blank = first_frames(phone.driver, server.url + "site/index.html",
                                       server.url + "blank.html", max(3, args.loads // 2),
                                       settle=3.0)
            rows.append(("phone, 1.6 Mbit/s and 150 ms: first playfield (median)", f"{page:.0f} ms"))
            rows.append(("phone, 1.6 Mbit/s and 150 ms: blank page (median)", f"{blank:.0f} ms"))
            phone.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            if 'id="pad-left"' in (args.site / "index.html").read_text(encoding="utf-8"):
                taps = tap_times(phone, server.url + "site/index.html?taps#level=" + fragment,
                                 args.taps)
                rows.append(("tap on the pad to changed frame (median)",
                             f"{statistics.median(taps):.3f} ms"))
                rows.append(("tap on the pad to changed frame (95th percentile)",
                             f"{taps[int(len(taps) * 0.95)]:.3f} ms"))
        finally:
            phone.close()
            server.close()
    finally:
        shutil.rmtree(served, ignore_errors=True)

    width = max(len(name) for name, _ in rows)
    print("browser edition")
    for name, value in rows:
        print(f"{name.ljust(width)}  {value}")


if __name__ == "__main__":
    main()
