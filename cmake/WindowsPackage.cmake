# The Windows downloads, both made by `cpack` in a Windows build:
#   skald-VERSION-windows-x86_64.zip  to unpack anywhere and start skald.exe from;
#   skald-VERSION-windows-x86_64.exe  an installer (NSIS) that puts Skald in the Start menu,
#                                     with its icon, and can be uninstalled.
# Both hold skald.exe and skald-report.exe (statically linked: nothing else is needed), the
# demo folder, README.txt for Windows users (and README-skald-report.txt for the command
# line), the licence, and the licences of Qt, of the
# libraries built into Qt and of the MinGW-w64 runtime in the licenses folder.
set(SKALD_WINDOWS_DOCS ${CMAKE_BINARY_DIR}/windows-docs)

# A text file with CR LF line ends, as every Notepad shows them; with CONFIGURE its
# @VARIABLES@ filled in.
function(skald_windows_text source target)
  file(READ ${source} text)
  if(ARGV2 STREQUAL "CONFIGURE")
    string(CONFIGURE "${text}" text @ONLY)
  endif()
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${target} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

skald_windows_text(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in
                   ${SKALD_WINDOWS_DOCS}/README.txt CONFIGURE)
# How to run skald-report.exe from cmd.exe and PowerShell.
skald_windows_text(${PROJECT_SOURCE_DIR}/packaging/windows/README-skald-report.txt
                   ${SKALD_WINDOWS_DOCS}/README-skald-report.txt)
skald_windows_text(${PROJECT_SOURCE_DIR}/COPYING ${SKALD_WINDOWS_DOCS}/COPYING.txt)
install(FILES ${SKALD_WINDOWS_DOCS}/README.txt ${SKALD_WINDOWS_DOCS}/README-skald-report.txt
              ${SKALD_WINDOWS_DOCS}/COPYING.txt DESTINATION .)

# The licences of what skald.exe and skald-report.exe hold besides Skald: the C and C++
# runtimes of MinGW-w64 (both programs) and Qt with its bundled libraries (skald.exe), as
# scripts/windows-qt.sh keeps them beside the Qt it builds.
set(licenses ${SKALD_WINDOWS_DOCS}/licenses)
foreach(runtime mingw-w64-x86-64-dev gcc-mingw-w64-x86-64-posix-runtime)
  if(EXISTS /usr/share/doc/${runtime}/copyright)
    skald_windows_text(/usr/share/doc/${runtime}/copyright ${licenses}/${runtime}-copyright.txt)
  endif()
endforeach()
if(SKALD_BUILD_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Core)
  set(qt_licenses ${QT6_INSTALL_PREFIX}/licenses)
  if(NOT EXISTS ${qt_licenses})
    message(FATAL_ERROR "Qt's licences are not beside it (${qt_licenses}): build the Qt "
                        "for Windows with scripts/windows-qt.sh")
  endif()
  file(GLOB_RECURSE qt_license_files RELATIVE ${qt_licenses} ${qt_licenses}/*)
  foreach(file IN LISTS qt_license_files)
    skald_windows_text(${qt_licenses}/${file} ${licenses}/qt/${file})
  endforeach()
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/demo/ DESTINATION demo)
endif()
install(DIRECTORY ${licenses}/ DESTINATION licenses)

set(CPACK_PACKAGE_NAME Skald)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Skald team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Battle log reader and War Belt report")
set(CPACK_PACKAGE_FILE_NAME skald-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Skald)
set(CPACK_RESOURCE_FILE_LICENSE ${SKALD_WINDOWS_DOCS}/COPYING.txt)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

if(SKALD_BUILD_GUI)
  list(APPEND CPACK_GENERATOR NSIS)
  # The Start menu entry "Skald" starts skald.exe, which lies at the top of the folder.
  set(CPACK_PACKAGE_EXECUTABLES skald Skald)
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  set(CPACK_NSIS_PACKAGE_NAME Skald)
  set(CPACK_NSIS_DISPLAY_NAME "Skald ${PROJECT_VERSION}")
  set(CPACK_NSIS_MUI_ICON ${SKALD_ICON_ICO})
  set(CPACK_NSIS_MUI_UNIICON ${SKALD_ICON_ICO})
  set(CPACK_NSIS_INSTALLED_ICON_NAME skald.exe)
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  set(CPACK_NSIS_MODIFY_PATH OFF)
  set(CPACK_NSIS_URL_INFO_ABOUT "https://www.warbelt-league.example")
  set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
  set(CPACK_NSIS_UNINSTALL_NAME "Uninstall Skald")
  # A 64-bit installer for a 64-bit program (NSIS's amd64 stubs and plugins); it also runs
  # where Wine has no 32-bit part, as on the test machine.
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
endif()
include(CPack)
