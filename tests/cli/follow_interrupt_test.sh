#!/usr/bin/env bash
# skald-report --follow as a user runs it: a log in the followed folder is printed as JSON on
# one line, and Ctrl+C (SIGINT) ends the run quietly with status 0. The log is there before
# the start (--from-start), as the script cannot tell when the follow has begun to look.
# Usage: follow_interrupt_test.sh SKALD_REPORT FIXTURES
set -euo pipefail
report=$1
fixtures=$2
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/logs"
cp "$fixtures/internet_second.log" "$work/logs/internet_new.log"

"$report" --follow "$work/logs" --from-start --format json >"$work/out" 2>"$work/err" &
pid=$!

# Waits, up to 30 s, for the condition in "$@" to hold.
wait_for() {
  for _ in $(seq 300); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for: $*" >&2
  return 1
}
has_line() { [ "$(wc -l <"$work/out")" -ge 1 ]; }

wait_for has_line
kill -INT "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "status $status after Ctrl+C" >&2; exit 1; }
[ ! -s "$work/err" ] || { echo "standard error not empty:" >&2; cat "$work/err" >&2; exit 1; }
[ "$(wc -l <"$work/out")" -eq 1 ] || { echo "expected one line:" >&2; cat "$work/out" >&2; exit 1; }
"$report" --json "$work/logs/internet_new.log" | cmp - "$work/out"
echo "follow and Ctrl+C: ok"
