#!/usr/bin/env python3
"""End-to-end test of skald.exe under Wine, on a real X server.

Starts skald.exe under Wine (a Wine prefix of its own) on Xvfb, in a copy of the demo
folder; enters through the opening window with a click on its Enter button; uncovers the
file panel with a real mouse move and chooses a log with a real click (xdotool); then reads
the clipboard twice against the hand-checked War Belt report of that log: from the Windows
side (a Windows program reading CF_UNICODETEXT, as a forum's browser pasting it would), byte
for byte, CR LF and all; and from the X side (xclip), as Wine hands it to Linux programs.

Exit status: 0 pass, 1 fail, 77 skipped (a tool it needs is missing).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import window_clipboard_test as e2e  # noqa: E402  (Xvfb, xdotool and the screen, shared)

Failure = e2e.Failure
log = e2e.log
poll = e2e.poll

# The opening window: frameless, its frame 8 pixels in; the Enter button on the frame.
ENTER_BUTTON = (8 + 388 + 42, 8 + 226 + 18)
OPENING_SIZE = (496, 286)


class WineSession(e2e.Session):
    """The shared session, with skald.exe started under Wine in a prefix of the test's own."""

    def __init__(self, workdir, artifacts, wine_run, prefix):
        super().__init__(workdir, artifacts)
        self.wine_run = wine_run
        self.prefix = prefix

    def start_x(self):
        super().start_x()
        # skald.exe draws with Qt's windows platform: no Linux platform reaches it. The scale
        # factor of 1 stays, so that the layout keeps its places on this larger screen.
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env["SKALD_WINEPREFIX"] = self.prefix
        self.env["WINEPREFIX"] = self.prefix
        self.env["WINEDEBUG"] = "-all"
        self.env["WINEDLLOVERRIDES"] = "winemenubuilder.exe=d;mscoree=d;mshtml=d"
        # Wine's desktop process takes the display of the first program that starts it.
        self.run("wineboot", "-i", check=False, timeout=120)

    def wine(self, *args, timeout=30):
        return subprocess.run([self.wine_run, *args], cwd=self.workdir, env=self.env,
                              capture_output=True, timeout=timeout)

    def start_app(self, skald):
        self.app_log = open(os.path.join(self.artifacts, "skald-output.txt"), "wb")
        self.app = subprocess.Popen([self.wine_run, skald], cwd=self.workdir, env=self.env,
                                    stdout=self.app_log, stderr=subprocess.STDOUT)
        log(f"skald.exe started under Wine, pid {self.app.pid}")

    def visible_windows(self):
        """skald.exe's visible top-level windows: Wine names their X class after the program."""
        self.check_alive()
        out = self.run("xdotool", "search", "--onlyvisible", "--classname", "skald.exe",
                       check=False).stdout.decode()
        windows = {}
        for wid in out.split():
            geometry = self.geometry(wid)
            if geometry and geometry[2] > 1 and geometry[3] > 1:
                windows[wid] = geometry
        return windows

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env or dict(os.environ, WINEPREFIX=self.prefix),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        super().close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--skald", required=True, help="skald.exe")
    parser.add_argument("--clipboard-tool", required=True, help="clipboard_text.exe")
    parser.add_argument("--wine-run", required=True, help="cmake/wine-run.sh")
    parser.add_argument("--demo", required=True, help="the demo folder")
    parser.add_argument("--expected-dir", required=True, help="hand-checked <log name>.clipboard files")
    parser.add_argument("--log", required=True, help="the first log of the demo folder's file list")
    parser.add_argument("--artifacts", default=".", help="where screenshots and skald's output go")
    parser.add_argument("--screenshot", help="also save a screenshot of the battle shown here")
    parser.add_argument("--timeout", type=float, default=60, help="seconds to wait for each step")
    args = parser.parse_args()
    for name in ("skald", "clipboard_tool", "wine_run", "demo", "expected_dir", "artifacts", "screenshot"):
        if getattr(args, name):
            setattr(args, name, os.path.abspath(getattr(args, name)))
    for tool in ("Xvfb", "xdotool", "xclip", "import", "wineboot", "wineserver"):
        if not shutil.which(tool):
            print(f"[e2e] skipped: {tool} is not installed (scripts/install-deps.sh installs it)")
            return 77

    with open(os.path.join(args.expected_dir, os.path.splitext(args.log)[0] + ".clipboard"), "rb") as f:
        want = f.read()
    if b"\r\n" not in want:
        raise SystemExit("the expected report has no CR LF line ends")

    os.makedirs(args.artifacts, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix="skald-wine-e2e-")
    workdir = os.path.join(scratch, "demo")
    shutil.copytree(args.demo, workdir)
    session = WineSession(workdir, args.artifacts, args.wine_run, os.path.join(scratch, "prefix"))
    try:
        session.start_x()
        run_scenario(session, args, want)
        log("PASS: skald.exe under Wine put the War Belt report of the log clicked on the clipboard, "
            "byte for byte on the Windows side (CR LF) and as Wine hands it to X")
        return 0
    except Failure as e:
        shot = session.screenshot("wine-e2e-failure.png") if session.env else "(no X server)"
        print(f"[e2e] FAIL: {e}\n[e2e] screen: {shot}", file=sys.stderr)
        return 1
    finally:
        session.close()
        shutil.rmtree(scratch, ignore_errors=True)


def run_scenario(session, args, want):
    t = args.timeout
    session.start_app(args.skald)

    opening = poll("the opening window", session.visible_windows, t)
    if len(opening) != 1:
        raise Failure(f"expected the opening window alone, found {opening}")
    (wid, (ox, oy, ow, oh)), = opening.items()
    log(f"opening window {wid} at {ox},{oy} {ow}x{oh}")
    if (ow, oh) != OPENING_SIZE:
        raise Failure(f"the opening window is {ow}x{oh}, not {OPENING_SIZE[0]}x{OPENING_SIZE[1]}")

    # Enter with a click: without a window manager, Wine's windows may miss a key press.
    time.sleep(1)
    session.xdotool("mousemove", "--sync", str(ox + ENTER_BUTTON[0]), str(oy + ENTER_BUTTON[1]))
    session.xdotool("click", "1")

    def main_window():
        windows = session.visible_windows()
        big = {w: g for w, g in windows.items() if g[2] >= e2e.CONTAINER_W and g[3] >= e2e.CONTAINER_H}
        return big if big and wid not in windows else None

    main = poll("the main window after Enter", main_window, t)
    (mid, geometry), = main.items()
    log(f"main window {mid} at {geometry}")
    # Wine's X window is the window's client area (no window manager draws a frame here):
    # the container stands in its middle, as on Linux.
    mx, my, mw, mh = geometry
    cx, cy = mx + (mw - e2e.CONTAINER_W) // 2, my + (mh - e2e.CONTAINER_H) // 2
    log(f"container at {cx},{cy}")

    lx, ly, lw, lh = e2e.FILE_LIST
    probe_x, probe_y = cx + lx + lw - 12, cy + ly + lh - 40

    def covered():
        return not e2e.near(session.pixel(probe_x, probe_y), e2e.FILE_LIST_BACKGROUND)

    poll("the file panel's cover", lambda: covered() and not e2e.near(session.pixel(probe_x, probe_y), (0, 0, 0), 8), t)

    # The mouse onto the cover; moved again by a pixel while the window may not take it yet
    # (Wine's window can be on the screen a moment before it takes the mouse).
    moves = 0

    def uncovered():
        nonlocal moves
        moves += 1
        session.xdotool("mousemove", "--sync", str(cx + e2e.COVER0_SPOT[0] + moves % 2),
                        str(cy + e2e.COVER0_SPOT[1]))
        time.sleep(0.3)
        return not covered()

    poll("the file panel to be uncovered", uncovered, t, interval=0.5)
    log("file panel uncovered")

    session.xdotool("mousemove", "--sync", str(cx + lx + 50), str(cy + ly + 9))
    session.xdotool("click", "1")

    got = b""

    def windows_clipboard():
        nonlocal got
        session.check_alive()
        got = session.wine(args.clipboard_tool).stdout
        return got == want

    try:
        poll(f"the Windows clipboard to hold the report of {args.log}", windows_clipboard, t, interval=1)
    except Failure:
        with open(os.path.join(args.artifacts, "wine-clipboard-got.txt"), "wb") as f:
            f.write(got)
        raise Failure(f"the Windows clipboard differs from the report: got {len(got)} bytes, want "
                      f"{len(want)}; {e2e.first_difference(got, want)}")
    log("Windows clipboard right, CR LF and all")

    # Wine hands the text to X programs with Unix line ends, as X programs expect them.
    x_text = poll("the X clipboard", session.clipboard, t)
    if x_text not in (want, want.replace(b"\r\n", b"\n")):
        with open(os.path.join(args.artifacts, "wine-x-clipboard-got.txt"), "wb") as f:
            f.write(x_text)
        raise Failure(f"the X clipboard differs from the report: {e2e.first_difference(x_text, want)}")
    log("X clipboard right" + (" (CR LF)" if x_text == want else " (LF, as Wine hands text to X)"))

    time.sleep(1)
    shot = session.screenshot("wine-battle.png")
    if args.screenshot:
        session.run("import", "-window", "root", "-crop", f"{mw}x{mh}+{mx}+{my}", "+repage", args.screenshot)
        log(f"screenshot: {args.screenshot}")
    log(f"screen: {shot}")


if __name__ == "__main__":
    sys.exit(main())
