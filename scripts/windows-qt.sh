#!/usr/bin/env bash
# Builds the Qt that skald.exe is linked with: Qt's qtbase, qtsvg and qtcharts, from Debian's
# source packages, static, for 64-bit Windows with mingw-w64 (POSIX threads), with only what
# the window needs. The host's Qt is older than these sources, so the tools the cross build
# runs (moc, rcc, uic and the rest) are built first from the same qtbase source, for the host.
#
# The build happens once: both Qts go into a cache outside the source tree, one folder per
# Qt version and set of options, and a later run finds them there and does nothing. The last
# line this script prints is the Windows Qt's prefix; configure Skald against it with
#   -DCMAKE_TOOLCHAIN_FILE=<prefix>/lib/cmake/Qt6/qt.toolchain.cmake
#
# The sources come with apt-get, through a sources list and state folder of this script's own
# (the system's apt configuration is not touched), from the Debian mirror the system's apt
# already uses (SKALD_DEBIAN_MIRROR names another), signed as apt wants them: the release
# file checked against Debian's archive keyring, every file against the release's checksums.
#
# With --where it only prints that prefix, built or not, and builds nothing.
#
# Settings (environment): SKALD_QT_CACHE, the cache (default ${XDG_CACHE_HOME:-~/.cache}/skald);
# SKALD_QT_JOBS, the build's parallel jobs (default: every core).
#
# The prefix holds its own path in its CMake files: a cache copied to another machine must
# stand at the same path there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

qt_version=6.8.2
debian_suite=trixie
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cache=${SKALD_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/skald}
jobs=${SKALD_QT_JOBS:-$(nproc 2>/dev/null || echo 2)}

say() { echo "windows-qt: $*" >&2; }

# The host's tools: QtCore and the programs, nothing of the GUI.
host_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_gui=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_journald=OFF -DFEATURE_zstd=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_doubleconversion=OFF
)
# The Windows Qt: static, its runtime linked in, Qt's own copies of the libraries it uses;
# no OpenGL, Vulkan, network, D-Bus, SQL, print support or JPEG. Debian's source leaves out
# the Wintab header that tablet events need. Direct2D and DirectWrite keep Qt's defaults:
# Qt 6.8's font database for Windows builds only with both (and DirectWrite alone does not
# build). Accessibility is off: Qt 6.8 speaks to screen readers on Windows through UI
# Automation interfaces that Debian 12's mingw-w64 (10) does not declare yet. Intel CET (-fcf-protection with shadow stacks) and stack clash protection stop
# this mingw-w64 GCC with an internal error in its Windows unwind tables, so they stay off
# (the stack protector stays on).
target_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_freetype=ON
  -DFEATURE_tabletevent=OFF -DFEATURE_accessibility=OFF
  -DFEATURE_intelcet=OFF -DFEATURE_stack_clash_protection=OFF
)
module_options=(-DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)
compiler=x86_64-w64-mingw32-g++-posix

# A folder's name holds the Qt version and a digest of everything the build depends on:
# options, compilers and the build steps of this script.
digest() { sha256sum | cut -c1-12; }
host_key=$( {
  echo "$qt_version" "${host_options[@]}"
  g++ --version | head -1
} | digest)
host_prefix=$cache/qt-$qt_version-host-$host_key
target_key=$( {
  echo "$qt_version" "${target_options[@]}" "${module_options[@]}" "$host_key"
  "$compiler" --version | head -1
  cat "$here/cmake/mingw-w64-qt.cmake"
} | digest)
target_prefix=$cache/qt-$qt_version-windows-$target_key
done_mark=.skald-qt-complete

if [ "${1:-}" = --where ]; then
  echo "$target_prefix"
  exit 0
fi

if [ -f "$target_prefix/$done_mark" ] && [ -f "$host_prefix/$done_mark" ]; then
  say "cached: $target_prefix"
  echo "$target_prefix"
  exit 0
fi

mkdir -p "$cache"
# One build at a time: a second run waits for the first and then finds its result.
exec 9>"$cache/.windows-qt.lock"
flock 9
if [ -f "$target_prefix/$done_mark" ] && [ -f "$host_prefix/$done_mark" ]; then
  echo "$target_prefix"
  exit 0
fi

# The mirror: the one the system's apt reads Debian's packages from, unless told otherwise.
mirror() {
  if [ -n "${SKALD_DEBIAN_MIRROR:-}" ]; then
    echo "$SKALD_DEBIAN_MIRROR"
    return
  fi
  apt-get indextargets --format '$(REPO_URI) $(ORIGIN) $(SUITE)' 2>/dev/null |
    awk '$2 == "Debian" && $3 !~ /security/ { print $1; exit }'
}

# Downloads and unpacks the three source packages (Debian's patches applied) into $1.
fetch_sources() {
  local work=$1 apt_dir=$cache/apt url
  [ -f "$work/.sources-unpacked" ] && return
  url=$(mirror)
  [ -n "$url" ] || {
    say "no Debian mirror in the system's apt sources; set SKALD_DEBIAN_MIRROR"
    exit 1
  }
  [ -r "$keyring" ] || {
    say "Debian's archive keyring is missing ($keyring, package debian-archive-keyring)"
    exit 1
  }
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/parts" "$work/download"
  echo "deb-src [signed-by=$keyring] $url $debian_suite main" >"$apt_dir/parts/skald-qt.list"
  local apt=(apt-get -q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/parts"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir" -o Dir::State::status=/dev/null
    -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)")
  say "fetching qt6-base, qt6-svg and qt6-charts ($debian_suite) with apt-get source"
  "${apt[@]}" update >"$work/apt.log" 2>&1 || {
    tail -20 "$work/apt.log" >&2
    exit 1
  }
  (cd "$work/download" && "${apt[@]}" source --download-only qt6-base qt6-svg qt6-charts) \
    >>"$work/apt.log" 2>&1 || {
    tail -20 "$work/apt.log" >&2
    exit 1
  }
  local dsc name
  for name in base svg charts; do
    dsc=$(ls "$work/download"/qt6-"$name"_*.dsc)
    case "$(basename "$dsc")" in
    qt6-"$name"_"$qt_version"[-+]*) ;;
    *)
      say "Debian's $debian_suite has $(basename "$dsc"), this script builds Qt $qt_version"
      exit 1
      ;;
    esac
    # The files were checked by apt against the signed release; dpkg-source checks them
    # against the .dsc again as it unpacks.
    rm -rf "$work/qt$name"
    dpkg-source --no-check -x "$dsc" "$work/qt$name" >>"$work/apt.log" 2>&1
  done
  touch "$work/.sources-unpacked"
}

# Configures, builds and installs one CMake source folder.
build_one() {
  local name=$1 src=$2 build=$3 prefix=$4
  shift 4
  local log=$build.log start=$SECONDS
  say "building $name (log: $log)"
  if ! { cmake -S "$src" -B "$build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" "$@" &&
    cmake --build "$build" -j "$jobs" && cmake --install "$build"; } >"$log" 2>&1; then
    tail -40 "$log" >&2
    say "building $name failed"
    exit 1
  fi
  say "$name built in $((SECONDS - start)) s"
}

build_host() {
  local work=$1
  build_one "the host's Qt tools" "$work/qtbase" "$work/host" "$host_prefix" "${host_options[@]}"
  touch "$host_prefix/$done_mark"
}

build_target() {
  local work=$1
  build_one "qtbase for Windows" "$work/qtbase" "$work/windows-base" "$target_prefix" \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-qt.cmake" \
    -DQT_HOST_PATH="$host_prefix" -DQT_HOST_PATH_CMAKE_DIR="$host_prefix/lib/cmake" \
    "${target_options[@]}"
  local module
  for module in qtsvg qtcharts; do
    build_one "$module for Windows" "$work/$module" "$work/windows-$module" "$target_prefix" \
      -DCMAKE_TOOLCHAIN_FILE="$target_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
      "${module_options[@]}"
  done
  # The licences of Qt and of the libraries built into it, for the Windows packages.
  mkdir -p "$target_prefix/licenses"
  for module in qtbase qtsvg qtcharts; do
    cp "$work/$module/debian/copyright" "$target_prefix/licenses/$module-copyright.txt"
    if [ -d "$work/$module/LICENSES" ]; then
      mkdir -p "$target_prefix/licenses/$module"
      cp "$work/$module/LICENSES"/* "$target_prefix/licenses/$module/"
    fi
  done
  touch "$target_prefix/$done_mark"
}

start=$SECONDS
# A build that stopped half-way (a full disk, a killed run) goes on where it stopped; the
# work folders of other options are dropped.
work=$cache/work-$target_key
for old in "$cache"/work-*; do
  [ "$old" = "$work" ] || rm -rf "$old"
done
mkdir -p "$work"
fetch_sources "$work"
[ -f "$host_prefix/$done_mark" ] || build_host "$work"
build_target "$work"
rm -rf "$work"
say "Qt $qt_version for Windows built in $((SECONDS - start)) s: $target_prefix"
echo "$target_prefix"
