#!/usr/bin/env bash
# The ZIP's skald.exe under Wine, in a prefix of its own: it tells its version, and started
# on Xvfb in the demo folder beside it, its opening window comes on the screen.
#   zip_start_test.sh UNZIPPED/skald.exe
set -euo pipefail
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_prefix.sh
source "$here/wine_prefix.sh" skald-zip

wineboot -i >/dev/null 2>&1 || true
version=$(run "$exe" --version | tr -d '\r')
case "$version" in
"skald "[0-9]*) ;;
*)
  echo "zip: skald.exe --version answered '$version'" >&2
  exit 1
  ;;
esac

# The opening window: 496 x 286, a window of skald.exe's own on the X screen, drawn by Qt's
# windows platform (a QT_QPA_PLATFORM of the caller's would reach it through wine-run.sh).
# The prefix's server is ended first: its desktop, made without a display for --version,
# would keep every later window off the screen.
unset QT_QPA_PLATFORM
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  wineboot -i >/dev/null 2>&1 || true
  cd "$(dirname "$1")/demo"
  "$2" "$1" >/dev/null 2>&1 &
  for _ in $(seq 1 120); do
    for w in $(xdotool search --onlyvisible --classname skald.exe 2>/dev/null); do
      if xdotool getwindowgeometry "$w" | grep -q "Geometry: 496x286"; then exit 0; fi
    done
    sleep 0.5
  done
  echo "zip: no opening window of skald.exe within 60 s" >&2
  exit 1
' sh "$exe" "$here/../../cmake/wine-run.sh"
echo "zip: skald.exe from the ZIP runs ($version) and shows its opening window"
