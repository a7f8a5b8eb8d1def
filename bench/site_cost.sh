#!/usr/bin/env bash
# The site's cost per log in instructions (callgrind) at 1,000, 10,000 and 100,000 generated
# logs, counted within the making of the site alone (site_bench --discard: every log read and
# its page made, the pages of the players and clans and the index, on one thread, the pages
# thrown away), and each against the cost at 1,000: flat when the site grows with the logs.
# Under callgrind 100,000 logs take about half an hour; a smaller largest size skips it.
#
# Usage: bench/site_cost.sh BUILD [LARGEST]   (BUILD holds bench/site_bench; the logs, 700 MB
#                                              at 100,000, go to a temporary folder in TMPDIR)
set -euo pipefail
build=${1:?usage: bench/site_cost.sh BUILD [LARGEST]}
largest=${2:-100000}
bench=$build/bench/site_bench
work=$(mktemp -d "${TMPDIR:-/tmp}/skald-site-cost.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$bench" --generate "$work/logs" "$largest"
printf 'logs\tinstructions per log\tagainst 1,000\n'
first=""
for logs in 1000 10000 100000; do
  [ "$logs" -gt "$largest" ] && break
  valgrind --tool=callgrind --toggle-collect='*MakeDiscardedSite*' \
    --callgrind-out-file="$work/callgrind.out" "$bench" --discard "$work/logs" "$logs" \
    >/dev/null 2>"$work/callgrind.err"
  count=$(grep -oE 'Collected : [0-9]+' "$work/callgrind.err" | grep -oE '[0-9]+$')
  per=$((count / logs))
  [ -z "$first" ] && first=$per
  awk -v l="$logs" -v p="$per" -v f="$first" 'BEGIN { printf "%d\t%d\t%.2f\n", l, p, p / f }'
done
