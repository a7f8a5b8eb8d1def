#!/bin/sh
# The Debian package of a build, made and checked as a user's machine and Debian's tools see it.
#
#   check_package.sh build BUILD_DIR OUT_DIR
#       makes the .deb with cpack into OUT_DIR and unpacks it into OUT_DIR/root, as the
#       package installs it (the end-to-end test of the installed package starts from there)
#   check_package.sh check VERSION OUT_DIR
#       lintian reports no error and no warning; the AppStream data and the desktop entry
#       validate; the manual pages format without a warning and name every option --help
#       names; and the package, --version, the AppStream release and the manual pages all
#       carry VERSION, the project's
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
  check) version=$2 out=$3 ;;
  *) echo "usage: check_package.sh build BUILD_DIR OUT_DIR | check VERSION OUT_DIR" >&2; exit 2 ;;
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

[ $status -eq 0 ] && echo "package $(basename "$deb") checked: lintian, AppStream, desktop entry, version $version, manual pages"
exit $status
