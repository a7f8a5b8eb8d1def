#!/usr/bin/env bash
# Installs what is missing, builds Skald and runs every test: once in a normal build (with
# the window, its widget tests on Qt's offscreen platform and the end-to-end tests under
# Xvfb), once more, window included, with AddressSanitizer and UndefinedBehaviorSanitizer,
# once for Windows (skald.exe and skald-report.exe, their tests and skald.exe itself under
# Wine, the ZIP and the installer), and the fuzz targets for a bounded time. Benchmarks are
# built, not run. The Windows build needs a Qt for Windows: scripts/windows-qt.sh builds it
# on the first run (the longest step of a first run) and keeps it for the next ones.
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

echo "== Windows: Qt for Windows (built once into a cache outside the tree, then reused)"
qt_windows=$(bash scripts/windows-qt.sh | tail -n 1)

echo "== Windows: the core, skald-report and skald.exe cross-built with mingw-w64, their tests under Wine"
# Optimised lightly: these tests check behaviour, and the build stays short.
cmake -S . -B build/windows -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt_windows/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DSKALD_WERROR=ON -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG"
cmake --build build/windows -j "$jobs"
SKALD_WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/skald-wine.XXXXXX")
export SKALD_WINEPREFIX
# No menu entries made in the desktop for what runs there, no offer of Mono or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
trap 'WINEPREFIX=$SKALD_WINEPREFIX wineserver -k 2>/dev/null || true; rm -rf "$SKALD_WINEPREFIX"' EXIT
# The prefix is set up and its server started once, before the tests start side by side:
# several first runs at once race to start the server, and one of them can lose. Its TEMP
# is on Z: (the Unix file system), where the tests' fixtures are, as a Windows temporary
# folder and a Unix path in one test must meet.
WINEPREFIX=$SKALD_WINEPREFIX WINEDEBUG=-all wineserver -p
WINEPREFIX=$SKALD_WINEPREFIX WINEDEBUG=-all wineboot -i >/dev/null 2>&1 || true
wine_temp=$SKALD_WINEPREFIX/temp
mkdir -p "$wine_temp"
for name in TEMP TMP; do
  WINEPREFIX=$SKALD_WINEPREFIX WINEDEBUG=-all wine reg add 'HKCU\Environment' /v "$name" \
    /d "Z:$(echo "$wine_temp" | tr / '\\')" /f >/dev/null 2>&1
done
ctest --test-dir build/windows -j "$jobs" --timeout 900

echo "== Windows: the ZIP and the installer"
(cd build/windows && rm -f ./*.zip ./*.exe && cpack >/dev/null)
zip=$(ls build/windows/skald-*-windows-x86_64.zip)
installer=${zip%.zip}.exe
[ -f "$installer" ] || { echo "no installer was made"; exit 1; }
rm -rf build/windows/unzipped
/usr/bin/python3 -m zipfile -e "$zip" build/windows/unzipped
unzipped=$(ls -d build/windows/unzipped/skald-*-windows-x86_64)
(cd "$unzipped" && ls | sort | tr '\n' ' ' |
  grep -qx 'COPYING.txt README-skald-report.txt README.txt demo licenses skald-report.exe skald.exe ') ||
  { echo "unexpected ZIP contents: $(ls "$unzipped" | tr '\n' ' ')"; exit 1; }
# The texts for Windows users: every line ended by CR LF.
for text in README.txt README-skald-report.txt COPYING.txt; do
  /usr/bin/python3 -c 'import sys; t = open(sys.argv[1], "rb").read(); sys.exit(not t.endswith(b"\r\n") or t.count(b"\n") != t.count(b"\r\n"))' \
    "$unzipped/$text" || { echo "$text in the ZIP does not end its lines with CR LF"; exit 1; }
done
ls "$unzipped/licenses/qt/qtbase-copyright.txt" >/dev/null
bash tests/windows/installer_test.sh "$installer"
cmake/wine-run.sh "$unzipped/skald-report.exe" --version |
  grep -q '^skald-report ' || { echo "skald-report.exe from the ZIP does not run"; exit 1; }
# Last: the ZIP's skald.exe starts, answers and draws its opening window under Wine.
bash tests/windows/zip_start_test.sh "$unzipped/skald.exe"

if [ -f fuzz/CMakeLists.txt ] && [ -x scripts/fuzz.sh ]; then
  echo "== fuzz"
  bash scripts/fuzz.sh
fi
echo "All tests passed."
