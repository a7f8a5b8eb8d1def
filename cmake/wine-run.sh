#!/bin/sh
# Runs a Windows program under Wine, quietly, in a Wine prefix of its own that is set up on
# the first run (about ten seconds) and kept for the next ones. SKALD_WINEPREFIX chooses it.
export WINEPREFIX="${SKALD_WINEPREFIX:-${TMPDIR:-/tmp}/skald-wine-$(id -u)}"
export WINEDEBUG=-all
if command -v wine >/dev/null 2>&1; then
  exec wine "$@"
fi
exec /usr/lib/wine/wine64 "$@"
