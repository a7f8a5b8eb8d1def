# Desktop integration (menu entry, icon), the demo working folder, and the Debian package.
# The executables install themselves from their own folders.

if(SKALD_BUILD_GUI)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/skald.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/skald.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# A working folder to try the tool in: sample logs, the unit production table, unit pictures.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/demo/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/skald/demo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skald)
set(CPACK_PACKAGE_VERSION 0.3.0)
set(CPACK_PACKAGE_VENDOR "Skald developers")
set(CPACK_PACKAGE_CONTACT "Skald developers <team@skald.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "battle log reader with army tables and the War Belt report")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Skald reads the battle logs a real-time battle game writes after each\n"
  "multiplayer battle and shows the battle summary, the army table of every\n"
  "player, with the arithmetic of each score in its tooltip, and the War Belt\n"
  "report, which it also places on the clipboard; it copies them as text,\n"
  "BBCode or Markdown, and tells the standings of the players across the\n"
  "logs of a folder. skald-report prints the same for any number of logs, as\n"
  "text, BBCode, Markdown, JSON or CSV, and the standings by player, clan or\n"
  "unit. A demo working folder with sample logs, a unit production table and\n"
  "unit pictures comes with it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Skald developers <team@skald.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(SKALD_BUILD_GUI)
  # Loaded at run time, so the library scan cannot see them: the window system plugins and
  # the font the artwork's lettering is drawn in.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
endif()
include(CPack)
