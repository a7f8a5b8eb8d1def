#!/bin/sh
# The Debian package of a build, made and checked as a user's machine and Debian's tools see it.
#
#   check_package.sh build BUILD_DIR OUT_DIR
#       makes the .deb with cpack into OUT_DIR and unpacks it into OUT_DIR/root, as the
#       package installs it (the end-to-end test of the installed package starts from there)
#   check_package.sh check VERSION OUT_DIR MIME_TYPE_OF
#       lintian reports no error and no warning; the AppStream data and the desktop entry
#       validate; the manual pages format without a warning and name every option --help
#       names; and the package, --version, the AppStream release and the manual pages all
#       carry VERSION, the project's; the MIME database built from the package names a battle
#       log's type (as Qt's MIME database, asked by the program MIME_TYPE_OF, answers) and the
#       desktop entry offers skald for it; skald with a bad argument and no
#       display answers as skald-report does
set -eu

mode=$1
case $mode in
  build)
    build=$2 out=$3
    rm -rf "$out"
    mkdir -p "$out"
    if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
      cat "$out/cpack.log" >&2
      exit 1
    fi
    deb=$(ls "$out"/skald_*.deb)
    dpkg-deb -x "$deb" "$out/root"
    echo "made and unpacked $(basename "$deb")"
    exit 0
    ;;
  check) version=$2 out=$3 mime_type_of=$4 ;;
  *) echo "usage: check_package.sh build BUILD_DIR OUT_DIR | check VERSION OUT_DIR MIME_TYPE_OF" >&2; exit 2 ;;
esac

deb=$(ls "$out"/skald_*.deb)
root=$out/root
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
need_tool() {
  command -v "$1" >/dev/null 2>&1 || { fail "$1 is not installed (scripts/install-deps.sh installs it)"; return 1; }
}

# Debian's own checks: not one error or warning (informational notes are allowed).
if need_tool lintian; then
  lintian --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>&1 || true
  if grep -E '^[EW]: ' "$out/lintian.txt" >&2; then
    fail "lintian reports errors or warnings on $(basename "$deb") (all of it in $out/lintian.txt)"
  fi
fi

metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
if need_tool appstreamcli; then
  appstreamcli validate --no-net "$metainfo" >"$out/appstream.txt" 2>&1 ||
    { cat "$out/appstream.txt" >&2; fail "appstreamcli does not validate $(basename "$metainfo")"; }
fi
if need_tool desktop-file-validate; then
  desktop-file-validate "$root/usr/share/applications/skald.desktop" >&2 ||
    fail "the installed desktop entry does not validate"
fi

# One version: the project's, everywhere the package gives one.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream data does not name release $version"
for program in skald skald-report; do
  said=$("$root/usr/bin/$program" --version 2>&1) || fail "$program --version fails"
  [ "$said" = "$program $version" ] || fail "$program --version says '$said', not '$program $version'"
done

# The manual pages: formatted by man without a warning, carrying the version, and naming every
# option the program's --help names.
if need_tool man; then
  for program in skald skald-report; do
    page=$root/usr/share/man/man1/$program.1.gz
    [ -f "$page" ] || { fail "no manual page $program.1.gz"; continue; }
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
      fail "man cannot format $program.1.gz"
    [ -z "$warnings" ] || fail "man warns about $program.1.gz: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 MAN_KEEP_FORMATTING='' man -l "$page" 2>/dev/null | col -b)
    printf '%s\n' "$text" | grep -q "Skald $version" || fail "$program.1 does not carry version $version"
    for option in $("$root/usr/bin/$program" --help | grep -oE '(^|[][ ,|])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u); do
      printf '%s\n' "$text" | grep -qe "$option\b" || fail "$program --help names $option, its manual page does not"
    done
  done
fi

# The battle logs' MIME type: the database built from the package alone (beside the system's,
# for text/plain) gives a battle log its type, in any letter case, as a sub-class of text/plain,
# and the desktop entry names that type. GLib's lookup takes a suffix glob (*.log) before any
# other glob whatever their weights, so its file managers see text/x-log; Qt's follows the
# weights, as the shared MIME database's specification asks.
if need_tool update-mime-database; then
  mime=$(mktemp -d "${TMPDIR:-/tmp}/skald-mime-XXXXXX")
  mkdir -p "$mime/data/mime/packages" "$mime/home" "$mime/logs"
  cp "$root"/usr/share/mime/packages/*.xml "$mime/data/mime/packages/"
  update-mime-database "$mime/data/mime" >/dev/null 2>&1 || fail "update-mime-database fails on the package's MIME types"
  printf 'Battle Type:: Internet\r\n' >"$mime/logs/internet_x.log"
  cp "$mime/logs/internet_x.log" "$mime/logs/INTERNET_Y.LOG"
  cp "$mime/logs/internet_x.log" "$mime/logs/notes.log"
  said=$(XDG_DATA_HOME=$mime/home XDG_DATA_DIRS=$mime/data:/usr/share QT_QPA_PLATFORM=offscreen \
    "$mime_type_of" "$mime/logs/internet_x.log" "$mime/logs/INTERNET_Y.LOG" "$mime/logs/notes.log")
  expected="text/x-battle-log text/plain
text/x-battle-log text/plain
text/x-log text/plain"
  [ "$said" = "$expected" ] || fail "the MIME database answers for internet_x.log, INTERNET_Y.LOG and notes.log:
$said
not:
$expected"
  grep -qx 'text/x-battle-log text/plain' "$mime/data/mime/subclasses" ||
    fail "text/x-battle-log is not a sub-class of text/plain"
  grep -qx 'MimeType=text/x-battle-log;' "$root/usr/share/applications/skald.desktop" ||
    fail "the desktop entry does not offer skald for text/x-battle-log"
  rm -rf "$mime"
fi

# skald reads its arguments before it needs a display: a bad one is told as skald-report tells
# it, with exit status 2, where no display is.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/skald" --no-such-option 2>&1) && code=0 || code=$?
[ "$code" = 2 ] || fail "skald --no-such-option without a display exits with $code, not 2: $said"
[ "$said" = "skald: unknown option '--no-such-option'
Try 'skald --help'." ] || fail "skald --no-such-option without a display says: $said"

[ $status -eq 0 ] && echo "package $(basename "$deb") checked: lintian, AppStream, desktop entry, version $version, manual pages, MIME type, usage without a display"
exit $status
