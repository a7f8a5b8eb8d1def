#!/usr/bin/python3
"""End-to-end test of the installed package, started as a desktop menu starts it.

A fake home folder holds a Wine prefix with the game's folder (the unit production table,
unitbmp/ and two battle logs) deep inside its drive_c. The program installed from the .deb
(unpacked by check_package.sh) is started under Xvfb from the Exec line of its installed
desktop entry, with no file chosen, the home folder as working folder and HOME pointing at
it. Then: no message box appears, the working folder is the game's folder, Drive2 lists the
prefix's drive "c: (Wine, ~/.wine)", and a click on a log draws its unit pictures and puts
its War Belt report on the clipboard, byte for byte as the installed skald-report gives it.

Run with Debian's /usr/bin/python3 (the accessibility tree is read with pyatspi).
Exit status: 0 pass, 1 fail, 77 skipped (a tool it needs is missing).
"""

import argparse
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import seen_on_screen  # noqa: E402
from window_clipboard_test import (CONTAINER_H, CONTAINER_W, COVER0_SPOT, FILE_LIST,  # noqa: E402
                                   FILE_LIST_BACKGROUND, Failure, Session, log, near, poll)

GAME = ".wine/drive_c/users/player/Games/Studio/Battle Game"  # five levels into drive_c
LOGS = ["internet_2003-06-14_2130.log", "internet_2003-07-12_2200.log"]
DRIVE_LABEL = "c: (Wine, ~/.wine)"
# The army frame's place in the 1027 x 748 container, and its first unit picture's in it.
ARMY_FRAME = (32, 288)
FIRST_PICTURE = (80, 2, 50, 50)  # x, y, width, height


def make_home(home, demo):
    """A home folder with a Wine prefix, as Wine makes one, and the game inside it."""
    game = os.path.join(home, GAME)
    os.makedirs(game)
    os.makedirs(os.path.join(home, "Documents"))
    dosdevices = os.path.join(home, ".wine", "dosdevices")
    os.makedirs(dosdevices)
    os.symlink("../drive_c", os.path.join(dosdevices, "c:"))
    os.symlink("/", os.path.join(dosdevices, "z:"))
    for name in LOGS + ["VIKINGS_UNIT_PROD.txt"]:
        shutil.copy(os.path.join(demo, name), game)
    shutil.copytree(os.path.join(demo, "unitbmp"), os.path.join(game, "unitbmp"))
    return game


def menu_command(root):
    """The installed desktop entry's Exec line as a menu runs it with no file chosen."""
    with open(os.path.join(root, "usr/share/applications/skald.desktop"), encoding="utf-8") as f:
        execs = [line[5:].strip() for line in f if line.startswith("Exec=")]
    if len(execs) != 1:
        raise Failure(f"the desktop entry has {len(execs)} Exec lines")
    words = [word for word in shlex.split(execs[0]) if word not in ("%f", "%F", "%u", "%U")]
    if "%f" not in execs[0]:
        raise Failure(f"the desktop entry's Exec line {execs[0]!r} passes no chosen file (%f)")
    return words


def expected_clipboard(root, log_path):
    out = subprocess.run([os.path.join(root, "usr/bin/skald-report"), "--json", log_path],
                         capture_output=True, timeout=60, env=dict(os.environ, LC_ALL="C.UTF-8"))
    if out.returncode != 0:
        raise Failure(f"the installed skald-report fails on {log_path}: {out.stderr.decode(errors='replace')}")
    return json.loads(out.stdout)["clipboard"].encode("utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the unpacked package (check_package.sh build)")
    parser.add_argument("--demo", required=True, help="the demo folder: the game's files are copied from it")
    parser.add_argument("--artifacts", default=".", help="where screenshots and skald's output go")
    parser.add_argument("--timeout", type=float, default=15, help="seconds to wait for each step")
    args = parser.parse_args()
    args.root, args.demo, args.artifacts = (os.path.abspath(p) for p in (args.root, args.demo, args.artifacts))

    missing = [tool for tool in ("Xvfb", "xdotool", "xclip", "import") if not shutil.which(tool)]
    missing += seen_on_screen.missing_tools()
    if missing:
        print(f"[e2e] skipped: {', '.join(missing)} missing (scripts/install-deps.sh installs them)")
        return 77

    os.makedirs(args.artifacts, exist_ok=True)
    workdir = tempfile.mkdtemp(prefix="skald-menu-")
    home = os.path.join(workdir, "home")
    game = make_home(home, args.demo)
    session = Session(workdir, args.artifacts)
    try:
        command = menu_command(args.root)
        want = expected_clipboard(args.root, os.path.join(game, LOGS[0]))
        session.start_x()
        # A desktop session's environment: the fake home, the package's programs on the PATH,
        # no prefix named.
        session.env.update(HOME=home, PATH=os.path.join(args.root, "usr/bin") + os.pathsep + os.environ["PATH"])
        for key in ("WINEPREFIX", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            session.env.pop(key, None)
        session.start_accessibility()
        run_scenario(session, args, command, home, game, want)
        log("PASS: started from the menu in the home folder, the game's folder found in the "
            "Wine prefix, its drive listed, a log read with its pictures and its report")
        return 0
    except Failure as e:
        shot = session.screenshot("menu-failure.png") if session.env else "(no X server)"
        print(f"[e2e] FAIL: {e}\n[e2e] screen: {shot}", file=sys.stderr)
        return 1
    finally:
        session.close()
        shutil.rmtree(workdir, ignore_errors=True)


def run_scenario(session, args, command, home, game, want):
    t = args.timeout
    program = shutil.which(command[0], path=session.env["PATH"])
    if not program or not program.startswith(args.root):
        raise Failure(f"{command[0]!r} of the Exec line is not the installed program (found {program})")
    session.app_log = open(os.path.join(args.artifacts, "menu-skald-output.txt"), "wb")
    session.app = subprocess.Popen([program] + command[1:], cwd=home, env=session.env,
                                   stdout=session.app_log, stderr=subprocess.STDOUT)
    log(f"started {' '.join(command)} in the home folder, pid {session.app.pid}")

    # The opening window comes alone; a message box (the missing table) would stand beside it.
    opening = poll("the opening window", session.visible_windows, t)
    if len(opening) != 1:
        raise Failure(f"{len(opening)} windows instead of the opening window alone: {opening}")
    (wid, _), = opening.items()
    cwd = poll("skald's working folder", lambda: os.readlink(f"/proc/{session.app.pid}/cwd"), t)

    def started_in_game():
        return os.readlink(f"/proc/{session.app.pid}/cwd") == os.path.realpath(game)

    poll(f"the working folder to become the game's folder (it is {cwd})", started_in_game, t)
    session.xdotool("windowfocus", "--sync", wid)
    session.xdotool("key", "Return")

    def main_window():
        windows = session.visible_windows()
        big = {w: g for w, g in windows.items() if g[2] >= CONTAINER_W and g[3] >= CONTAINER_H}
        return big if big and wid not in windows else None

    main = poll("the main window after Enter", main_window, t)
    (mid, (mx, my, mw, mh)), = main.items()
    if len(session.visible_windows()) != 1:
        raise Failure(f"beside the main window: {session.visible_windows()} (a message box?)")
    cx, cy = mx + (mw - CONTAINER_W) // 2, my + (mh - CONTAINER_H) // 2

    seen = poll("the window on the accessibility bus", lambda: session.a11y.dump(session.app.pid), t, 0.5)
    if not any(DRIVE_LABEL in items for items in seen["lists"]):
        with open(os.path.join(args.artifacts, "menu-seen.json"), "w") as f:
            json.dump(seen, f, indent=1)
        raise Failure(f"no list shows the drive {DRIVE_LABEL!r} (what the window showed: menu-seen.json)")
    log(f"Drive2 lists {DRIVE_LABEL!r}")

    # Uncover the file panel and click the first log, as a player does.
    lx, ly, lw, lh = FILE_LIST
    probe = (cx + lx + lw - 12, cy + ly + lh - 40)
    poll("the main window to be drawn", lambda: not near(session.pixel(*probe), (0, 0, 0), 8), t)
    session.xdotool("mousemove", "--sync", str(cx + COVER0_SPOT[0]), str(cy + COVER0_SPOT[1]))
    poll("the file panel to be uncovered", lambda: near(session.pixel(*probe), FILE_LIST_BACKGROUND), t)
    session.xdotool("mousemove", "--sync", str(cx + lx + 50), str(cy + ly + 9))
    session.xdotool("click", "1")

    got = b""

    def clipboard_right():
        nonlocal got
        got = session.clipboard()
        return got == want

    try:
        poll("the clipboard to hold the log's War Belt report", clipboard_right, t, 0.25)
    except Failure:
        raise Failure(f"the clipboard holds {len(got)} bytes, not the {len(want)} of the War Belt report")
    log("the clipboard holds the log's War Belt report")

    # Its unit pictures are drawn (a missing one is hidden, and told in a message box).
    fx, fy, fw, fh = FIRST_PICTURE
    x0, y0 = cx + ARMY_FRAME[0] + fx, cy + ARMY_FRAME[1] + fy
    colours = {session.pixel(x0 + fw * i // 4, y0 + fh * j // 4) for i in range(1, 4) for j in range(1, 4)}
    if len(colours) < 2:
        raise Failure(f"the first unit's picture shows one colour only ({colours}): no picture drawn")
    if len(session.visible_windows()) != 1:
        raise Failure("a message box came with the log (missing pictures?)")
    log("the log's unit pictures are drawn, with no message")


if __name__ == "__main__":
    sys.exit(main())
