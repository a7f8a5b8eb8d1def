#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan and UBSan) in build/fuzz and runs each for a bounded
# time on a copy of its seed corpus; the committed corpus is never written to. Any crash,
# leak, slow input (over a second), memory blow-up or sanitizer report fails the script.
# Each target runs in SKALD_FUZZ_WORKERS processes at once (default 4, at most one a core),
# in libFuzzer's fork mode, which merges what each finds into one corpus.
#
#   scripts/fuzz.sh              fuzz the targets for SKALD_FUZZ_SECONDS each (default 60); the
#                                smaller readers for a share of it (see seconds_of), so that
#                                the whole run takes four times SKALD_FUZZ_SECONDS
#   scripts/fuzz.sh --coverage   afterwards, the line coverage of core/ and of ui/ reached
#                                by the corpus (seeds and finds) in a coverage build
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${SKALD_FUZZ_SECONDS:-60}
coverage=0
for arg in "$@"; do
  case "$arg" in
    --coverage) coverage=1 ;;
    *) echo "usage: $0 [--coverage]" >&2; exit 2 ;;
  esac
done

targets=(fuzz_battle_log fuzz_battle_json fuzz_unit_prod fuzz_window_load fuzz_alias_file
  fuzz_site_list)
build=build/fuzz
jobs=$(nproc 2>/dev/null || echo 2)
workers=${SKALD_FUZZ_WORKERS:-4}
[ "$workers" -le "$jobs" ] || workers=$jobs

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSKALD_BUILD_FUZZ=ON -DSKALD_BUILD_GUI=ON -DSKALD_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"

failed=0
summary=()
# The seeds and dictionary of each target; the log targets read battle logs.
input_of() {
  case "$1" in
    fuzz_battle_log | fuzz_battle_json | fuzz_window_load) echo battle_log ;;
    *) echo "${1#fuzz_}" ;;
  esac
}
# The longest input of each target. A log of 4 KB already passes every table's limit (10
# players, 18 units, 121 soldier rows), but the faults of memory and of time are those of
# long texts and many lines: the readers take inputs up to 256 KB (the window, slower to
# run, 64 KB), and the alias file as many.
max_len_of() {
  case "$1" in
    fuzz_battle_log | fuzz_battle_json | fuzz_alias_file) echo 262144 ;;
    fuzz_window_load) echo 65536 ;;
    fuzz_site_list) echo 16384 ;;
    *) echo 0 ;;
  esac
}
# The seconds of each target: the log's readers the whole time, the smaller readers a share,
# so that the run takes about as long as four targets did.
seconds_of() {
  case "$1" in
    fuzz_battle_log | fuzz_window_load) echo "$seconds" ;;
    fuzz_battle_json) echo $(( seconds * 3 / 4 )) ;;
    fuzz_unit_prod) echo $(( seconds / 2 )) ;;
    fuzz_alias_file) echo $(( seconds * 2 / 5 )) ;;
    *) echo $(( seconds * 7 / 20 )) ;;
  esac
}

for target in "${targets[@]}"; do
  input=$(input_of "$target")
  corpus="fuzz/corpus/$input"
  work="$build/corpus-work/${target#fuzz_}"
  # Absolute, since the window target reads each input in a working folder of its own.
  artifacts="$PWD/$build/artifacts/${target#fuzz_}/"
  log="$build/$target.log"
  rm -rf "$work" "$artifacts"
  mkdir -p "$work" "$artifacts"
  cp -R "$corpus/." "$work/"
  seeds=$(find "$work" -type f | wc -l)

  time=$(seconds_of "$target")
  [ "$time" -ge 1 ] || time=1
  echo "== $target: $time s on $seeds seeds, inputs up to $(max_len_of "$target") bytes"
  status=0
  # Fork mode would go on past a slow input or a memory blow-up; here they fail the run.
  "$build/fuzz/$target" "$work" -dict="fuzz/$input.dict" -max_len="$(max_len_of "$target")" \
    -max_total_time="$time" -timeout=1 -rss_limit_mb=2048 -detect_leaks=1 \
    -fork="$workers" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 \
    -artifact_prefix="$artifacts" >"$log" 2>&1 || status=$?

  # The last progress line of the forking process counts the executions of every worker.
  runs=$(sed -n 's/^#\([0-9][0-9]*\): .*/\1/p' "$log" | tail -n 1)
  finds=$(find "$work" -type f | wc -l)
  # A sanitizer that recovers still prints its report; treat that as a failure too.
  if [ "$status" -ne 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: ' "$log"; then
    echo "FAILED: $target (exit status $status); the log is $log, the inputs are in $artifacts" >&2
    grep -E 'ERROR:|runtime error:|SUMMARY:|Test unit written' "$log" | head -n 20 >&2 || true
    failed=1
  fi
  rate=$(( ${runs:-0} / time ))
  summary+=("$target: ${runs:-0} executions in $time s by $workers workers ($rate a second, $(( rate / workers )) a worker), corpus $seeds -> $finds inputs")
done

echo "== fuzz results"
printf '%s\n' "${summary[@]}"
[ "$failed" -eq 0 ] || exit 1

if [ "$coverage" -eq 1 ]; then
  # The replay programs built with clang's source-based coverage, run over each work corpus.
  cov=build/fuzz-coverage
  flags="-fprofile-instr-generate -fcoverage-mapping"
  cmake -S . -B "$cov" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DSKALD_BUILD_FUZZ=ON -DSKALD_BUILD_GUI=ON -DSKALD_BUILD_TESTS=OFF >/dev/null
  replays=()
  for target in "${targets[@]}"; do replays+=("${target}_replay"); done
  cmake --build "$cov" -j "$jobs" --target "${replays[@]}"
  rm -rf "$cov/profiles"
  mkdir -p "$cov/profiles"
  objects=()
  for target in "${targets[@]}"; do
    LLVM_PROFILE_FILE="$cov/profiles/$target-%p.profraw" \
      "$cov/fuzz/${target}_replay" "$build/corpus-work/${target#fuzz_}"
    objects+=(-object "$cov/fuzz/${target}_replay")
  done
  llvm-profdata merge -sparse "$cov"/profiles/*.profraw -o "$cov/core.profdata"
  echo "== line coverage of core/ reached by the corpus"
  llvm-cov report -instr-profile="$cov/core.profdata" "${objects[@]:1}" "$(pwd)/core"
  echo "== line coverage of ui/ reached by the corpus (fuzz_window_load)"
  llvm-cov report -instr-profile="$cov/core.profdata" "${objects[@]:1}" "$(pwd)/ui"
fi
