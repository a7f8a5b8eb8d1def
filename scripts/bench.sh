#!/usr/bin/env bash
# Builds the benchmarks (-DSKALD_BUILD_BENCH=ON, RelWithDebInfo, in build/benchmarks) and runs
# each subject interleaved with its baselines in random order, then prints every goal with
# both of its baselines, the ratio with its quartiles, and whether it is met:
#
#   reading    full read against the line split (at most 2.5 times) and against the memchr
#              split (at most 4 times), by time and by instructions  (bench/read_bench)
#   click      click to drawn, offscreen and on X11 under Xvfb: under one frame at 60 Hz, and
#              at most 2.5 times the full read, by time and by instructions  (bench/click_bench)
#   start-up   skald's opening window against a window with one line of text (at most 1.3
#              times), offscreen and under Xvfb; the empty window beside it for comparison
#   memory     peak memory after the largest log, against the same two  (bench/startup_bench.sh)
#   --json     skald-report --json on 100 of the largest logs against its text output, whole
#              process (at most 1.5 times)
#   standings  10,000 and 100,000 generated logs on every core against their line split on
#              one divided by the cores (at most 1.5 times), peak memory after 100,000 (under
#              1 GB), cost per log at 100,000 against 1,000 (flat)  (bench/standings_bench)
#   batch      skald-report's text and --html on 10,000 generated logs on every core against
#              the same floor (at most 2 and 3 times), the standings run by skald-report beside
#              them (at most 1.5 times), JSON, CSV and the forum formats shown with them, each
#              against one thread too; by instructions, one thread against the line split
#              (the least that every core can make of it, so held to the same limits) and
#              every core against one thread (at most 1.1 times)  (bench/batch_bench)
#   site       the site (PublishSite, pages made and thrown away, one thread) of 1,000, 10,000
#              and 100,000 generated logs: its cost per log flat, at 100,000 at most 1.25 times
#              that at 1,000 by time, at 10,000 by instructions (callgrind, within the making
#              of the site; SKALD_BENCH_SITE_COUNTED sets the largest count)  (bench/site_bench)
#   per log    skald-report's text report of the smallest log (2.8 KB) and of the largest
#              (800 KB) on one thread against their line split (at most 1.3 times), by time
#              and by instructions: no fixed cost of a report that a small log pays for a
#              large one  (bench/batch_bench)
#
# Instructions are counted with `perf stat -e instructions:u` where the machine allows it, with
# callgrind (valgrind) otherwise. The other benchmark programs of bench/ run afterwards and
# report their own figures; --goals runs only the goals. Every temporary file lies in a private
# temporary folder, removed at the end.
#
# Usage: scripts/bench.sh [--goals]   (SKALD_BENCH_BUILD overrides the build folder,
#                                      SKALD_BENCH_ROUNDS the rounds of the interleaved runs)
set -euo pipefail
cd "$(dirname "$0")/.."

goals_only=0
[ "${1:-}" = "--goals" ] && goals_only=1

bash scripts/install-deps.sh

build=${SKALD_BENCH_BUILD:-build/benchmarks}
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKALD_BUILD_BENCH=ON \
  -DSKALD_BUILD_GUI=ON -DSKALD_BUILD_TESTS=OFF >/dev/null
targets=(skald startup_probe minimal_qt_window write_full_log read_bench click_bench skald-report
  standings_bench batch_bench site_bench)
if [ "$goals_only" -eq 0 ]; then
  mapfile -t benches < <(cmake --build "$build" --target help | grep -oE '[A-Za-z0-9_]+_bench' | sort -u)
  targets+=("${benches[@]}")
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

work=$(mktemp -d "${TMPDIR:-/tmp}/skald-bench.XXXXXX")
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work
results=$work/results
: >"$results"

echo
echo "== load average: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) processors"

# An X server of our own for the X11 figures, when Xvfb is installed.
display=""
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  if [ -s "$work/display" ]; then display=":$(head -n 1 "$work/display")"; else
    echo "Xvfb did not start; the X11 figures are skipped" >&2
  fi
fi

# How instructions are counted here: perf when the machine lets it count them, else callgrind.
counter=none
if perf stat -x, -e instructions:u true 2>&1 >/dev/null | grep -qE '^[0-9]+,'; then
  counter=perf
elif command -v valgrind >/dev/null; then
  counter=callgrind
fi
echo "== instructions counted with: $counter"

# instructions PROGRAM SUBJECT [ENV...]: the user-space instructions of one run of SUBJECT,
# from a count of K runs less a count of none (both after one warm-up run).
instructions() {
  local program=$1 subject=$2
  shift 2
  local runs=10 with without
  [ "$counter" = callgrind ] && runs=2
  count() {
    case $counter in
      perf)
        env "$@" perf stat -x, -e instructions:u "$program" --count "$subject" --runs "$runs_now" \
          2>&1 >/dev/null | grep -E '^[0-9]+,' | cut -d, -f1 ;;
      callgrind)
        env "$@" valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
          "$program" --count "$subject" --runs "$runs_now" >/dev/null 2>&1
        grep -E '^(summary|totals):' "$work/callgrind.out" | head -n 1 | awk '{print $2}' ;;
    esac
  }
  runs_now=$runs with=$(count "$@")
  runs_now=0 without=$(count "$@")
  echo $(((with - without) / runs))
}

# figure FILE NAME / ratio FILE NAME: one field set of an interleaved run's output.
field() { awk -F'\t' -v kind="$2" -v name="$3" '$1 == kind && $2 == name {print $'"$4"'}' "$1"; }

# row GOAL LABEL FIGURE UNIT BASELINE-LABEL BASELINE RATIO Q1 Q3 LIMIT
row() { local IFS=$'\t'; echo "$*" >>"$results"; }

# reading_rows FILE GOAL-SUFFIX: the reading goal's rows from an interleaved run.
rounds=${SKALD_BENCH_ROUNDS:-}
echo
echo "== reading (bench/read_bench)"
"$build/bench/read_bench" ${rounds:+--rounds "$rounds"} | tee "$work/read"
for base in line_split memchr_split; do
  limit=2.5
  [ "$base" = memchr_split ] && limit=4
  row "reading, time" "full read" "$(field "$work/read" figure full_read 3)" ms \
    "${base/_/ }" "$(field "$work/read" figure "$base" 3)" \
    "$(field "$work/read" ratio "full_read/$base" 3)" "$(field "$work/read" ratio "full_read/$base" 4)" \
    "$(field "$work/read" ratio "full_read/$base" 5)" "$limit"
done
if [ "$counter" != none ]; then
  read_count=$(instructions "$build/bench/read_bench" full_read)
  for base in line_split memchr_split; do
    limit=2.5
    [ "$base" = memchr_split ] && limit=4
    base_count=$(instructions "$build/bench/read_bench" "$base")
    ratio=$(python3 -c "print($read_count / $base_count)")
    row "reading, instructions" "full read" "$read_count" instructions "${base/_/ }" \
      "$base_count" "$ratio" "$ratio" "$ratio" "$limit"
  done
fi

# The click, offscreen and on X11; a frame at 60 Hz is 16.67 ms.
click() {
  local platform=$1
  shift
  echo
  echo "== click to drawn, $platform (bench/click_bench)"
  env "$@" "$build/bench/click_bench" ${rounds:+--rounds "$rounds"} 2>"$work/click.err" |
    tee "$work/click.$platform" || { cat "$work/click.err" >&2; exit 1; }
  local f=$work/click.$platform figure
  figure=$(field "$f" figure click_to_drawn 3)
  row "click to drawn, $platform" "click to drawn" "$figure" ms "one frame" 16.667 \
    "$(python3 -c "print($figure / 16.667)")" \
    "$(python3 -c "print($(field "$f" figure click_to_drawn 4) / 16.667)")" \
    "$(python3 -c "print($(field "$f" figure click_to_drawn 5) / 16.667)")" 1
  row "click to drawn, $platform" "click to drawn" "$figure" ms "full read" \
    "$(field "$f" figure full_read 3)" "$(field "$f" ratio click_to_drawn/full_read 3)" \
    "$(field "$f" ratio click_to_drawn/full_read 4)" "$(field "$f" ratio click_to_drawn/full_read 5)" 2.5
  if [ "$counter" != none ]; then
    local clicks reads
    clicks=$(instructions "$build/bench/click_bench" click_to_drawn "$@")
    reads=$(instructions "$build/bench/click_bench" full_read "$@")
    local ratio
    ratio=$(python3 -c "print($clicks / $reads)")
    row "click to drawn, $platform" "click, instructions" "$clicks" instructions "full read" \
      "$reads" "$ratio" "$ratio" "$ratio" 2.5
  fi
}
click offscreen QT_QPA_PLATFORM=offscreen
[ -n "$display" ] && click xcb QT_QPA_PLATFORM=xcb DISPLAY="$display"

echo
echo "== start-up and memory (bench/startup_bench.sh)"
SKALD_BENCH_RESULTS=$results SKALD_BENCH_DISPLAY=$display bench/startup_bench.sh "$build" 20

echo
echo "== skald-report --json against its text output, 100 of the largest logs"
mkdir "$work/logs"
"$build/bench/write_full_log" "$work/logs/internet_full.log"
for i in $(seq 2 100); do ln "$work/logs/internet_full.log" "$work/logs/internet_full_$i.log"; done
python3 bench/paired_commands.py "${SKALD_BENCH_COMMAND_ROUNDS:-10}" \
  "$build/cli/skald-report" "$work"/logs/*.log -- "$build/cli/skald-report" --json "$work"/logs/*.log |
  tee "$work/json"
row "skald-report --json, 100 logs" "--json" "$(field "$work/json" figure second 3)" ms "text output" \
  "$(field "$work/json" figure first 3)" "$(field "$work/json" ratio second/first 3)" \
  "$(field "$work/json" ratio second/first 4)" "$(field "$work/json" ratio second/first 5)" 1.5

echo
echo "== standings (bench/standings_bench)"
SKALD_BENCH_RESULTS=$results "$build/bench/standings_bench" ${rounds:+--rounds "$rounds"}

echo
echo "== batch modes on every core (bench/batch_bench)"
cores=$(nproc)
batch_logs=${SKALD_BENCH_BATCH_LOGS:-10000}
SKALD_BENCH_LOGS=$batch_logs "$build/bench/batch_bench" --rounds "${rounds:-3}" | tee "$work/batch"
# batch_row GOAL SUBJECT LIMIT: SUBJECT on every core against the line split divided by the
# cores, and against itself on one thread where there is one.
batch_row() {
  local goal=$1 subject=$2 limit=$3 f=$work/batch split
  split=$(field "$f" figure line_split 3)
  row "$goal" "$subject on $cores cores" "$(field "$f" figure "$subject" 3)" ms \
    "line split / $cores" "$(python3 -c "print($split / $cores)")" \
    "$(python3 -c "print($(field "$f" ratio "$subject/line_split" 3) * $cores)")" \
    "$(python3 -c "print($(field "$f" ratio "$subject/line_split" 4) * $cores)")" \
    "$(python3 -c "print($(field "$f" ratio "$subject/line_split" 5) * $cores)")" "$limit"
  if [ -n "$(field "$f" figure "${subject}_one" 3)" ]; then
    row "$goal" "$subject on one thread" "$(field "$f" figure "${subject}_one" 3)" ms "line split" \
      "$split" "$(field "$f" ratio "${subject}_one/line_split" 3)" \
      "$(field "$f" ratio "${subject}_one/line_split" 4)" \
      "$(field "$f" ratio "${subject}_one/line_split" 5)" -
  fi
}
batch_row "batch text, $batch_logs logs" text 2
batch_row "batch --html, $batch_logs logs" html 3
batch_row "batch --standings, $batch_logs logs" standings 1.5
for format in json csv bbcode markdown; do
  batch_row "batch $format, $batch_logs logs" "$format" -
done
# per_log_row SIZE LABEL TIMES: the text report of one log on one thread against its line
# split, the log given TIMES over in a run (as bench/batch_bench gives it).
per_log_row() {
  local f=$work/batch
  row "text report per log, $2" "text report x$3" "$(field "$f" figure "${1}_text" 3)" ms \
    "line split x$3" "$(field "$f" figure "${1}_split" 3)" \
    "$(field "$f" ratio "${1}_text/${1}_split" 3)" "$(field "$f" ratio "${1}_text/${1}_split" 4)" \
    "$(field "$f" ratio "${1}_text/${1}_split" 5)" 1.3
}
per_log_row smallest "smallest log (2.8 KB)" 200
per_log_row largest "largest log (800 KB)" 4
if [ "$counter" != none ]; then
  # Counted on fewer logs: instructions hardly depend on the count, callgrind's time does.
  # Enough of them that the one report each thread makes for itself weighs as little as in
  # the timed batch.
  counted_logs=SKALD_BENCH_LOGS=${SKALD_BENCH_COUNTED_LOGS:-1500}
  split_count=$(instructions "$build/bench/batch_bench" line_split "$counted_logs")
  for subject in text:2 html:3 standings:1.5; do
    limit=${subject#*:} subject=${subject%:*}
    one_count=$(instructions "$build/bench/batch_bench" "${subject}_one" "$counted_logs")
    all_count=$(instructions "$build/bench/batch_bench" "$subject" "$counted_logs")
    ratio=$(python3 -c "print($one_count / $split_count)")
    row "batch $subject, instructions" "$subject on one thread" "$one_count" instructions \
      "line split" "$split_count" "$ratio" "$ratio" "$ratio" "$limit"
    ratio=$(python3 -c "print($all_count / $one_count)")
    row "batch $subject, instructions" "$subject on $cores cores" "$all_count" instructions \
      "one thread" "$one_count" "$ratio" "$ratio" "$ratio" 1.1
  done
  # One log's report, given many times over; the generated logs are not needed for it.
  for size in smallest:200:"smallest log (2.8 KB)" largest:4:"largest log (800 KB)"; do
    label=${size##*:} times=${size#*:} size=${size%%:*}
    times=${times%%:*}
    text_count=$(instructions "$build/bench/batch_bench" "${size}_text" SKALD_BENCH_LOGS=1)
    split_count=$(instructions "$build/bench/batch_bench" "${size}_split" SKALD_BENCH_LOGS=1)
    ratio=$(python3 -c "print($text_count / $split_count)")
    row "text report per log, $label, instructions" "text report x$times" "$text_count" \
      instructions "line split x$times" "$split_count" "$ratio" "$ratio" "$ratio" 1.3
  done
fi

echo
echo "== the site's cost per log (bench/site_bench)"
"$build/bench/site_bench" | tee "$work/site"
# site_ms LOGS: the milliseconds per log of the site of LOGS logs, its pages thrown away.
site_ms() { awk -F'\t' -v n="$1" '$1 == n {print $2}' "$work/site"; }
site_last=$(awk -F'\t' '$1 ~ /^[0-9]+$/ {n = $1} END {print n}' "$work/site")
row "site, cost per log" "at $site_last logs" "$(site_ms "$site_last")" ms "at 1000 logs" \
  "$(site_ms 1000)" "$(python3 -c "print($(site_ms "$site_last") / $(site_ms 1000))")" \
  "$(python3 -c "print($(site_ms "$site_last") / $(site_ms 1000))")" \
  "$(python3 -c "print($(site_ms "$site_last") / $(site_ms 1000))")" 1.25
if [ "$counter" = callgrind ] || command -v valgrind >/dev/null; then
  site_counted=${SKALD_BENCH_SITE_COUNTED:-10000}
  bench/site_cost.sh "$build" "$site_counted" | tee "$work/site.count"
  site_per() { awk -F'\t' -v n="$1" '$1 == n {print $2}' "$work/site.count"; }
  site_ratio=$(python3 -c "print($(site_per "$site_counted") / $(site_per 1000))")
  row "site, cost per log, instructions" "at $site_counted logs" "$(site_per "$site_counted")" \
    instructions "at 1000 logs" "$(site_per 1000)" "$site_ratio" "$site_ratio" "$site_ratio" 1.25
fi

echo
echo "== the goals"
python3 bench/goal_table.py "$results" || true

if [ "$goals_only" -eq 0 ]; then
  for program in "$build"/bench/*_bench; do
    case "$(basename "$program")" in
      click_bench | read_bench | standings_bench | batch_bench | site_bench) continue ;;  # above
    esac
    echo
    echo "== $(basename "$program")"
    "$program"
  done
fi
