# The Windows download: a ZIP of skald-report.exe (statically linked, nothing else needed)
# and the README that documents it, side by side.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)

# How to run skald-report.exe from cmd.exe and PowerShell, with the CR LF line ends every
# Notepad shows.
file(READ ${PROJECT_SOURCE_DIR}/packaging/windows/README-skald-report.txt text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${CMAKE_BINARY_DIR}/windows-docs/README.txt "${text}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/packaging/windows/README-skald-report.txt)
install(FILES ${CMAKE_BINARY_DIR}/windows-docs/README.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME skald-report)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Skald developers")
set(CPACK_PACKAGE_FILE_NAME skald-report-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
