#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy at the root) on every source of the core, with
# the compile commands of a configured build: scripts/tidy.sh [BUILD [JOBS]], build/release
# and one job per core unless given. Exits with 1 at any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
[ -f "$build/compile_commands.json" ] || { echo "tidy: configure $build first"; exit 1; }
runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14) ||
  { echo "tidy: run-clang-tidy is missing (scripts/install-deps.sh installs clang-tidy)"; exit 1; }
# The build's GCC-only warning options mean nothing to clang, and are not findings.
"$runner" -p "$build" -j "$jobs" -quiet \
  -extra-arg=-Wno-unknown-warning-option "$PWD/core/.*\.cpp$"
