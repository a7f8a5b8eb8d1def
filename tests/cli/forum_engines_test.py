"""Renders skald-report's Markdown and BBCode with real engines and checks that every name
comes out exactly as the log has it: each unit name in its table's head, each player in the
titles, and the War Belt report in its code block, line for line.

Usage: /usr/bin/python3 forum_engines_test.py SKALD_REPORT BBCODE_RENDERER LOG...
The expected texts come from the same program's JSON of each log.
"""

import html.parser
import json
import re
import subprocess
import sys

import markdown
import mistune

ZWSP = "\u200b"


class Rendered(html.parser.HTMLParser):
    """The parts of a rendered post: the tables (rows of cell texts), the bold titles and
    the code blocks, as a reader sees them."""

    def __init__(self, page):
        super().__init__(convert_charrefs=True)
        self.tables, self.titles, self.code = [], [], []
        self._cell = self._title = self._code = None
        self._tags = []
        self.feed(page)
        self.close()

    def handle_starttag(self, tag, attrs):
        classes = dict(attrs).get("class") or ""
        self._tags.append(tag)
        if tag == "table":
            self.tables.append([])
        elif tag == "tr":
            self.tables[-1].append([])
        elif tag in ("th", "td"):
            self._cell = ""
        elif tag in ("strong", "b") and self._cell is None:
            self._title = ""
        elif tag == "pre" or "bbcode_code_body" in classes:
            self._code = ""
        elif self._cell is not None or self._title is not None:
            # Markup inside a name: the engine read part of it as a tag.
            raise AssertionError(f"a name was read as markup: <{tag}>")

    def handle_endtag(self, tag):
        if tag in ("th", "td"):
            self.tables[-1][-1].append(self._cell)
            self._cell = None
        elif tag in ("strong", "b") and self._title is not None:
            self.titles.append(self._title)
            self._title = None
        elif tag == "pre" or (tag == "div" and self._code is not None):
            self.code.append(self._code)
            self._code = None

    def handle_data(self, data):
        for part in ("_cell", "_title", "_code"):
            if getattr(self, part) is not None:
                setattr(self, part, getattr(self, part) + data)


def run(*args, stdin=None):
    return subprocess.run(args, input=stdin, capture_output=True, check=True,
                          encoding="utf-8").stdout


def expected_parts(report):
    """The unit names of each table's head, the titles and the report's lines."""
    heads, titles = [], [report["file"]]
    for slot, table in enumerate(report["armyTables"]):
        player = report["players"][slot]
        if not player["name"] and not any(u["unitType"] for u in player["units"]):
            continue
        heads.append(["Unit Name"] + [c for c in table[0][1:] if c] + ["Total"])
        title = f"Player {slot + 1}: {player['name']}"
        if player["stance"]:
            title += ", " + player["stance"]
        titles.append(title)
    titles.append("War Belt report")
    lines = list(report["warBeltList"])
    while lines and not lines[-1]:
        lines.pop()
    return heads, titles, lines


def check(engine, page, heads, titles, lines, failures):
    try:
        shown = Rendered(page)
    except AssertionError as error:
        failures.append(f"{engine}: {error}")
        return
    # A zero-width space may stand after a "[" in a title or a cell, where forum engines
    # read tags; it never shows, and nowhere else may it stand.
    shown_heads = [[c.replace(ZWSP, "") for c in t[0]] for t in shown.tables]
    shown_titles = [t.replace(ZWSP, "") for t in shown.titles]
    want_code = "\n".join(lines)
    code = [c.strip("\n") for c in shown.code]
    # Inside [code] only the tag that would end the block is broken.
    code = [re.sub("\\[" + ZWSP + "(/code\\])", r"[\1", c, flags=re.IGNORECASE) for c in code]
    for what, got, want in (("table heads", shown_heads, heads), ("titles", shown_titles, titles),
                            ("code block", code, [want_code])):
        if got != want:
            failures.append(f"{engine}: {what} differ:\n  got  {got!r}\n  want {want!r}")


def main():
    report_program, bbcode_renderer, logs = sys.argv[1], sys.argv[2], sys.argv[3:]
    failures = []
    engines = {
        "python-markdown": lambda text: markdown.markdown(
            text, extensions=["tables", "fenced_code"]),
        "mistune": mistune.html,
    }
    for log in logs:
        heads, titles, lines = expected_parts(json.loads(run(report_program, "--json", log)))
        post = run(report_program, "--format", "markdown", log)
        for name, render in engines.items():
            check(f"{log}: {name}", render(post), heads, titles, lines, failures)
        post = run(report_program, "--format", "bbcode", log)
        check(f"{log}: Parse::BBCode", run("perl", bbcode_renderer, stdin=post), heads, titles,
              lines, failures)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
