"""What a player sees of the real window, read through the accessibility tree.

The window tells a screen reader every label, button, list and grid cell it shows, with its
place on the screen. `AccessibilityBus` starts a session bus and the accessibility bus for
the program under test; `shown_differences` compares what the window shows after a log was
chosen with what skald-report gives for the same log: the summary value beside each
caption, the side labels, the player buttons, the War Belt list and every army grid cell.
"""

import json
import os
import shutil
import subprocess
import time

DUMP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "screen_reader_dump.py")
SYSTEM_PYTHON = "/usr/bin/python3"  # pyatspi loads only in Debian's own interpreter
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# Each caption of the summary and the field of the log shown beside it, in the order the
# values stand to its right on the same line.
CAPTIONS = [
    ("Game Name", ["battleName"]),
    ("Map", ["mapName"]),
    ("Season", ["season"]),
    ("Winners", ["victoryFor"]),
    ("Host", ["host"]),
    ("Date", ["date", "time"]),
    ("Game Time", ["gameTime"]),
    ("Time Limit", ["timeLimit"]),
    ("Att. Florins", ["attackersFlorins"]),
    ("Def. Florins", ["defendersFlorins"]),
    ("Unit Size", ["unitSize"]),
    ("Fatique", ["fatigue"]),
    ("Morale", ["morale"]),
    ("Limit Ammo", ["limitedAmmo"]),
    ("Cam. Restric.", ["restrictedCamera"]),
]
SHOWN_PLAYERS = 8


def missing_tools():
    """The tools the check needs that this machine lacks, as a list of names."""
    missing = [tool for tool in ("dbus-daemon",) if not shutil.which(tool)]
    if not os.path.exists(BUS_LAUNCHER):
        missing.append("at-spi-bus-launcher (package at-spi2-core)")
    probe = subprocess.run([SYSTEM_PYTHON, "-c", "import pyatspi"], capture_output=True) \
        if os.path.exists(SYSTEM_PYTHON) else None
    if probe is None or probe.returncode != 0:
        missing.append("pyatspi (package python3-pyatspi)")
    return missing


class AccessibilityBus:
    """A private session bus with the accessibility bus on it; adds both to `env`."""

    def __init__(self, env, workdir):
        self.procs = []
        address_file = os.path.join(workdir, ".bus-address")
        with open(address_file, "w") as out:
            self.procs.append(subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                stdout=out, stderr=subprocess.DEVNULL, env=env))
        deadline = time.monotonic() + 10
        address = ""
        while not address:
            if time.monotonic() > deadline:
                raise RuntimeError("the session bus did not start")
            time.sleep(0.05)
            with open(address_file) as f:
                address = f.read().strip()
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.procs.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.env = env

    def dump(self, pid):
        """What the program with `pid` tells a screen reader, or None while it is not there."""
        result = subprocess.run([SYSTEM_PYTHON, DUMP, str(pid)], env=self.env,
                                capture_output=True, timeout=30)
        if result.returncode != 0:
            return None
        return json.loads(result.stdout)

    def close(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    proc.kill()


def _centre_y(item):
    return item["y"] + item["height"] / 2


def _values_right_of(caption, labels):
    """The texts of the labels on the caption's line, to its right, nearest first."""
    line = [label for label in labels
            if label is not caption and label["text"]
            and abs(_centre_y(label) - _centre_y(caption)) <= caption["height"] / 2
            and label["x"] >= caption["x"] + caption["width"] - 4]
    return [label["text"] for label in sorted(line, key=lambda label: label["x"])]


def _as_shown(value):
    return str(value) if not isinstance(value, str) else value


def shown_differences(seen, report):
    """What the window shows otherwise than skald-report's `report` (its JSON) says."""
    differences = []
    summary = report["summary"]
    labels = [label for label in seen["labels"] if label["width"] > 0]
    texts = {label["text"] for label in labels}
    for caption_text, fields in CAPTIONS:
        captions = [label for label in labels if label["text"] == caption_text]
        if len(captions) != 1:
            differences.append(f"{len(captions)} labels read {caption_text!r}")
            continue
        want = [_as_shown(summary[field]) for field in fields]
        got = _values_right_of(captions[0], labels)[:len(want)]
        if got != want:
            differences.append(f"beside {caption_text!r}: {got} instead of {want}")
    for field in ("attackers", "defenders", "terminatedHow"):
        if summary[field] not in texts:
            differences.append(f"no label shows {field} {summary[field]!r}")

    radios = [button for button in seen["buttons"] if button["role"] == "radio button"]
    # A button of an empty slot reads nothing; a screen reader is told it is empty.
    names = [player["name"] or f"Empty player slot {slot + 1}"
             for slot, player in enumerate(report["players"][:SHOWN_PLAYERS])]
    if [button["text"] for button in radios] != names:
        differences.append(f"player buttons {[b['text'] for b in radios]} instead of {names}")

    if report["warBeltList"] not in seen["lists"]:
        differences.append("no list shows the War Belt report's lines")

    grids = seen["tables"]
    if len(grids) != 1:
        differences.append(f"{len(grids)} tables instead of the army grid alone")
    else:
        want_grid = report["armyTables"][0]
        for r, (got_row, want_row) in enumerate(zip(grids[0], want_grid)):
            for c, (got, want) in enumerate(zip(got_row, want_row)):
                if got != want:
                    differences.append(f"army grid cell {r},{c}: {got!r} instead of {want!r}")
        if len(grids[0]) != len(want_grid) or any(len(a) != len(b) for a, b in zip(grids[0], want_grid)):
            differences.append("the army grid has another shape than the army table")
    return differences
