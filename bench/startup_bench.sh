#!/usr/bin/env bash
# Start-up time and peak memory of skald against a minimal Qt Widgets program that shows a
# window with one line of text (bench/minimal_qt_window.cpp --with-text: it starts the fonts,
# as any window that shows text does), each run RUNS times, on Qt's offscreen platform and on
# X11 under Xvfb. Every round runs the four programs below once each, in a new random order.
# Medians are reported with their quartiles.
#
#   start-up  from the start of main to the opening window drawn and on the screen
#             (bench/startup_probe), against the window with text; goal: at most 1.3 times
#   memory    peak resident memory (VmHWM) once the largest battle log is loaded and drawn
#             (bench/startup_probe --load <log>), against the window with text's; goal: at
#             most 1.3 times
#
# startup_probe starts skald exactly as skald's main() does, and adds the measurements. The
# empty window (minimal_qt_window without text), the baseline of old, is shown beside them.
#
# Usage: bench/startup_bench.sh [BUILD_DIR] [RUNS]   (a build with -DSKALD_BUILD_BENCH=ON)
# SKALD_BENCH_DISPLAY names an X server to use instead of starting an Xvfb of its own. When
# SKALD_BENCH_RESULTS names a file, the rows of scripts/bench.sh's goal table are appended to
# it (see bench/goal_table.py).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/benchmarks}
runs=${2:-20}
skald=$build/bench/startup_probe
minimal=$build/bench/minimal_qt_window
writer=$build/bench/write_full_log
for program in "$skald" "$minimal" "$writer"; do
  [ -x "$program" ] || { echo "missing $program: build with -DSKALD_BUILD_BENCH=ON" >&2; exit 1; }
done
skald=$(realpath "$skald")
minimal=$(realpath "$minimal")

work=$(mktemp -d "${TMPDIR:-/tmp}/skald-startup.XXXXXX")
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The working folder skald starts in: the demo's unit pictures and production table, and the
# largest battle log.
mkdir -p "$work/folder" "$work/runtime"
chmod 700 "$work/runtime"
cp -r demo/unitbmp demo/VIKINGS_UNIT_PROD.txt "$work/folder/"
"$writer" "$work/folder/internet_full.log"
export XDG_RUNTIME_DIR=$work/runtime

# One run: the figures line the program printed on stderr, prefixed by `kind`.
run() {
  local kind=$1
  shift
  local line
  line=$(cd "$work/folder" && timeout 60 env "$@" 2>&1 >/dev/null |
    grep -E '^(shown|loaded)_ms=' | tail -n 1) || true
  [ -n "$line" ] || { echo "no figures from: $*" >&2; exit 1; }
  echo "$kind $line" >>"$work/figures.$platform"
}

measure() {
  platform=$1
  shift
  : >"$work/figures.$platform"
  for _ in $(seq "$runs"); do
    for kind in $(printf '%s\n' minimal text shown loaded | shuf); do
      case $kind in
        minimal) run minimal "$@" "$minimal" ;;
        text) run text "$@" "$minimal" --with-text ;;
        shown) run shown "$@" "$skald" ;;
        loaded) run loaded "$@" "$skald" --load "$work/folder/internet_full.log" ;;
      esac
    done
  done
}

measure offscreen QT_QPA_PLATFORM=offscreen
platforms=(offscreen)
display=${SKALD_BENCH_DISPLAY:-}
if [ -z "$display" ] && command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] && display=":$(head -n 1 "$work/display")"
fi
if [ -n "$display" ]; then
  measure xcb QT_QPA_PLATFORM=xcb DISPLAY="$display"
  platforms+=(xcb)
else
  echo "no X server; X11 skipped" >&2
fi

python3 - "$work" "$runs" "${SKALD_BENCH_RESULTS:-}" "${platforms[@]}" <<'EOF'
import statistics, sys

work, runs, results, platforms = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]


def spread(values):
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return median, q1, q3


rows = []
for platform in platforms:
    ms, mb = {}, {}
    for line in open(f"{work}/figures.{platform}"):
        kind, *pairs = line.split()
        values = dict(pair.split("=") for pair in pairs)
        ms.setdefault(kind, []).append(float(values.get("shown_ms", values.get("loaded_ms"))))
        mb.setdefault(kind, []).append(float(values["vmhwm_kb"]) / 1024)
    print(f"{platform}: medians of {runs} runs (quartiles)")
    for kind, label in (("minimal", "empty window shown"), ("text", "window with text shown"),
                        ("shown", "skald opening window shown"),
                        ("loaded", "skald largest log loaded")):
        t, m = spread(ms[kind]), spread(mb[kind])
        print(f"  {label:28s} {t[0]:8.1f} ms ({t[1]:6.1f}-{t[2]:6.1f})"
              f"  {m[0]:7.1f} MB ({m[1]:5.1f}-{m[2]:5.1f})")
    # Ratios within a round: the four programs of a round ran one after the other.
    for goal, subject, values, unit in ((f"start-up, {platform}", "shown", ms, "ms"),
                                        (f"memory after the largest log, {platform}", "loaded",
                                         mb, "MB")):
        for base, label, limit in (("text", "window with text", "1.3"),
                                   ("minimal", "empty window", "-")):
            ratios = [a / b for a, b in zip(values[subject], values[base])]
            rows.append((goal, "skald", spread(values[subject])[0], unit, label,
                         spread(values[base])[0], *spread(ratios), limit))
for goal, label, figure, unit, base_label, base, ratio, q1, q3, limit in rows:
    print(f"{goal:44s} {figure:8.1f} {unit} vs {base_label} {base:6.1f} {unit}: "
          f"{ratio:5.2f} ({q1:.2f}-{q3:.2f}), goal {limit}")
    if results:
        with open(results, "a") as out:
            out.write("\t".join(str(v) for v in (goal, label, figure, unit, base_label, base,
                                                  ratio, q1, q3, limit)) + "\n")
EOF
