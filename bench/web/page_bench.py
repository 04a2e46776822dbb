"""The browser edition's benchmarks, in headless chromium from 127.0.0.1 (run by scripts/bench):
the size the page transfers (gzip) against the desktop program, page open to the first drawn
playfield against a blank page with one canvas, a key press to the changed frame, and the CPU
the page uses at rest.

Usage: page_bench.py SITE DESKTOP_PROGRAM [--loads N] [--keys N] [--rest SECONDS]"""
import argparse
import gzip
import pathlib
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
    code = ["index.html", "quorbel.js", "quorbel.css", "quorbel-engine.js", "quorbel-engine.wasm"]
    code_bytes = sum(gzip_size(site / name) for name in code)
    media = [p for p in site.rglob("*") if p.is_file() and p.name not in code]
    media_bytes = sum(gzip_size(p) for p in media)
    desktop_bytes = pathlib.Path(desktop).stat().st_size
    stripped = pathlib.Path(tempfile.mkdtemp()) / "quorbel"
    shutil.copy(desktop, stripped)
    import subprocess
    subprocess.run(["strip", str(stripped)], check=True)
    stripped_bytes = stripped.stat().st_size
    shutil.rmtree(stripped.parent)
    return [
        ("page code, gzip (html, js, css, wasm)", f"{code_bytes / 1024:.1f} KiB"),
        ("  of it quorbel-engine.wasm, gzip", f"{gzip_size(site / 'quorbel-engine.wasm') / 1024:.1f} KiB"),
        ("pictures and sounds, gzip", f"{media_bytes / 1024:.1f} KiB"),
        ("desktop program quorbel (stripped, without Qt and SDL)",
         f"{stripped_bytes / 1024:.1f} KiB ({desktop_bytes / 1024:.1f} KiB with symbols)"),
        ("page code against the stripped program", f"{code_bytes / stripped_bytes:.2f}"),
    ]


def first_frames(driver, url, script, loads):
    times = []
    for visit in range(loads):
        driver.get(f"{url}?visit={visit}")
        for _ in range(500):
            value = driver.execute_script(script)
            if value is not None:
                break
            time.sleep(0.01)
        times.append(value)
    return statistics.median(times)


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
            page = first_frames(driver, server.url + "site/index.html",
                                "return window.quorbel && window.quorbel.firstFrame", args.loads)
            blank = first_frames(driver, server.url + "blank.html", "return window.firstFrame",
                                 args.loads)
            rows.append(("page open to first playfield (median)", f"{page:.1f} ms"))
            rows.append(("blank page with one canvas (median)", f"{blank:.1f} ms"))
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
            server.close()
    finally:
        shutil.rmtree(served, ignore_errors=True)

    width = max(len(name) for name, _ in rows)
    print("browser edition")
    for name, value in rows:
        print(f"{name.ljust(width)}  {value}")


if __name__ == "__main__":
    main()
