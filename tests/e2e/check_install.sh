#!/bin/sh
# Installs the build into a fresh folder and checks that everything a desktop user needs
# lands where the desktop looks for it, and that the installed report tool runs on the
# installed demo folder.
# Usage: check_install.sh BUILD_DIR [skald] [skald-report]
set -eu

build=$1
shift
root=$(mktemp -d "${TMPDIR:-/tmp}/skald-install-XXXXXX")
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root" >/dev/null

status=0
need() {
  if [ ! -e "$root/$1" ]; then
    echo "missing after install: $1" >&2
    status=1
  fi
}

for program in "$@"; do
  need "bin/$program"
  [ -x "$root/bin/$program" ] || { echo "not executable: bin/$program" >&2; status=1; }
done
case " $* " in
  *" skald "*)
    need share/applications/skald.desktop
    need share/icons/hicolor/scalable/apps/skald.svg
    grep -qx 'Exec=skald %f' "$root/share/applications/skald.desktop" || { echo "the desktop entry does not start skald with the file chosen" >&2; status=1; }
    need share/mime/packages/skald.xml
    grep -qx 'MimeType=text/x-battle-log;' "$root/share/applications/skald.desktop" || { echo "the desktop entry names no battle log type" >&2; status=1; }
    for size in 16 22 24 32 48 64 128 256; do
      need "share/icons/hicolor/${size}x${size}/apps/skald.png"
    done
    need share/metainfo/example.skald.Skald.metainfo.xml
    need share/man/man1/skald.1.gz
    grep -qx 'Icon=skald' "$root/share/applications/skald.desktop" || { echo "the desktop entry does not name the skald icon" >&2; status=1; }
    ;;
esac
need share/skald/demo/VIKINGS_UNIT_PROD.txt
need share/skald/demo/unitbmp
ls "$root"/share/skald/demo/internet*.log >/dev/null 2>&1 || { echo "no demo log installed" >&2; status=1; }

need share/doc/skald/copyright
need share/doc/skald/changelog.gz

case " $* " in
  *" skald-report "*)
    need share/man/man1/skald-report.1.gz
    need share/bash-completion/completions/skald-report
    need share/zsh/vendor-completions/_skald-report
    need share/fish/vendor_completions.d/skald-report.fish
    for log in "$root"/share/skald/demo/internet*.log; do
      if ! "$root/bin/skald-report" --json "$log" >/dev/null; then
        echo "the installed skald-report fails on $(basename "$log")" >&2
        status=1
      fi
    done
    ;;
esac

[ $status -eq 0 ] && echo "install layout complete"
exit $status
