#!/usr/bin/env bash
# Start-up time and peak memory of skald against a minimal Qt Widgets program that shows one
# empty window (bench/minimal_qt_window.cpp), each run RUNS times, on Qt's offscreen platform
# and, when Xvfb is installed, on X11 under Xvfb. Medians are reported.
#
#   start-up  from the start of main to the opening window drawn and on the screen
#             (bench/startup_probe), against the minimal window; goal: at most 1.3 times
#   memory    peak resident memory (VmHWM) once the largest battle log is loaded and drawn
#             (bench/startup_probe --load <log>), against the minimal window's; goal: at
#             most 1.3 times
#
# startup_probe starts skald exactly as skald's main() does, and adds the measurements.
#
# For comparison only, the minimal program is also run with one line of text in its window
# (--with-text): what finding and loading fonts adds to any window that shows text.
#
# Usage: bench/startup_bench.sh [BUILD_DIR] [RUNS]   (a build with -DSKALD_BUILD_BENCH=ON)
# When SKALD_BENCH_RESULTS names a file, one tab-separated row per goal is appended to it:
#   name, figure, baseline, unit, ratio, goal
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

work=$(mktemp -d)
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
    run minimal "$@" "$minimal"
    run text "$@" "$minimal" --with-text
    run shown "$@" "$skald"
    run loaded "$@" "$skald" --load "$work/folder/internet_full.log"
  done
}

measure offscreen QT_QPA_PLATFORM=offscreen
platforms=(offscreen)
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  if [ -s "$work/display" ]; then
    measure xcb QT_QPA_PLATFORM=xcb DISPLAY=":$(head -n 1 "$work/display")"
    platforms+=(xcb)
  else
    echo "Xvfb did not start; X11 skipped" >&2
  fi
fi

python3 - "$work" "$runs" "${SKALD_BENCH_RESULTS:-}" "${platforms[@]}" <<'EOF'
import statistics, sys

work, runs, results, platforms = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
rows = []
for platform in platforms:
    ms, kb = {}, {}
    for line in open(f"{work}/figures.{platform}"):
        kind, *pairs = line.split()
        values = dict(pair.split("=") for pair in pairs)
        ms.setdefault(kind, []).append(float(values.get("shown_ms", values.get("loaded_ms"))))
        kb.setdefault(kind, []).append(float(values["vmhwm_kb"]))
    med = lambda xs: statistics.median(xs)
    print(f"{platform}: medians of {runs} runs")
    print(f"  minimal window shown          {med(ms['minimal']):8.1f} ms  {med(kb['minimal'])/1024:7.1f} MB")
    print(f"  minimal window with text      {med(ms['text']):8.1f} ms  {med(kb['text'])/1024:7.1f} MB  (for comparison)")
    print(f"  skald opening window shown    {med(ms['shown']):8.1f} ms  {med(kb['shown'])/1024:7.1f} MB")
    print(f"  skald largest log loaded      {med(ms['loaded']):8.1f} ms  {med(kb['loaded'])/1024:7.1f} MB")
    rows.append((f"start-up, {platform}", med(ms["shown"]), med(ms["minimal"]), "ms", 1.3))
    rows.append((f"peak memory after the load, {platform}", med(kb["loaded"]) / 1024,
                 med(kb["minimal"]) / 1024, "MB", 1.3))
for name, figure, baseline, unit, goal in rows:
    ratio = figure / baseline
    verdict = "PASS" if ratio <= goal else "MISS"
    print(f"{name:40s} {figure:8.1f} {unit} vs {baseline:6.1f} {unit}  ratio {ratio:5.2f}"
          f"  goal <= {goal}  {verdict}")
    if results:
        with open(results, "a") as out:
            out.write(f"{name}\t{figure:.2f}\t{baseline:.2f}\t{unit}\t{ratio:.3f}\t{goal}\n")
EOF
