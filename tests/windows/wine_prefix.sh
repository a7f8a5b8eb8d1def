# Sourced by the Windows tests that run a program of ours under Wine: a prefix of their own in
# the temporary folder, named after $1, with Wine's menu builder, .NET and HTML engine off;
# its server ended and the prefix removed on exit; run() starts a Windows program in it.
prefix=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
export SKALD_WINEPREFIX=$prefix WINEPREFIX=$prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$prefix"' EXIT
run() { "$here/../../cmake/wine-run.sh" "$@"; }
