#!/usr/bin/env bash
# Screenshots of Skald on the demo folder under Xvfb, at each screen size: the opening
# window, then after choosing a demo log, each of the three top panels uncovered in turn,
# and the greeting window where a player of the log is greeted; then the season's windows
# (tools/window_shots): the standings (players, clans), a player's battles (list, units,
# scores chart), the compare window, the publish dialog and its message when done, and the
# fates chart of an army.
# A size with "@2" is a screen of twice the scale (QT_SCALE_FACTOR=2): 2048x1536@2 shows
# the window as 1024x768 does, with every pixel drawn as four.
#
#   scripts/screenshots.sh [OUTPUT_FOLDER]      (default: build/screenshots)
#   SIZES="1024x768 1920x1080 2048x1536@2" LOG=internet_2003-07-05_1945.log scripts/screenshots.sh
#   FOLDER=~/battles scripts/screenshots.sh     (another working folder than demo/)
#   LANGUAGE=de scripts/screenshots.sh          (the window in another of its languages)
#   GENERATED=300 scripts/screenshots.sh        (a season of 300 generated logs in a temporary
#                                                folder, with the demo's table and pictures)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(mkdir -p "${1:-build/screenshots}" && cd "${1:-build/screenshots}" && pwd)
sizes=${SIZES:-"1024x768 1920x1080 2048x1536@2"}
bin=$root/build/release/startup/skald
shots=$root/build/release/tools/window_shots/window_shots

bash scripts/install-deps.sh
if [ ! -x "$bin" ] || [ ! -x "$shots" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build/release --target skald window_shots
fi

pids=()
numberfile=$(mktemp)
season=
# The programs first, then their X server, each waited for: a program whose X server goes
# first ends on a broken connection instead of on the signal.
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}
trap 'cleanup; rm -f "$numberfile"; [ -z "$season" ] || rm -rf "$season"' EXIT

if [ -n "${GENERATED:-}" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKALD_BUILD_BENCH=ON >/dev/null
  cmake --build build/release --target write_generated_logs
  season=$(mktemp -d)
  build/release/bench/write_generated_logs "$season" "$GENERATED"
  cp -r demo/VIKINGS_UNIT_PROD.txt demo/unitbmp "$season"/
  FOLDER=$season
  LOG=${LOG:-internet_000000.log}
fi
log=${LOG:-internet_2003-07-05_1945.log}
folder=$(cd "${FOLDER:-demo}" && pwd)

# Fails the run when our Xvfb or our skald has ended: nothing is photographed on, or typed
# into, a display that is not ours.
alive() {
  kill -0 "$xvfb" 2>/dev/null || { echo "screenshots: Xvfb on $DISPLAY has ended" >&2; exit 1; }
  [ -z "${app:-}" ] || kill -0 "$app" 2>/dev/null || { echo "screenshots: skald has ended" >&2; exit 1; }
}

# Waits until a command succeeds, for at most ten seconds.
await() { for _ in $(seq 100); do alive; "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done; echo "timed out: $*" >&2; return 1; }

# Starts an Xvfb of our own on a display number it chooses itself (-displayfd: it writes the
# number once it listens there) and sets DISPLAY to it; fails when it does not start.
start_x() {
  : >"$numberfile"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 & xvfb=$!
  pids+=("$xvfb")
  for _ in $(seq 200); do
    kill -0 "$xvfb" 2>/dev/null || { echo "screenshots: Xvfb did not start" >&2; exit 1; }
    if [ "$(wc -l <"$numberfile")" -ge 1 ]; then
      DISPLAY=":$(tr -dc 0-9 <"$numberfile")"
      export DISPLAY
      return 0
    fi
    sleep 0.1
  done
  echo "screenshots: Xvfb gave no display number in 20 s" >&2; exit 1
}

shot() { alive; import -window root "$out/skald-$entry-$1.png"; }

for entry in $sizes; do
  size=${entry%@*}; scale=1
  [ "$entry" != "$size" ] && scale=${entry#*@}
  width=${size%x*}; height=${size#*x}
  app=
  start_x "$size"
  await xdpyinfo
  (cd "$folder" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale exec "$bin") >/dev/null 2>&1 & app=$!
  pids+=("$app")
  await xdotool search --onlyvisible --class skald
  sleep 1
  shot 1-opening
  alive; xdotool key Return
  sleep 1
  # The 1027 x 748 container stands centred in the maximized window, from its left edge on
  # a screen narrower than it; the pointer moves in the screen's own pixels.
  lw=$((width / scale)); lh=$((height / scale))
  x0=$(( lw > 1027 ? (lw - 1027) / 2 : 0 )); y0=$(( lh > 748 ? (lh - 748) / 2 : 0 ))
  move() { alive; xdotool mousemove --sync $(((x0 + $1) * scale)) $(((y0 + $2) * scale)); sleep 0.6; }
  move 184 104                       # over the file panel's cover: it uncovers the file list
  move 260 16                        # the first log of the list
  alive; xdotool click 1; sleep 1
  # Down to the chosen log, through the file list as the keyboard does.
  row=$(ls "$folder" | grep -i "^internet.*\.log$" | grep -in -- "$log" | cut -d: -f1)
  for _ in $(seq 2 "${row:-1}"); do alive; xdotool key Down; sleep 0.5; done
  sleep 1
  shot 2-players
  move 184 104;  shot 3-files
  move 780 104;  shot 4-warbelt
  # The greeting, when a player of the log bears a greeting name: uncover the players, click
  # that player, and close the greeting with its OK picture.
  greeted=$(grep -a "^Player Name::" "$folder/$log" | head -8 | grep -n -m1 -e Gormax -e Hrok | cut -d: -f1 || true)
  if [ -n "$greeted" ]; then
    move 460 104
    move 470 $((20 + 24 * (greeted - 1))); xdotool click 1; sleep 1
    shot 5-greeting
    alive; xdotool mousemove --sync $(((width - 321 * scale) / 2 + 264 * scale)) \
      $(((height - 361 * scale) / 2 + 336 * scale)) click 1
  fi
  # The season's windows, by a program of their own on the same screen once skald has gone.
  kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; app=
  (cd "$folder" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale exec "$shots" "$folder" \
    "$out/skald-$entry") >/dev/null
  echo "screenshots at $size in $out"
  cleanup; pids=(); app=
done
