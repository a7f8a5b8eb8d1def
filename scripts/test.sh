#!/usr/bin/env bash
# Installs what is missing, builds Skald and runs every test: once in a normal build (with
# the window, its widget tests on Qt's offscreen platform and the end-to-end tests under
# Xvfb), once more, window included, with AddressSanitizer and UndefinedBehaviorSanitizer,
# and the fuzz targets for a bounded time. Benchmarks are built, not run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1

if git rev-parse --git-dir >/dev/null 2>&1; then
  echo "== formatting (clang-format, .clang-format at the root)"
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
fi

echo "== build and test"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKALD_BUILD_BENCH=ON -DSKALD_WERROR=ON
cmake --build build/release -j "$jobs"
ctest --test-dir build/release -j "$jobs" --timeout 900

echo "== clang-tidy on the core (.clang-tidy at the root)"
bash scripts/tidy.sh build/release "$jobs"

# Everything again, the window too: every widget test and the end-to-end test of the real
# window run under ASan and UBSan, and a leak anywhere fails the run (the end-to-end test
# closes the window and reads skald's own output for reports).
echo "== build and test with sanitizers"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKALD_SANITIZE=ON -DSKALD_WERROR=ON
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize -j "$jobs" --timeout 900

echo "== Windows: the core and skald-report cross-built with mingw-w64, their tests under Wine"
# Optimised lightly: these tests check behaviour, and the build stays short.
cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DSKALD_BUILD_GUI=OFF -DSKALD_WERROR=ON -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG"
cmake --build build/windows -j "$jobs"
SKALD_WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/skald-wine.XXXXXX")
export SKALD_WINEPREFIX
trap 'WINEPREFIX=$SKALD_WINEPREFIX wineserver -k 2>/dev/null || true; rm -rf "$SKALD_WINEPREFIX"' EXIT
# The prefix is set up and its server started once, before the tests start side by side:
# several first runs at once race to start the server, and one of them can lose.
WINEPREFIX=$SKALD_WINEPREFIX WINEDEBUG=-all wineserver -p
WINEPREFIX=$SKALD_WINEPREFIX WINEDEBUG=-all wineboot -i >/dev/null 2>&1 || true
ctest --test-dir build/windows -j "$jobs" --timeout 900
# The ZIP holds skald-report.exe and its README, and the program in it runs.
(cd build/windows && rm -f ./*.zip && cpack -G ZIP >/dev/null)
rm -rf build/windows/unzipped
/usr/bin/python3 -m zipfile -e build/windows/skald-report-*-windows-x86_64.zip build/windows/unzipped
(cd build/windows/unzipped/skald-report-*-windows-x86_64 && ls | sort | tr '\n' ' ' |
  grep -qx 'README.md README.txt skald-report.exe ') || { echo "unexpected ZIP contents"; exit 1; }
# README.txt for Windows users: every line ended by CR LF.
/usr/bin/python3 -c 'import sys; t = open(sys.argv[1], "rb").read(); sys.exit(not t.endswith(b"\r\n") or t.count(b"\n") != t.count(b"\r\n"))' \
  build/windows/unzipped/skald-report-*/README.txt || { echo "README.txt in the ZIP does not end its lines with CR LF"; exit 1; }
cmake/wine-run.sh build/windows/unzipped/skald-report-*/skald-report.exe --version |
  grep -q '^skald-report ' || { echo "skald-report.exe from the ZIP does not run"; exit 1; }

if [ -f fuzz/CMakeLists.txt ] && [ -x scripts/fuzz.sh ]; then
  echo "== fuzz"
  bash scripts/fuzz.sh
fi
echo "All tests passed."
