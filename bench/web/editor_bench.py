"""The page editor's benchmarks, in headless chromium from 127.0.0.1 (run by scripts/bench):
"Lösbar?" in the page's Web Worker against `quorbel-levels solve` natively on the same levels
(states a second; the bytes a state costs in WebAssembly against the native solver's on the same
search); a pointer move to its painted cell; the editor's first paint after "LevelEditor"; and
what the editor adds to the site.

Usage: editor_bench.py SITE TOOL BENCH_SOLVER [--before SITE] [--runs N] [--moves N] [--opens N]
  TOOL          quorbel-levels of an optimised build
  BENCH_SOLVER  bench_solver of the same build (the native bytes per state)
  --before      the site before the editor, for the size it adds"""
import argparse
import base64
import json
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from browser import Browser, SiteServer  # noqa: E402


def sealed_map():
    """The benchmarks' sealed field (bench/solver/SolverBench.cpp): stardust under a row of
    moons, three suns, the earth walled in; no search ends before its budget."""
    cells = ["1"] * 240
    cells[0] = "0"
    cells[1:20] = ["2"] * 19
    cells[239] = "6"
    cells[238] = cells[219] = "4"
    for sun in (55, 105, 203):
        cells[sun] = "3"
    return "".join(cells)


def plain_file(maps):
    lines = ["[Anzahlen]", f"Level={len(maps)}"]
    for number, level_map in enumerate(maps, 1):
        lines += [f"[Level{number}]", f"Level={level_map}", "Passwort=Bank", "Energie=0",
                  "Sprengung=0"]
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def builtin_file(tool):
    """The built-in levels as a plain file, from their link."""
    fragment = subprocess.run([tool, "link", "builtin"], capture_output=True, text=True,
                              check=True).stdout.strip().split("=", 1)[1]
    packed = base64.urlsafe_b64decode(fragment + "=" * (-len(fragment) % 4))
    return zlib.decompress(packed, -15)


# (name, file, level from 1, states budget or None for the page's own)
def searches(tool):
    builtin = builtin_file(tool)
    sealed = plain_file([sealed_map()])
    return [("built-in level 7", builtin, 7, None), ("built-in level 8", builtin, 8, None),
            ("built-in level 9", builtin, 9, None), ("sealed field, 2^20 states", sealed, 1, 1 << 20)]


def native_search(tool, scratch, file, level, states, runs):
    path = scratch / "levels.lvl"
    path.write_bytes(file)
    args = [tool, "solve", str(path), str(level)] + (["--states", str(states)] if states else [])
    rates = []
    for _ in range(runs):
        start = time.perf_counter()
        out = subprocess.run(args, capture_output=True, text=True)
        seconds = time.perf_counter() - start
        rates.append(json.loads(out.stdout)["States"] / seconds)
    return statistics.median(rates)


PAGE_SEARCH = """
const [bytes, level, states, done] = arguments;
const file = Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0));
const worker = new Worker('solver-worker.js');
worker.onmessage = (event) => {
  if (event.data.answer === undefined) return;
  worker.terminate();
  done(event.data.answer);
};
worker.postMessage({file, level, language: 'de', states, searchOnly: true});
"""


def page_search(driver, file, level, states, runs):
    rates, bytes_per_state = [], None
    for _ in range(runs):
        answer = driver.execute_async_script(
            PAGE_SEARCH, base64.b64encode(file).decode(), level - 1, states or 0)
        rates.append(answer["states"] / answer["seconds"])
        bytes_per_state = answer["bytesPerState"]
    return statistics.median(rates), bytes_per_state


def native_bytes_per_state(bench_solver):
    out = subprocess.run([bench_solver, "--benchmark_filter=BM_SolverMemory/level:0/shortest:0/",
                          "--benchmark_format=json"], capture_output=True, text=True, check=True)
    return json.loads(out.stdout)["benchmarks"][0]["bytes_per_state"]


def open_page(driver, url):
    driver.get(url)
    driver.execute_async_script("window.quorbel.ready.then(() => arguments[0]())")


FIRST_PAINT = """
const done = arguments[0];
const start = performance.now();
document.getElementById('menu-leveleditor').click();
requestAnimationFrame(() => setTimeout(() => done(performance.now() - start)));
"""

MOVE_TIMES = """
window.moveTimes = [];
let started = 0;
window.addEventListener('pointermove', () => { started = performance.now(); }, {capture: true});
document.getElementById('editor-grid').addEventListener('pointermove', (event) => {
  const now = performance.now();
  window.moveTimes.push([now - started, now - event.timeStamp]);
});
const box = document.getElementById('editor-grid').getBoundingClientRect();
document.getElementById('editor-palette-4').dispatchEvent(new PointerEvent('pointerdown'));
return [box.left, box.top, box.width / 640];
"""


def pointer_moves(driver, url, moves):
    """A held pointer led along a snake through the cells: for each move, from its event's
    arrival in the page to the end of the editor's handler, which has painted the cell into the
    canvas; and from the event's time stamp, which adds the browser's own wait for the next
    frame (Chromium delivers moves aligned to frames)."""
    open_page(driver, url)
    driver.find_element("id", "menu-leveleditor").click()
    left, top, scale = driver.execute_script(MOVE_TIMES)
    cells = [(c if r % 2 == 0 else 19 - c, r) for r in range(12) for c in range(20)]
    at = lambda cell: (left + (32 * cell[0] + 16) * scale, top + (32 * cell[1] + 16) * scale)
    mouse = lambda kind, point, buttons: driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
        "type": kind, "x": point[0], "y": point[1], "button": "left", "buttons": buttons,
        "clickCount": 1})
    mouse("mousePressed", at(cells[0]), 1)
    for k in range(1, moves + 1):
        mouse("mouseMoved", at(cells[k % len(cells)]), 1)
    mouse("mouseReleased", at(cells[moves % len(cells)]), 0)
    return driver.execute_script("return window.moveTimes")


def first_paints(driver, url, opens):
    times = []
    for visit in range(opens):
        open_page(driver, f"{url}?visit={visit}")
        times.append(driver.execute_async_script(FIRST_PAINT))
    return times


EDITOR_FILES = ["editor.js", "editor-runs.js"]
SOLVER_FILES = ["solver-worker.js", "quorbel-solver.js", "quorbel-solver.wasm"]
PAGE_FILES = ["index.html", "quorbel.js", "language.js", "texts.js", "quorbel.css",
              "quorbel-engine.js", "quorbel-engine.wasm"]


def served(site, names):
    """Bytes as served to a browser that takes brotli."""
    total = 0
    for name in names:
        path = site / name
        if path.exists():
            total += (site / (name + ".br")).stat().st_size
    return total


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("tool")
    parser.add_argument("bench_solver")
    parser.add_argument("--before")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--moves", type=int, default=400)
    parser.add_argument("--opens", type=int, default=10)
    args = parser.parse_args()
    site = pathlib.Path(args.site)
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="editor-bench-"))
    server = SiteServer(site)
    browser = Browser(width=1500, height=1000)
    browser.driver.set_script_timeout(300)
    rows = [("figure", "page", "native", "page / native")]
    try:
        driver = browser.driver
        open_page(driver, server.url)
        for name, file, level, states in searches(args.tool):
            page_rate, _ = page_search(driver, file, level, states, args.runs)
            native_rate = native_search(args.tool, scratch, file, level, states, args.runs)
            rows.append((f"Lösbar? states a second, {name}", f"{page_rate:,.0f}",
                         f"{native_rate:,.0f}", f"{page_rate / native_rate:.2f}"))
        _, page_bytes = page_search(driver, plain_file([sealed_map()]), 1, 1 << 18, 1)
        native_bytes = native_bytes_per_state(args.bench_solver)
        rows.append(("bytes a state, sealed field after 2^18 states", f"{page_bytes}",
                     f"{native_bytes:g}", f"{page_bytes / native_bytes:.2f}"))
        moves = pointer_moves(driver, server.url, args.moves)
        for index, name in ((0, "in the page"), (1, "from the event's time stamp")):
            times = [move[index] for move in moves]
            rows.append((f"pointer move to its painted cell, {name}, median / 95th pct. (ms)",
                         f"{statistics.median(times):.2f} / {percentile(times, 0.95):.2f}", "", ""))
        paints = first_paints(driver, server.url, args.opens)
        rows.append(("\"LevelEditor\" to the editor's first frame, median (ms)",
                     f"{statistics.median(paints):.1f}", "", ""))
    finally:
        browser.close()
        server.close()
    editor = served(site, EDITOR_FILES)
    solver = served(site, SOLVER_FILES)
    rows.append(("editor's scripts, as served (brotli, KiB)", f"{editor / 1024:.1f}", "", ""))
    rows.append(("solver's worker and module, loaded at the first \"Lösbar?\" (KiB)",
                 f"{solver / 1024:.1f}", "", ""))
    if args.before:
        before = pathlib.Path(args.before)
        now = served(site, PAGE_FILES + EDITOR_FILES)
        then = served(before, PAGE_FILES)
        rows.append(("page's first load, as served (KiB): now / before the editor",
                     f"{now / 1024:.1f}", f"{then / 1024:.1f}", f"+{(now - then) / 1024:.1f}"))
    widths = [max(len(row[i]) for row in rows) for i in range(4)]
    for index, row in enumerate(rows):
        print("  ".join([row[0].ljust(widths[0])] +
                        [cell.rjust(width) for cell, width in zip(row[1:], widths[1:])]).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))


if __name__ == "__main__":
    main()
