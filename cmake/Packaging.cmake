# Desktop integration (menu entry, icons, AppStream data), the manual pages, the package's
# documents (copyright, changelog), the demo working folder, and the Debian package. The
# executables install themselves from their own folders.
#
# The version is the project's (project() in the top CMakeLists.txt) and nothing else: the
# package, the manual pages, the AppStream data and the changelog take it from there, as
# skald --version and skald-report --version do.

# The day this version was made, as seconds since 1970 (2003-06-22, 12:00 UTC): the
# changelog, the AppStream release and the manual pages' footer give it.
set(SKALD_RELEASE_EPOCH 1056283200)
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${SKALD_RELEASE_EPOCH})
string(TIMESTAMP SKALD_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP SKALD_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")

set(SKALD_APPSTREAM_ID example.skald.Skald)
set(SKALD_PACKAGE_DOCS ${CMAKE_BINARY_DIR}/package-docs)
set(SKALD_MAN_PAGES)

if(SKALD_BUILD_GUI)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/skald.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The battle logs' MIME type, which the desktop entry names; Debian's trigger on
  # /usr/share/mime/packages brings the MIME database up to date.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/skald-battle-log.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME skald.xml)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/skald.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size IN LISTS SKALD_ICON_SIZES)
    install(FILES ${SKALD_ICON_DIR}/hicolor/${size}x${size}/apps/skald.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/packaging/skald.metainfo.xml.in
                 ${SKALD_PACKAGE_DOCS}/${SKALD_APPSTREAM_ID}.metainfo.xml @ONLY)
  install(FILES ${SKALD_PACKAGE_DOCS}/${SKALD_APPSTREAM_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The manual pages, written in scdoc, one source each, and the changelog, compressed as
# Debian keeps them.
if(NOT WIN32)
  find_program(SKALD_SCDOC scdoc DOC "writes the manual pages (package scdoc)" REQUIRED)
  find_program(SKALD_GZIP gzip REQUIRED)
  set(pages)
  if(SKALD_BUILD_GUI)
    list(APPEND pages skald)
  endif()
  if(SKALD_BUILD_CLI)
    list(APPEND pages skald-report)
  endif()
  set(compressed)
  foreach(page IN LISTS pages)
    set(source ${SKALD_PACKAGE_DOCS}/${page}.1.scd)
    set(man ${SKALD_PACKAGE_DOCS}/${page}.1)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/${page}.1.scd ${source} @ONLY)
    add_custom_command(
      OUTPUT ${man} ${man}.gz
      COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SKALD_RELEASE_EPOCH}
              sh -c "\"$0\" < \"$1\" > \"$2\" && \"$3\" -9nc \"$2\" > \"$2.gz\""
              ${SKALD_SCDOC} ${source} ${man} ${SKALD_GZIP}
      DEPENDS ${source}
      COMMENT "Writing the manual page ${page}(1)"
      VERBATIM)
    install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    list(APPEND SKALD_MAN_PAGES ${man})
    list(APPEND compressed ${man}.gz)
  endforeach()

  configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${SKALD_PACKAGE_DOCS}/changelog @ONLY)
  add_custom_command(
    OUTPUT ${SKALD_PACKAGE_DOCS}/changelog.gz
    COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$1.gz\"" ${SKALD_GZIP} ${SKALD_PACKAGE_DOCS}/changelog
    DEPENDS ${SKALD_PACKAGE_DOCS}/changelog
    VERBATIM)
  add_custom_target(skald_package_docs ALL DEPENDS ${compressed} ${SKALD_PACKAGE_DOCS}/changelog.gz)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${SKALD_PACKAGE_DOCS}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/skald)
endif()

# A working folder to try the tool in: sample logs, the unit production table, unit pictures.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/demo/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/skald/demo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skald)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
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
# The programs go to /usr/bin: a tool beside a game, not a game of its own.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(SKALD_BUILD_GUI)
  # Loaded at run time, so the library scan cannot see them: the window system plugins and
  # the font the artwork's lettering is drawn in.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
endif()
include(CPack)
