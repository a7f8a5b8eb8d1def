#!/usr/bin/env python3
"""End-to-end test of the real skald window on a real X server.

Starts skald under Xvfb in a fresh working folder that holds two battle logs, the unit
production table and the unit pictures; enters through the opening window; uncovers the
file panel with a real mouse move; chooses the first log with a click, the second with the
Down key, and the second again with Return; after each, reads the X clipboard and compares
it byte for byte with the hand-checked War Belt report of that log (<log>.clipboard in
--expected-dir). With --seen it also reads, through the accessibility tree, what the window
shows after each choice (the summary beside its captions, the side labels, the player
buttons, the War Belt list, every army grid cell) and compares it with the hand-checked
<log>.shown.json.

The hand-checked files come first: the window and skald-report share the core, so a fault
there changes both alike, and only a file written down before can see it. With --report,
what the window shows is then compared with skald-report's JSON of the same log as well.

Exit status: 0 pass, 1 fail, 77 skipped (a tool it needs is missing).
"""

import argparse
import ctypes
import ctypes.util
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import seen_on_screen

CONTAINER_W, CONTAINER_H = 1027, 748
SCREEN = "1280x1024x24"

# Places inside the 1027 x 748 container.
COVER0_SPOT = (120, 60)  # on the file panel's cover, clear of the file list
FILE_LIST = (184, 8, 185, 184)  # x, y, width, height
FILE_LIST_BACKGROUND = (0x00, 0x00, 0x30)


class Failure(Exception):
    pass


def log(msg):
    print(f"[e2e] {msg}", flush=True)


def poll(what, probe, timeout, interval=0.1):
    """Calls probe until it gives something true; returns that, or fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


class Session:
    """Xvfb, the skald process and the X tools, with everything torn down at the end."""

    def __init__(self, workdir, artifacts):
        self.workdir = workdir
        self.artifacts = artifacts
        self.xvfb = None
        self.app = None
        self.app_log = None
        self.env = None
        self.a11y = None

    # --- X server ---------------------------------------------------------------------
    def start_x(self):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        deadline = time.monotonic() + 20
        with os.fdopen(read_fd, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n"):
                if time.monotonic() > deadline or self.xvfb.poll() is not None:
                    raise Failure("Xvfb did not start (is the xvfb package installed?)")
                chunk = pipe.read(16)
                if not chunk:
                    break
                number += chunk
        display = ":" + number.decode().strip()
        runtime = os.path.join(self.workdir, ".runtime")
        os.mkdir(runtime, 0o700)
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
                        LC_ALL="C.UTF-8", LANG="C.UTF-8")
        for key in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"):
            self.env.pop(key, None)
        # A scale factor chosen keeps the layout from being fitted to the screen: the clicks go
        # to the places the layout gives, on this screen larger than 1024 x 768.
        self.env["QT_SCALE_FACTOR"] = "1"
        log(f"Xvfb on display {display}")

    def start_accessibility(self):
        self.a11y = seen_on_screen.AccessibilityBus(self.env, self.workdir)
        log("session bus and accessibility bus started")

    def run(self, *args, check=True, timeout=20):
        result = subprocess.run(list(args), env=self.env, capture_output=True, timeout=timeout)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed ({result.returncode}): {result.stderr.decode(errors='replace').strip()}")
        return result

    def xdotool(self, *args, check=True):
        return self.run("xdotool", *args, check=check).stdout.decode().strip()

    # --- the program ------------------------------------------------------------------
    def start_app(self, skald):
        self.app_log = open(os.path.join(self.artifacts, "skald-output.txt"), "wb")
        self.app = subprocess.Popen([skald], cwd=self.workdir, env=self.env,
                                    stdout=self.app_log, stderr=subprocess.STDOUT)
        log(f"skald started, pid {self.app.pid}")

    def check_alive(self):
        if self.app.poll() is not None:
            raise Failure(f"skald ended early with status {self.app.returncode}; "
                          f"its output is in {self.app_log.name}")

    def visible_windows(self):
        """Visible top-level windows of skald, as {id: (x, y, width, height)}."""
        self.check_alive()
        out = self.run("xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid), check=False).stdout.decode()
        windows = {}
        for wid in out.split():
            geometry = self.geometry(wid)
            if geometry:
                windows[wid] = geometry
        return windows

    def geometry(self, wid):
        result = self.run("xdotool", "getwindowgeometry", "--shell", wid, check=False)
        if result.returncode != 0:
            return None
        values = dict(line.split("=", 1) for line in result.stdout.decode().split() if "=" in line)
        try:
            return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        except (KeyError, ValueError):
            return None

    def pixel(self, x, y):
        """The colour on the screen at x, y, as (r, g, b)."""
        out = self.run("import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-").stdout.decode()
        # "# ImageMagick pixel enumeration: ..." then "0,0: (r,g,b)  #RRGGBB  name"
        found = re.search(r"^0,0: \(\s*(\d+),\s*(\d+),\s*(\d+)", out, re.MULTILINE)
        if not found:
            raise Failure(f"cannot read the screen's pixel at {x},{y}: {out!r}")
        return tuple(int(v) for v in found.groups())

    def screenshot(self, name):
        try:
            path = os.path.join(self.artifacts, name)
            self.run("import", "-window", "root", path)
            return path
        except Exception as e:  # a screenshot is a help, never the failure itself
            return f"(no screenshot: {e})"

    def clipboard(self):
        result = self.run("xclip", "-selection", "clipboard", "-o", check=False, timeout=10)
        return result.stdout if result.returncode == 0 else b""

    def set_clipboard(self, data):
        """Takes the clipboard over with `data`, as another program would."""
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=data, env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10, check=True)
        poll("the clipboard to be taken over", lambda: self.clipboard() == data or (not data and not self.clipboard()), 10)

    def close_window(self, wid):
        """Asks the window to close, as a window manager does for its close button: the
        WM_DELETE_WINDOW message of the window's WM_PROTOCOLS."""
        close_window(self.env["DISPLAY"], int(wid))

    def wait_for_end(self, timeout):
        """skald's exit status once it has ended by itself."""
        try:
            return self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"skald did not end within {timeout} s of its window being closed")

    def sanitizer_reports(self):
        """The lines of skald's output that tell of a sanitizer's report."""
        self.app_log.flush()
        with open(self.app_log.name, "rb") as f:
            lines = f.read().decode(errors="replace").splitlines()
        return [line for line in lines if SANITIZER_REPORT.search(line)]

    def close(self):
        if self.a11y:
            self.a11y.close()
        for proc in (self.app, self.xvfb):
            if proc and proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        if self.app_log:
            self.app_log.close()


# What AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer print when they report.
SANITIZER_REPORT = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer")


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("message", _ClientMessage), ("pad", ctypes.c_long * 24)]


def close_window(display_name, window):
    """Sends `window` the WM_DELETE_WINDOW client message through Xlib (no window manager runs
    under Xvfb to do it, and xdotool only destroys windows)."""
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(_Event)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(display_name.encode())
    if not display:
        raise Failure(f"cannot open the display {display_name}")
    try:
        event = _Event()
        event.message.type = 33  # ClientMessage
        event.message.window = window
        event.message.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.message.format = 32
        event.message.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.message.data[1] = 0  # CurrentTime
        if not xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
            raise Failure("the close message could not be sent")
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)


def near(colour, wanted, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def first_difference(got, want):
    got_lines, want_lines = got.split(b"\r\n"), want.split(b"\r\n")
    for i in range(max(len(got_lines), len(want_lines))):
        g = got_lines[i] if i < len(got_lines) else None
        w = want_lines[i] if i < len(want_lines) else None
        if g != w:
            return f"first difference in line {i + 1} (split at CR LF): got {g!r}, want {w!r}"
    return "they differ only in their line ends"


def report_json(args, log_path):
    """skald-report's JSON of the log."""
    out = subprocess.run([args.report, "--json", log_path], capture_output=True, timeout=60,
                         env=dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8"))
    if out.returncode != 0:
        raise Failure(f"skald-report --json failed ({out.returncode}): {out.stderr.decode(errors='replace')}")
    return json.loads(out.stdout)


def hand_checked(args, log_name, suffix):
    """The bytes of the hand-checked file <log name without .log><suffix>."""
    path = os.path.join(args.expected_dir, os.path.splitext(log_name)[0] + suffix)
    with open(path, "rb") as f:
        data = f.read()
    if not data:
        raise Failure(f"the hand-checked file {path} is empty")
    return data


class Expected:
    """What the window must show for one log: first the hand-checked files, then, with
    --report, skald-report's JSON of the same log. Each is (where it comes from, value)."""

    def __init__(self, args, log_name, log_path):
        self.clipboards = [("the hand-checked " + log_name.replace(".log", ".clipboard"),
                            hand_checked(args, log_name, ".clipboard"))]
        self.shown = []
        if args.seen:
            self.shown.append(("the hand-checked " + log_name.replace(".log", ".shown.json"),
                               json.loads(hand_checked(args, log_name, ".shown.json"))))
        if args.report:
            report = report_json(args, log_path)
            self.clipboards.append(("skald-report --json", report["clipboard"].encode("utf-8")))
            self.shown.append(("skald-report --json", report))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--skald", required=True, help="the skald executable")
    parser.add_argument("--expected-dir", required=True,
                        help="the hand-checked <log name>.clipboard and <log name>.shown.json files")
    parser.add_argument("--report", help="the skald-report executable, a second check after the hand-checked files")
    parser.add_argument("--demo", required=True, help="the demo folder")
    parser.add_argument("--logs", required=True, nargs=2, metavar="LOG",
                        help="the names of two demo logs, in the order the file list shows them")
    parser.add_argument("--artifacts", default=".", help="where screenshots and skald's output go on failure")
    parser.add_argument("--screens", action="store_true", help="also save a screenshot after each step")
    parser.add_argument("--seen", action="store_true",
                        help="also compare what the window shows, read through its accessibility tree")
    parser.add_argument("--timeout", type=float, default=15, help="seconds to wait for each step")
    args = parser.parse_args()
    # skald runs in a folder of its own: every path given must hold from there too.
    for name in ("skald", "report", "expected_dir", "demo", "artifacts"):
        if getattr(args, name):
            setattr(args, name, os.path.abspath(getattr(args, name)))

    for tool in ("Xvfb", "xdotool", "xclip", "import"):
        if not shutil.which(tool):
            print(f"[e2e] skipped: {tool} is not installed (scripts/install-deps.sh installs it)")
            return 77
    if args.seen and seen_on_screen.missing_tools():
        print(f"[e2e] skipped: {', '.join(seen_on_screen.missing_tools())} missing "
              "(scripts/install-deps.sh installs them)")
        return 77

    os.makedirs(args.artifacts, exist_ok=True)
    workdir = tempfile.mkdtemp(prefix="skald-e2e-")
    for name in args.logs:
        shutil.copy(os.path.join(args.demo, name), workdir)
    shutil.copy(os.path.join(args.demo, "VIKINGS_UNIT_PROD.txt"), workdir)
    shutil.copytree(os.path.join(args.demo, "unitbmp"), os.path.join(workdir, "unitbmp"))

    session = Session(workdir, args.artifacts)
    try:
        want = [Expected(args, name, os.path.join(workdir, name)) for name in args.logs]
        if want[0].clipboards[0][1] == want[1].clipboards[0][1]:
            raise Failure("the two logs give the same report: choose logs that tell the steps apart")
        session.start_x()
        if args.seen:
            session.start_accessibility()
        run_scenario(session, args, want)
        log("PASS: after each choice the clipboard held that log's War Belt report, byte for byte"
            + (", and the window showed that log" if args.seen else "")
            + ", as the hand-checked files" + (" and skald-report" if args.report else "") + " say")
        return 0
    except Failure as e:
        shot = session.screenshot("e2e-failure.png") if session.env else "(no X server)"
        print(f"[e2e] FAIL: {e}\n[e2e] screen: {shot}", file=sys.stderr)
        return 1
    finally:
        session.close()
        shutil.rmtree(workdir, ignore_errors=True)


def run_scenario(session, args, want):
    t = args.timeout
    session.start_app(args.skald)

    # The opening window comes first, alone.
    opening = poll("the opening window", session.visible_windows, t)
    if len(opening) != 1:
        raise Failure(f"expected the opening window alone, found {len(opening)} windows: {opening}")
    (wid, (ox, oy, ow, oh)), = opening.items()
    log(f"opening window {wid} at {ox},{oy} {ow}x{oh}")
    if args.screens:
        session.screenshot("e2e-1-opening.png")
    if ow >= CONTAINER_W:
        raise Failure(f"the first window shown is {ow} wide: the main window came before the opening window")

    # Enter: give it the keyboard focus and press Return on the Enter button.
    session.xdotool("windowfocus", "--sync", wid)
    session.xdotool("key", "Return")

    def main_window():
        windows = session.visible_windows()
        big = {w: g for w, g in windows.items() if g[2] >= CONTAINER_W and g[3] >= CONTAINER_H}
        return big if big and wid not in windows else None

    main = poll("the main window after Enter (the opening window closing)", main_window, t)
    (mid, (mx, my, mw, mh)), = main.items()
    cx, cy = mx + (mw - CONTAINER_W) // 2, my + (mh - CONTAINER_H) // 2
    log(f"main window {mid} at {mx},{my} {mw}x{mh}; container at {cx},{cy}")

    # The main window starts with the file panel covered: its cover is drawn over the file list.
    lx, ly, lw, lh = FILE_LIST
    probe_x, probe_y = cx + lx + lw - 12, cy + ly + lh - 40

    def covered():
        return not near(session.pixel(probe_x, probe_y), FILE_LIST_BACKGROUND)

    poll("the main window to be drawn with the file panel's cover",
         lambda: covered() and not near(session.pixel(probe_x, probe_y), (0, 0, 0), 8), t)
    if args.screens:
        session.screenshot("e2e-2-main.png")

    # Uncover the file panel: move the mouse onto the cover; the file list's own colour shows.
    session.xdotool("mousemove", "--sync", str(cx + COVER0_SPOT[0]), str(cy + COVER0_SPOT[1]))
    poll("the file panel to be uncovered", lambda: not covered(), t)
    log("file panel uncovered")

    # The first log: a click on the first entry. The file panel's cover comes back at once.
    session.xdotool("mousemove", "--sync", str(cx + lx + 50), str(cy + ly + 9))
    session.xdotool("click", "1")
    expect_clipboard(session, args, want[0], f"clicking {args.logs[0]}")
    expect_shown(session, args, want[0], f"clicking {args.logs[0]}")
    poll("the file panel's cover to come back after the click", covered, t)

    # The second log: the Down key moves to it and chooses it, and uncovers the file panel.
    session.xdotool("windowfocus", "--sync", mid)
    session.xdotool("key", "Down")
    expect_clipboard(session, args, want[1], f"pressing Down onto {args.logs[1]}")
    expect_shown(session, args, want[1], f"pressing Down onto {args.logs[1]}")
    poll("the file panel to be uncovered by the key", lambda: not covered(), t)

    # Return chooses it again: empty the clipboard from outside, and the report comes back.
    session.set_clipboard(b"")
    session.xdotool("key", "Return")
    expect_clipboard(session, args, want[1], f"pressing Return on {args.logs[1]}")
    if args.screens:
        session.screenshot("e2e-3-chosen.png")

    # The user closes the main window: skald ends by itself (a sanitized build runs its leak
    # check then), with status 0 and no sanitizer report on its output.
    session.close_window(mid)
    status = session.wait_for_end(max(t, 60))
    reports = session.sanitizer_reports()
    if reports:
        raise Failure(f"skald's output holds sanitizer reports (all of it in {session.app_log.name}): "
                      + " | ".join(reports[:5]))
    if status != 0:
        raise Failure(f"skald ended with status {status} after its window was closed; "
                      f"its output is in {session.app_log.name}")
    log("skald ended by itself after its window was closed, with no sanitizer report")


def expect_clipboard(session, args, want, step):
    """The clipboard holds, after `step`, the first of `want.clipboards` (waited for), and
    then every other one."""
    (source, first), others = want.clipboards[0], want.clipboards[1:]
    got = b""

    def clipboard_matches():
        nonlocal got
        got = session.clipboard()
        return got == first

    def fail(source, text):
        with open(os.path.join(args.artifacts, "e2e-clipboard-got.txt"), "wb") as f:
            f.write(got)
        with open(os.path.join(args.artifacts, "e2e-clipboard-want.txt"), "wb") as f:
            f.write(text)
        raise Failure(f"after {step} the clipboard differs from {source}: got {len(got)} bytes, "
                      f"want {len(text)} (both written to e2e-clipboard-got.txt and e2e-clipboard-want.txt "
                      f"in {args.artifacts}); {first_difference(got, text)}")

    try:
        poll(f"the clipboard to hold the War Belt report after {step}", clipboard_matches, args.timeout,
             interval=0.25)
    except Failure:
        fail(source, first)
    for source, text in others:
        if got != text:
            fail(source, text)
    log(f"clipboard right after {step}")


def expect_shown(session, args, want, step):
    """With --seen: what the window shows after `step` is what the first of `want.shown` says
    (waited for), and then what every other one says."""
    if not args.seen:
        return
    (source, first), others = want.shown[0], want.shown[1:]
    seen, differences = None, ["nothing read yet"]

    def shown_right():
        nonlocal seen, differences
        session.check_alive()
        seen = session.a11y.dump(session.app.pid)
        differences = ["the window is not on the accessibility bus"] if seen is None else \
            seen_on_screen.shown_differences(seen, first)
        return not differences

    def fail(source):
        with open(os.path.join(args.artifacts, "e2e-seen.json"), "w") as f:
            json.dump(seen, f, indent=1)
        raise Failure(f"after {step} the window shows otherwise than {source}: "
                      + "; ".join(differences[:8]) + f" (what it showed: e2e-seen.json in {args.artifacts})")

    try:
        poll(f"the window to show the log after {step}", shown_right, args.timeout, interval=0.5)
    except Failure:
        fail(source)
    for source, report in others:
        differences = seen_on_screen.shown_differences(seen, report)
        if differences:
            fail(source)
    log(f"window shows the log after {step}")


if __name__ == "__main__":
    sys.exit(main())
