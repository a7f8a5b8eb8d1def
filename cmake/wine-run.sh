#!/bin/sh
# Runs a Windows program under Wine, quietly, in a Wine prefix of its own that is set up on
# the first run (about ten seconds) and kept for the next ones. SKALD_WINEPREFIX chooses it.
export WINEPREFIX="${SKALD_WINEPREFIX:-${TMPDIR:-/tmp}/skald-wine-$(id -u)}"
export WINEDEBUG=-all
# No menu entries or file types made in the user's desktop for what runs here, and no
# offer to download Mono or Gecko when a prefix is set up.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree=d;mshtml=d}"
# Wine keeps Qt's variables (QT_...) from a Windows program, but hands WINEQT_... on as
# QT_...: the tests' QT_QPA_PLATFORM and the rest reach the program that way.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\$$name\""
done
if command -v wine >/dev/null 2>&1; then
  exec wine "$@"
fi
exec /usr/lib/wine/wine64 "$@"
