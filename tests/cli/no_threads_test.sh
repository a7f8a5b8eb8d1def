#!/usr/bin/env bash
# skald-report --standings when the system gives no thread: the stack each thread is given
# (the stack limit) is made larger than the memory the process may take, so that no reading
# thread can start. The logs are then read on one thread, and the output is the same, byte
# for byte, as with every core at work.
# Usage: no_threads_test.sh SKALD_REPORT FIXTURES
set -euo pipefail
report=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sanitizers' runtime reserves far more address space than the limit allows. grep reads
# the whole list (no -q): stopping at the first match would end ldd by SIGPIPE, and under
# pipefail that failed the test instead of skipping it, depending on timing.
if ldd "$report" 2>/dev/null | grep -e libasan -e libtsan >/dev/null; then
  echo "skipped: a limit on the address space cannot hold a sanitizer build"
  exit 77
fi

"$report" --standings "$fixtures" >"$work/expected" 2>"$work/expected-err"
status=0
(ulimit -s 2000000 && ulimit -v 1000000 &&
  exec "$report" --standings "$fixtures") >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -ne 0 ]; then
  echo "exit status $status with no thread to read on" >&2
  cat "$work/err" >&2
  exit 1
fi
diff "$work/expected" "$work/out"
diff "$work/expected-err" "$work/err"
echo "the standings read on one thread are the same"
