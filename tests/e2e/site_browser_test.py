#!/usr/bin/python3
"""The battle archive of skald-report --html, checked as a browser and a strict parser see it.

Writes the site of the demo folder (and of logs whose names try to inject markup), then:
every page parses as HTML5 with no error (html5lib, strict); every unit picture is a PNG
whose chunks and pixels are whole; and headless Chromium, driven through its DevTools
protocol, shows the standings table's rows, sorts them when a heading is clicked, draws the
fates chart's bars, shows the injected names as text, and lays the index out within a
phone's width. Screenshots at phone and desktop width are saved for a look by eye.

Run with Debian's /usr/bin/python3 (html5lib and websocket, from python3-html5lib and
python3-websocket, load only there). Exit status: 0 pass, 1 fail, 77 skipped.
"""

import argparse
import base64
import glob
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request
import zlib


class Failure(Exception):
    pass


def log(msg):
    print(f"[site] {msg}", flush=True)


def write_site(args, out):
    logs = [os.path.abspath(args.demo)] + [os.path.abspath(p) for p in args.extra]
    run = subprocess.run([args.report, "--html", out] + logs, cwd=args.demo, capture_output=True,
                         timeout=60)
    if run.returncode != 0:
        raise Failure(f"skald-report --html failed ({run.returncode}): {run.stderr.decode(errors='replace')}")


def check_strict_parse(out):
    import html5lib
    pages = sorted(glob.glob(os.path.join(out, "**", "*.html"), recursive=True))
    if len(pages) < 5:
        raise Failure(f"only {len(pages)} pages written")
    for page in pages:
        parser = html5lib.HTMLParser(strict=True)
        try:
            with open(page, "rb") as f:
                parser.parse(f.read())
        except Exception as e:
            raise Failure(f"{os.path.relpath(page, out)} is not strict HTML5: {e} {parser.errors[:3]}")
    log(f"{len(pages)} pages parse as HTML5 with no error")
    return pages


def check_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path}: no PNG signature")
    at, chunks, idat = 8, [], b""
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(kind + body) != crc:
            raise Failure(f"{path}: the CRC of chunk {kind} is wrong")
        chunks.append(kind)
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        if kind == b"IDAT":
            idat += body
        at += 12 + length
    if chunks[0] != b"IHDR" or chunks[-1] != b"IEND":
        raise Failure(f"{path}: chunks {chunks}")
    if len(zlib.decompress(idat)) != height * (1 + 3 * width):
        raise Failure(f"{path}: the pixels do not fill {width} x {height}")


class Browser:
    """Headless Chromium with one page, driven through the DevTools protocol."""

    def __init__(self, chromium, workdir):
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--remote-debugging-port=0", f"--user-data-dir={workdir}/profile", "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.insert(0, "--no-sandbox")  # Chromium will not start as root otherwise
        self.proc = subprocess.Popen([chromium] + flags, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE)
        port, deadline = None, time.monotonic() + 30
        while port is None:
            line = self.proc.stderr.readline().decode(errors="replace")
            found = re.search(r"DevTools listening on ws://[^:]+:(\d+)/", line)
            if found:
                port = found.group(1)
            elif not line and self.proc.poll() is not None or time.monotonic() > deadline:
                raise Failure("Chromium did not start its DevTools")
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=10))
        page = next(t for t in targets if t["type"] == "page")
        import websocket
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=30,
                                              suppress_origin=True)
        self.next_id = 0
        self.call("Page.enable")
        self.call("Runtime.enable")

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message["result"]

    def open(self, url, width, height, mobile=False):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=mobile)
        self.call("Page.navigate", url=url)
        deadline = time.monotonic() + 20
        while self.evaluate("document.readyState") != "complete":
            if time.monotonic() > deadline:
                raise Failure(f"{url} did not finish loading")
            time.sleep(0.05)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def screenshot(self, path):
        shot = self.call("Page.captureScreenshot", format="png", captureBeyondViewport=True)
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass
        self.proc.terminate()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()


FIRST_COLUMN = """Array.from(document.querySelectorAll('table.sortable')[%d].tBodies[0].rows)
                   .map(r => r.cells[%d].textContent)"""

# The index's tables, in order: the clans, the leaderboard, then, a click away, the full
# standings of the players and of the clans; the battles last.
FULL_PLAYERS, BATTLES = 2, 4

# Every text of every chart whose box is not inside its chart's box, or smaller than 11 px.
CUT_LABELS = """Array.from(document.querySelectorAll('svg.chart')).flatMap(function (svg) {
  var box = svg.getBoundingClientRect();
  return Array.from(svg.querySelectorAll('text')).filter(function (t) {
    var r = t.getBoundingClientRect();
    return r.left < box.left - 0.5 || r.right > box.right + 0.5 || r.top < box.top - 0.5 ||
           r.bottom > box.bottom + 0.5 || parseFloat(getComputedStyle(t).fontSize) *
           box.width / svg.viewBox.baseVal.width < 10.9;
  }).map(function (t) { return t.textContent; });
})"""

# The leaderboard's headings that stand outside its box without scrolling it.
HIDDEN_HEADINGS = """(function () {
  var table = document.querySelector('table.leaderboard');
  var box = table.parentElement.getBoundingClientRect();
  return Array.from(table.tHead.rows[0].cells).filter(function (th) {
    if (getComputedStyle(th).display == 'none') return false;
    var r = th.getBoundingClientRect();
    return r.left < box.left - 0.5 || r.right > box.right + 0.5;
  }).map(function (th) { return th.textContent; });
})()"""

# The tables with a row whose cells in view all start well below their tops: an empty band
# above the texts, left by a cell scrolled out of view (a heading, a list of names) that wraps
# onto more lines.
EMPTY_BANDS = """Array.from(document.querySelectorAll('.scroll > table')).filter(function (table) {
  var box = table.parentElement.getBoundingClientRect();
  return Array.from(table.rows).slice(0, 40).some(function (row) {
    var gaps = Array.from(row.cells).filter(function (cell) {
      var r = cell.getBoundingClientRect();
      return getComputedStyle(cell).display != 'none' && r.right > box.left &&
             r.left < box.right && cell.textContent.trim() != '';
    }).map(function (cell) {
      var text = document.createRange();
      text.selectNodeContents(cell);
      return text.getBoundingClientRect().top - cell.getBoundingClientRect().top -
             parseFloat(getComputedStyle(cell).paddingTop);
    });
    return gaps.length && Math.min.apply(null, gaps) > 6;
  });
}).map(function (table) { return table.tHead.rows[0].cells[0].textContent + '...'; })"""

# The headings of a table (the first of `selector`) in view without scrolling its box.
HEADINGS_IN_VIEW = """(function () {
  var table = document.querySelector(%s);
  var box = table.parentElement.getBoundingClientRect();
  return Array.from(table.tHead.rows[0].cells).filter(function (th) {
    var r = th.getBoundingClientRect();
    return getComputedStyle(th).display != 'none' && r.left >= box.left - 0.5 &&
           r.right <= box.right + 0.5;
  }).map(function (th) { return th.textContent; });
})()"""


def check_layout(browser, url, what):
    """At a phone's 390 px and a laptop's 1366 px: no sideways scroll, no chart text cut; on
    the phone no row of a table with an empty band above the texts in view."""
    for width, mobile in ((390, True), (1366, False)):
        browser.open(url, width, 900, mobile=mobile)
        browser.evaluate("document.querySelectorAll('details').forEach(d => d.open = true)")
        wide = browser.evaluate("document.documentElement.scrollWidth")
        if wide > width:
            raise Failure(f"{what} is {wide} px wide at {width} px")
        cut = browser.evaluate(CUT_LABELS)
        if cut:
            raise Failure(f"{what} at {width} px: chart texts cut or too small: {cut[:5]}")
        if mobile:
            bands = browser.evaluate(EMPTY_BANDS)
            if bands:
                raise Failure(f"{what} at {width} px: an empty band in a row of {bands}")
    log(f"{what}: no sideways scroll, no chart text cut, at 390 and 1366 px; no row of a "
        "table with an empty band on a phone")


def check_index(browser, out, artifacts):
    url = "file://" + os.path.join(out, "index.html")
    browser.open(url, 1280, 900)
    # Rank, Player, Rating, Battles, ... War Belt score.
    names = browser.evaluate(FIRST_COLUMN % (FULL_PLAYERS, 1))
    if len(names) < 5 or "[Wolf]Asgeir" not in names:
        raise Failure(f"the players' table shows {names}")
    scores = browser.evaluate(FIRST_COLUMN % (FULL_PLAYERS, 11))
    log(f"index: {len(names)} players, first {names[0]!r} at {scores[0]}")
    browser.screenshot(os.path.join(artifacts, "site-index-desktop.png"))

    # A click on "Player" sorts the rows by name, highest first; a second click reverses.
    heading = "document.querySelectorAll('table.sortable')[%d].tHead.rows[0].cells[%d].querySelector('button').click()"
    player = heading % (FULL_PLAYERS, 1)
    browser.evaluate(player)
    down = browser.evaluate(FIRST_COLUMN % (FULL_PLAYERS, 1))
    browser.evaluate(player)
    up = browser.evaluate(FIRST_COLUMN % (FULL_PLAYERS, 1))
    collate = browser.evaluate("(function(){var c=new Intl.Collator();return %s.slice().sort(c.compare);})()"
                               % json.dumps(names))
    if up != collate or down != list(reversed(collate)):
        raise Failure(f"sorting by name gave {down} then {up}")
    # A click on "Battles" sorts by the figure, most first.
    browser.evaluate(heading % (FULL_PLAYERS, 3))
    battles = [int(v) for v in browser.evaluate(FIRST_COLUMN % (FULL_PLAYERS, 3))]
    if battles != sorted(battles, reverse=True):
        raise Failure(f"sorting by battles gave {battles}")
    log("index: the headings sort their columns")

    # The filter box, shown by its script, keeps the rows whose names hold what is typed,
    # case and accents folded, in the players' and the clans' tables alike.
    shown_rows = """(function(){var box=document.getElementById('filter');box.value=%s;
        box.dispatchEvent(new Event('input'));return Array.from(document.querySelectorAll(
        'table.filtered')).map(t=>Array.from(t.tBodies[0].rows).filter(r=>!r.hidden)
        .map(r=>r.querySelector('td.text').textContent));})()"""
    if browser.evaluate("document.querySelector('p.filter').hidden"):
        raise Failure("the filter box stays hidden")
    wolf = browser.evaluate(shown_rows % json.dumps("WOLF"))
    if not wolf[0] or any("[Wolf]" not in n for n in wolf[0]) or wolf[1] != ["Wolf"]:
        raise Failure(f"filtering by WOLF shows {wolf}")
    everyone = browser.evaluate(shown_rows % json.dumps(""))
    if len(everyone[0]) != len(names):
        raise Failure(f"an empty filter shows {len(everyone[0])} of {len(names)} players")
    log("index: the filter box narrows the players and clans")


    # The battles newest first: their dates (dd/mm/yy) never rise down the table.
    browser.open(url, 1280, 900)
    dates = browser.evaluate(FIRST_COLUMN % (BATTLES, 1))
    days = [(d[6:8], d[3:5], d[0:2]) for d in dates]
    if len(days) < 5 or days != sorted(days, reverse=True):
        raise Failure(f"the battles run {dates}, not newest first")
    log(f"index: {len(dates)} battles newest first")
    # Two clicks on "Date" sort them by the day, oldest first, not by the text.
    date_heading = heading % (BATTLES, 1)
    browser.evaluate(date_heading)
    browser.evaluate(date_heading)
    oldest = browser.evaluate(FIRST_COLUMN % (BATTLES, 1))
    if [(d[6:8], d[3:5], d[0:2]) for d in oldest] != sorted(days):
        raise Failure(f"sorting by date gave {oldest}")
    log("index: the battles sort by their day")

    check_layout(browser, url, "the index")
    browser.open(url, 390, 844, mobile=True)
    hidden = browser.evaluate(HIDDEN_HEADINGS)
    shown = browser.evaluate("Array.from(document.querySelector('table.leaderboard').tHead.rows[0].cells).filter(th => getComputedStyle(th).display != 'none').map(th => th.textContent)")
    if hidden or not {"Rank", "Player", "Rating", "War Belt score"} <= set(shown):
        raise Failure(f"on a phone the leaderboard shows {shown}, with {hidden} out of view")
    log(f"index on a phone: the leaderboard's {shown} in view")

    # The clans ranked by their rating as the players are: ranks that never fall, ratings
    # that never rise, rank, tag, rating and War Belt score in view on the phone.
    clans = browser.evaluate("Array.from(document.querySelector('table.clans').tBodies[0].rows).map(r => [r.cells[0].textContent, r.cells[1].textContent, r.cells[2].textContent])")
    ranks = [int(rank) for rank, _, _ in clans]
    ratings = [float(rating) for _, _, rating in clans]
    shown = browser.evaluate(HEADINGS_IN_VIEW % json.dumps("table.clans"))
    if len(clans) < 8 or ranks != sorted(ranks) or ratings != sorted(ratings, reverse=True) \
            or ranks[0] != 1 or shown != ["Rank", "Clan", "Rating", "War Belt score"]:
        raise Failure(f"the clans run {clans}, with {shown} in view on a phone")
    log(f"index: the clans ranked by rating, {clans[0][1]} first at {clans[0][2]}")
    browser.screenshot(os.path.join(artifacts, "site-index-phone.png"))


def check_battle(browser, out, artifacts):
    pages = sorted(glob.glob(os.path.join(out, "battles", "internet_2003-06-14_2130*.html")))
    if len(pages) != 1:
        raise Failure(f"battle pages of internet_2003-06-14_2130.log: {pages}")
    browser.open("file://" + pages[0], 1280, 900)
    bars = browser.evaluate("document.querySelectorAll('svg.chart rect.bar').length")
    armies = browser.evaluate("document.querySelectorAll('svg.chart').length")
    titles = browser.evaluate("Array.from(document.querySelectorAll('svg.chart rect.fate-victorious title')).map(t => t.textContent)")
    pictures = browser.evaluate("Array.from(document.images).filter(i => i.complete && i.naturalWidth == 48).length")
    if armies != 2 or bars < 10 or not titles or pictures < 8:
        raise Failure(f"the battle page shows {armies} charts, {bars} bars, {pictures} pictures; {titles[:2]}")
    log(f"battle page: {armies} fates charts with {bars} bars, {pictures} unit pictures")
    browser.screenshot(os.path.join(artifacts, "site-battle-desktop.png"))
    check_layout(browser, "file://" + pages[0], "a battle page")
    browser.open("file://" + pages[0], 390, 844, mobile=True)
    browser.screenshot(os.path.join(artifacts, "site-battle-phone.png"))
    # An army scrolled sideways on the phone keeps its row captions in view.
    captions = browser.evaluate("""(function () {
      var table = document.querySelector('table.army'), box = table.parentElement;
      box.scrollLeft = 200;
      var left = box.getBoundingClientRect().left;
      return [box.scrollLeft].concat(Array.from(table.rows).map(function (row) {
        return Math.round(row.cells[0].getBoundingClientRect().left - left);
      }));
    })()""")
    if captions[0] < 100 or any(abs(x) > 2 for x in captions[1:]):
        raise Failure(f"an army scrolled by {captions[0]} px has its captions at {captions[1:]}")
    log("an army scrolled sideways on a phone keeps its row captions in view")
    for kind in ("players", "clans"):
        page = sorted(glob.glob(os.path.join(out, kind, "*.html")))[0]
        check_layout(browser, "file://" + page, f"the page {kind}/{os.path.basename(page)}")

    # On a phone a player's battles show each battle's name, linked, its result and its two
    # scores without scrolling their box.
    asgeir = glob.glob(os.path.join(out, "players", "_Wolf_Asgeir-*.html"))
    browser.open("file://" + asgeir[0], 390, 844, mobile=True)
    shown = browser.evaluate(HEADINGS_IN_VIEW % json.dumps("table.battles"))
    names = browser.evaluate("Array.from(document.querySelectorAll('table.battles tbody tr')).map(r => r.cells[0].querySelector('a').textContent)")
    if not {"Battle", "Won", "War Belt score", "Battle score"} <= set(shown) or shown[0] != "Battle" \
            or names != ["Hrokulf holds Tamworth", "Ford of the Avon"]:
        raise Failure(f"on a phone a player's battles show {shown}, the names {names}")
    log(f"a player's battles on a phone: {shown} in view, newest first")
    browser.screenshot(os.path.join(artifacts, "site-player-phone.png"))

    injected = glob.glob(os.path.join(out, "battles", "internet_injection*.html"))
    browser.open("file://" + injected[0], 1280, 900)
    headings = browser.evaluate("Array.from(document.querySelectorAll('h2')).map(h => h.textContent)")
    scripts = browser.evaluate("document.scripts.length")
    if not any("<script>alert(1)</script>" in h for h in headings) or scripts != 0:
        raise Failure(f"the injected names show as {headings}, with {scripts} scripts")
    if browser.evaluate("document.querySelector('h1').textContent") != "<img src=x onerror=alert(2)>":
        raise Failure("the injected battle name is not shown as written")
    log("names that try to inject markup show as written")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--report", required=True, help="the skald-report executable")
    parser.add_argument("--demo", required=True, help="the demo folder (logs, unitbmp/)")
    parser.add_argument("--extra", nargs="*", default=[], help="more logs for the site")
    parser.add_argument("--artifacts", default=".", help="where the screenshots go")
    args = parser.parse_args()
    args.report, args.demo = os.path.abspath(args.report), os.path.abspath(args.demo)
    args.artifacts = os.path.abspath(args.artifacts)
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    try:
        import html5lib  # noqa: F401
        import websocket  # noqa: F401
    except ImportError as e:
        print(f"[site] skipped: {e} (scripts/install-deps.sh installs it)")
        return 77
    if not chromium:
        print("[site] skipped: no chromium (scripts/install-deps.sh installs it)")
        return 77

    os.makedirs(args.artifacts, exist_ok=True)
    workdir = tempfile.mkdtemp(prefix="skald-site-")
    out = os.path.join(workdir, "site")
    browser = None
    try:
        write_site(args, out)
        check_strict_parse(out)
        pngs = glob.glob(os.path.join(out, "pictures", "*.png"))
        for png in pngs:
            check_png(png)
        if len(pngs) < 10:
            raise Failure(f"only {len(pngs)} unit pictures")
        log(f"{len(pngs)} unit pictures are whole PNG files")
        browser = Browser(chromium, workdir)
        check_index(browser, out, args.artifacts)
        check_battle(browser, out, args.artifacts)
        log(f"PASS (screenshots in {args.artifacts})")
        return 0
    except Failure as e:
        print(f"[site] FAIL: {e}", file=sys.stderr)
        return 1
    finally:
        if browser:
            browser.close()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
