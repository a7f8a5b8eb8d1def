# Cross-builds the core and skald-report for 64-bit Windows with Debian's mingw-w64 (POSIX
# threads), statically linked, so that skald-report.exe runs without any DLL beside it. The
# test programs run under Wine through cmake/wine-run.sh, which CTest and the test discovery
# use as the emulator.
#
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DSKALD_BUILD_GUI=OFF
# The compilers and the search paths are those Qt for Windows is built with.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-qt.cmake)

# -fstack-protector-strong at the link brings GCC's libssp, which the static Qt's code
# (built with the stack protector) calls.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -fstack-protector-strong")
# This GCC 12 reports strings in aggregates of derived structs, initialised in a test, as
# maybe uninitialised once inlined (a false positive the Linux build's GCC does not give).
set(CMAKE_CXX_FLAGS_INIT "-Wno-maybe-uninitialized")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)

# skald.exe links a static Qt (scripts/windows-qt.sh): Qt's plugins (the windows platform,
# the image formats, and offscreen for the tests) are linked in, so find_package(Qt6) must
# bring them, which Debian's sources turn off by default for the shared Qt of the system.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
