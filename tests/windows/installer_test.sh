#!/usr/bin/env bash
# The Windows installer under Wine, in a prefix of its own: a silent install puts skald.exe,
# skald-report.exe, the demo folder and the licences into "C:\Program Files\Skald", "Skald" into
# the Start menu and Skald into the list of programs that can be uninstalled; the silent
# uninstall takes all of it away again.
#   installer_test.sh skald-VERSION-windows-x86_64.exe
set -euo pipefail
installer=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_prefix.sh
source "$here/wine_prefix.sh" skald-installer
fail() {
  echo "installer: $*" >&2
  exit 1
}

wineboot -i >/dev/null 2>&1 || true
# The default folder: NSIS reads /D= only unquoted, and Wine quotes a path with a space.
unix_folder="$prefix/drive_c/Program Files/Skald"
run "$installer" /S
for file in skald.exe skald-report.exe README.txt COPYING.txt demo/VIKINGS_UNIT_PROD.txt \
  licenses/qt/qtbase-copyright.txt "Uninstall Skald.exe"; do
  [ -f "$unix_folder/$file" ] || fail "$file was not installed"
done
shortcut=$(find "$prefix/drive_c" -path '*Start Menu*' -name 'Skald.lnk' | head -n 1)
[ -n "$shortcut" ] || fail "no Start menu entry"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Skald'
run reg query "$key" /v DisplayName 2>/dev/null | grep -q 'Skald' ||
  fail "Skald is not among the programs that can be uninstalled"
run reg query "$key" /v DisplayIcon 2>/dev/null | grep -q 'skald.exe' || fail "no icon for the uninstall entry"

# The uninstaller copies itself away and goes on after it returns: its work is waited for.
run "$unix_folder/Uninstall Skald.exe" /S
for _ in $(seq 1 60); do
  [ -e "$unix_folder/skald.exe" ] || [ -e "$shortcut" ] || break
  sleep 0.5
done
[ ! -e "$unix_folder/skald.exe" ] || fail "skald.exe is still there after the uninstall"
[ ! -e "$unix_folder/demo" ] || fail "the demo folder is still there after the uninstall"
[ ! -e "$shortcut" ] || fail "the Start menu entry is still there after the uninstall"
if run reg query "$key" >/dev/null 2>&1; then fail "the uninstall entry is still there"; fi
echo "installer: installed, in the Start menu, uninstalled: $(basename "$installer")"
