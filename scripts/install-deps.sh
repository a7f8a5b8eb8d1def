#!/usr/bin/env bash
# Installs the Debian packages Skald needs to build, test and run; installs only what is
# missing, so a second run does nothing. Uses sudo when not run as root; without root and
# without sudo it names the packages missing and how to install them, and exits with 1.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev qt6-charts-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev
  clang clang-format clang-tidy libclang-rt-14-dev llvm
  fonts-liberation2
  xvfb xauth xdotool xclip x11-utils imagemagick
  python3 dpkg-dev file
  librsvg2-bin desktop-file-utils
  # the window's translations (lupdate, lrelease) and Qt's own texts in each language
  qt6-l10n-tools qt6-translations-l10n
  # scripts/bench.sh: instructions counted by perf, or by callgrind where perf cannot count
  linux-perf valgrind
  # skald-report: forum engines that render its Markdown and BBCode in the tests, the shells
  # whose completions are tested, the Windows build (mingw-w64) and Wine to run its tests
  python3-markdown python3-mistune perl libparse-bbcode-perl bash-completion zsh fish
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix googletest wine wine64
  # skald.exe: Qt for Windows built from Debian's source packages (fetched with apt-get
  # source, checked against Debian's archive keyring), and the installer made with NSIS
  debian-archive-keyring dpkg-dev xz-utils nsis
  # the end-to-end test reads the window through its accessibility tree
  dbus at-spi2-core python3-pyatspi
  # the battle archive's pages: a strict HTML5 parser and a real browser
  python3-html5lib python3-websocket chromium
  # the package: manual pages written with scdoc and read with man, Debian's checks of it
  scdoc man-db lintian appstream
  # the battle logs' MIME type, built into a database in the package's check
  shared-mime-info
  # the ratings' reference in the tests: the openskill package, installed by npm, run by node
  nodejs npm
)

missing=()
# Node.js may come from elsewhere than Debian with npm inside it; Debian's npm would then
# conflict with it, and the commands are all the tests need.
provided_by_command() {
  case "$1" in
    nodejs) command -v node >/dev/null 2>&1 ;;
    npm) command -v npm >/dev/null 2>&1 ;;
    *) return 1 ;;
  esac
}
for p in "${packages[@]}"; do
  provided_by_command "$p" && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    cat >&2 <<EOF
Skald needs these Debian packages, which are not installed:
  ${missing[*]}
apt-get installs them as root; this script runs as another user, and sudo is not installed.
Install them as root, then run this script again:
  su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'
EOF
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
