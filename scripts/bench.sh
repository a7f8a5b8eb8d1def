#!/usr/bin/env bash
# Builds the benchmarks (-DSKALD_BUILD_BENCH=ON, RelWithDebInfo, in build/benchmarks) and runs
# them side by side, each against its baseline, then prints every figure with its baseline,
# the ratio and the goal (PASS or MISS):
#
#   reading      BM_FullRead against BM_SplitLines                      at most 2.5 times
#   click        BM_ClickToDrawn, median of 50 clicks                   under 16 ms
#                BM_ClickToDrawn against BM_FullRead (same program)     at most 3 times
#   start-up     skald's opening window against a minimal Qt window     at most 1.3 times
#   memory       peak memory after the largest load, against the same   at most 1.3 times
#
# The other benchmark programs of bench/ run afterwards and report their own figures; pass
# --goals to run only the ones above. Timings mean little on a busy machine: the load average
# is shown first.
#
# Usage: scripts/bench.sh [--goals]   (SKALD_BENCH_BUILD overrides the build folder)
set -euo pipefail
cd "$(dirname "$0")/.."

goals_only=0
[ "${1:-}" = "--goals" ] && goals_only=1

bash scripts/install-deps.sh

build=${SKALD_BENCH_BUILD:-build/benchmarks}
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKALD_BUILD_BENCH=ON \
  -DSKALD_BUILD_GUI=ON -DSKALD_BUILD_TESTS=OFF >/dev/null
targets=(startup_probe minimal_qt_window write_full_log click_bench)
if [ "$goals_only" -eq 0 ]; then
  mapfile -t benches < <(cmake --build "$build" --target help | grep -oE '[A-Za-z0-9_]+_bench' | sort -u)
  targets+=("${benches[@]}")
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

echo
echo "== load average: $(cut -d ' ' -f 1-3 /proc/loadavg) on $jobs processors"
results=$(mktemp)
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$results" "$results.json" "$runtime"' EXIT

echo
echo "== reading and click to drawn (bench/click_bench)"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime \
  "$build/bench/click_bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_out="$results.json" --benchmark_out_format=json

python3 - "$results.json" "$results" <<'EOF'
import json, sys

runs = json.load(open(sys.argv[1]))["benchmarks"]
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

def median_ms(prefix):
    for run in runs:
        if run["run_name"].startswith(prefix) and run.get("aggregate_name") == "median":
            if run.get("error_occurred"):
                sys.exit(f"{prefix}: {run.get('error_message')}")
            return run["real_time"] * scale[run["time_unit"]]
    sys.exit(f"no median of {prefix}")

split = median_ms("BM_SplitLines")
read = median_ms("BM_FullRead")
click = median_ms("BM_ClickToDrawn")
with open(sys.argv[2], "a") as out:
    out.write(f"reading: full read against line splitting\t{read:.3f}\t{split:.3f}\tms\t{read / split:.3f}\t2.5\n")
    out.write(f"click to drawn: median of 50 against one frame\t{click:.3f}\t16\tms\t{click / 16:.3f}\t1\n")
    out.write(f"click to drawn against the full read\t{click:.3f}\t{read:.3f}\tms\t{click / read:.3f}\t3\n")
EOF

echo
echo "== start-up and memory (bench/startup_bench.sh)"
SKALD_BENCH_RESULTS=$results bench/startup_bench.sh "$build" 20

echo
echo "== the goals"
python3 - "$results" <<'EOF'
import sys

missed = 0
print(f"{'':52s} {'figure':>10s} {'baseline':>10s} {'ratio':>6s} {'goal':>7s}")
for line in open(sys.argv[1]):
    name, figure, baseline, unit, ratio, goal = line.rstrip("\n").split("\t")
    verdict = "PASS" if float(ratio) <= float(goal) else "MISS"
    missed += verdict == "MISS"
    print(f"{name:52s} {float(figure):7.2f} {unit:2s} {float(baseline):7.2f} {unit:2s}"
          f" {float(ratio):6.2f} {'<= ' + goal:>7s}  {verdict}")
print(f"{missed} goal(s) missed" if missed else "every goal met")
EOF

if [ "$goals_only" -eq 0 ]; then
  for program in "$build"/bench/*_bench; do
    case "$(basename "$program")" in
      click_bench | read_bench) continue ;;  # their benchmarks ran above
    esac
    echo
    echo "== $(basename "$program")"
    XDG_RUNTIME_DIR=$runtime "$program"
  done
fi
