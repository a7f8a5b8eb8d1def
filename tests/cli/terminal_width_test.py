"""skald-report on a real terminal (a pseudo-terminal of a set size): the army tables fit its
width; on a terminal that tells no width, COLUMNS holds; on a pipe, 120 columns whatever
COLUMNS says.

Usage: python3 terminal_width_test.py SKALD_REPORT LOG
"""

import fcntl
import os
import pty
import struct
import subprocess
import sys
import termios


def on_terminal(program, log, columns, environment):
    leader, follower = pty.openpty()
    fcntl.ioctl(follower, termios.TIOCSWINSZ, struct.pack("HHHH", 40, columns, 0, 0))
    attributes = termios.tcgetattr(follower)
    attributes[1] &= ~termios.OPOST  # keep LF as it is written
    termios.tcsetattr(follower, termios.TCSANOW, attributes)
    process = subprocess.Popen([program, log], stdout=follower, stderr=subprocess.DEVNULL,
                               env=environment)
    os.close(follower)
    text = b""
    while True:
        try:
            chunk = os.read(leader, 65536)
        except OSError:  # the follower side closed
            break
        if not chunk:
            break
        text += chunk
    process.wait()
    os.close(leader)
    return text.decode("utf-8")


def widest_army_line(text):
    lines = [line for line in text.split("\n") if line.startswith(("Unit Name", "WarBelt-score"))]
    return max(len(line) for line in lines)


def main():
    program, log = sys.argv[1], sys.argv[2]
    environment = {k: v for k, v in os.environ.items() if k != "COLUMNS"}
    failures = []

    def expect(what, widest, low, high):
        if not low < widest <= high:
            failures.append(f"{what}: widest army line {widest}, expected in ({low}, {high}]")

    expect("a terminal of 70 columns", widest_army_line(on_terminal(program, log, 70, environment)),
           50, 70)
    expect("a terminal of 70 columns, COLUMNS=200",
           widest_army_line(on_terminal(program, log, 70, dict(environment, COLUMNS="200"))), 50, 70)
    expect("a terminal that tells no width, COLUMNS=90",
           widest_army_line(on_terminal(program, log, 0, dict(environment, COLUMNS="90"))), 70, 90)
    piped = subprocess.run([program, log], capture_output=True, encoding="utf-8",
                           env=dict(environment, COLUMNS="50")).stdout
    expect("a pipe, COLUMNS=50", widest_army_line(piped), 100, 120)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
