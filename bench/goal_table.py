"""The goals of scripts/bench.sh as one table, from the rows the benchmarks wrote.

Each row of the results file (tab-separated) compares one figure with one baseline:

    goal  figure-label  figure  unit  baseline-label  baseline  ratio  ratio-q1  ratio-q3  limit

`ratio` is the median of the ratios within a round where the benchmark ran subject and
baseline in the same rounds, the plain ratio of the two figures otherwise; q1 and q3 are its
quartiles (equal to it for instruction counts, which do not vary). A row whose limit is "-"
is shown for comparison and judged by nothing. A goal is met when every row of it with a
limit is; a row without a figure (its benchmark failed) misses it. On a loaded machine the
instruction counts are the figures to go by, the times a side note.

Usage: python3 bench/goal_table.py RESULTS   (exit status 0 when every goal is met)
"""
import sys


def number(value, unit):
    if unit == "instructions":
        return f"{value / 1e6:8.2f} M"
    return f"{value:8.2f} {unit}"


def main(path):
    goals = {}
    for line in open(path, encoding="utf-8"):
        fields = line.rstrip("\n").split("\t")
        if len(fields) != 10:
            continue
        goal, label, figure, unit, base_label, base, ratio, q1, q3, limit = fields
        try:
            numbers = [float(v) for v in (figure, base, ratio, q1, q3)]
        except ValueError:
            numbers = None  # a benchmark that gave no figure: told, and the goal missed
        goals.setdefault(goal, []).append((label, numbers, unit, base_label, limit))
    missed = 0
    print(f"{'goal':34s} {'figure':>28s}   {'baseline':>30s}  {'ratio':>6s} {'(quartiles)':>13s}"
          f" {'limit':>7s}")
    for goal, rows in goals.items():
        verdict = "PASS"
        print(goal)
        for label, numbers, unit, base_label, limit in rows:
            if numbers is None:
                print(f"  {label:32s} {'no figure':>16s} vs {base_label:>18s}")
                verdict = "MISS"
                continue
            figure, base, ratio, q1, q3 = numbers
            judged = ""
            if limit != "-":
                met = ratio <= float(limit)
                judged = "ok" if met else "over"
                if not met:
                    verdict = "MISS"
            limit_text = f"<= {limit}" if limit != "-" else "-"
            print(f"  {label:32s} {number(figure, unit):>16s} vs {base_label:>18s}"
                  f" {number(base, unit):>12s}  {ratio:6.2f} ({q1:5.2f}-{q3:5.2f}) {limit_text:>7s}"
                  f"  {judged}")
        print(f"  => {verdict}")
        missed += verdict == "MISS"
    print(f"{missed} goal(s) missed" if missed else "every goal met")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
