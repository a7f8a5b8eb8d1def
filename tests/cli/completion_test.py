"""The shell completions of skald-report, run by the shells themselves in a folder of logs,
other files and folders: bash and fish complete the options, the values of --format and
--by, folders after --follow, and battle logs and folders elsewhere; zsh loads its function
for the command.

Usage: /usr/bin/python3 completion_test.py COMPLETIONS_FOLDER
"""

import os
import subprocess
import sys
import tempfile

BASH = r'''
source "$1/skald-report.bash"
shift
COMP_WORDS=(skald-report "$@")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
_skald_report
printf '%s\n' "${COMPREPLY[@]}"
'''

CASES = [
    # words after the command, the last one being completed; what must be offered
    (["--fo"], ["--follow", "--format"]),
    (["--format", ""], ["bbcode", "csv", "json", "markdown", "text"]),
    (["--json", "--format", "m"], ["markdown"]),
    (["--by", ""], ["clan", "player", "unit"]),
    (["--follow", ""], ["Other", "sub"]),
    ([""], ["B.LOG", "Other", "a.log", "sub", "x y.log"]),
    (["--standings", "s"], ["sub"]),
    (["sub/"], ["sub/c.log"]),
]


def bash(folder, words):
    out = subprocess.run(["bash", "-c", BASH, "bash", folder] + words, capture_output=True,
                         encoding="utf-8", check=True).stdout
    return sorted(line for line in out.split("\n") if line)


def fish(folder, words):
    line = "skald-report " + " ".join(words)
    out = subprocess.run(["fish", "-c", f'source {folder}/skald-report.fish; complete -C "{line}"'],
                         capture_output=True, encoding="utf-8", check=True).stdout
    # fish writes "candidate<TAB>description" and a folder with its slash
    return sorted(entry.split("\t")[0].rstrip("/") for entry in out.split("\n") if entry)


def zsh(folder):
    script = (f"fpath=({folder} $fpath); autoload -Uz compinit; compinit -u -D; "
              "print -r -- $_comps[skald-report]; autoload -Uz +X _skald-report && print loaded")
    return subprocess.run(["zsh", "-f", "-c", script], capture_output=True, encoding="utf-8",
                          check=True).stdout.split()


def main():
    completions = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        os.chdir(folder)
        for name in ("a.log", "B.LOG", "notes.txt", "x y.log", "sub/c.log", "Other/keep.txt"):
            os.makedirs(os.path.dirname(name) or ".", exist_ok=True)
            open(name, "w").close()
        for words, wanted in CASES:
            for shell, complete in (("bash", bash), ("fish", fish)):
                got = complete(completions, words)
                if got != sorted(wanted):
                    failures.append(f"{shell} {words!r}: got {got}, want {sorted(wanted)}")
        if zsh(completions) != ["_skald-report", "loaded"]:
            failures.append("zsh does not load _skald-report for skald-report")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
