#!/bin/sh
# scripts/install-deps.sh as a user who is not root, on a machine without sudo: it names the
# packages missing and the command that installs them as root, and exits with 1 instead of
# failing on sudo; with nothing missing it says nothing and exits with 0. The machine is
# played by a PATH of its own: `id` says user 1000, `dpkg-query` knows every package but the
# ones in MISSING, and there is no sudo and no apt-get.
# Usage: install_deps_test.sh SOURCE_DIR
set -eu

source_dir=$1
bin=$(mktemp -d "${TMPDIR:-/tmp}/skald-deps-XXXXXX")
trap 'rm -rf "$bin"' EXIT
for tool in grep cat; do ln -s "$(command -v $tool)" "$bin/$tool"; done
cat >"$bin/id" <<'EOF'
#!/bin/sh
echo 1000
EOF
cat >"$bin/dpkg-query" <<'EOF'
#!/bin/sh
for package; do :; done
case " $MISSING " in
  *" $package "*) exit 1 ;;
esac
printf 'install ok installed'
EOF
chmod +x "$bin/id" "$bin/dpkg-query"

bash=$(command -v bash)
status=0
run() {  # MISSING, then the exit status and the words standard error must hold
  missing=$1 want_status=$2
  shift 2
  got_status=0
  err=$(MISSING=$missing PATH=$bin "$bash" "$source_dir/scripts/install-deps.sh" 2>&1 >/dev/null) || got_status=$?
  [ "$got_status" = "$want_status" ] || { echo "FAIL: with '$missing' missing: exit status $got_status, not $want_status: $err" >&2; status=1; }
  for words in "$@"; do
    case $err in
      *"$words"*) ;;
      *) echo "FAIL: with '$missing' missing the script does not say: $words (it said: $err)" >&2; status=1 ;;
    esac
  done
  if [ $# -eq 0 ] && [ -n "$err" ]; then echo "FAIL: with nothing missing it says: $err" >&2; status=1; fi
}

run "cmake xvfb" 1 "not installed" "  cmake xvfb" \
  "su -c 'apt-get update && apt-get install --no-install-recommends cmake xvfb'"
run "" 0

[ $status -eq 0 ] && echo "install-deps.sh without root and sudo: tells what to install and how"
exit $status
