# The program's icon as PNG pictures in the sizes of the hicolor theme, drawn from
# assets/skald.svg at build time by rsvg-convert (package librsvg2-bin).
#
#   SKALD_ICON_SIZES   the sizes drawn, in pixels
#   SKALD_ICON_DIR     where they are drawn: ${SKALD_ICON_DIR}/hicolor/<N>x<N>/apps/skald.png
#   SKALD_ICON_PNGS    the files, smallest first
#   skald_icon_pngs    the target that draws them (part of "all"); a target in another
#                      folder that uses the files depends on it with add_dependencies()
#
# Included before the subdirectories, so that every folder sees these names.

set(SKALD_ICON_SIZES 16 22 24 32 48 64 128 256)
set(SKALD_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(SKALD_ICON_PNGS)

if(SKALD_BUILD_GUI)
  find_program(SKALD_RSVG_CONVERT rsvg-convert
               DOC "draws the PNG icons from the SVG (package librsvg2-bin)" REQUIRED)
  set(svg ${PROJECT_SOURCE_DIR}/assets/skald.svg)
  foreach(size IN LISTS SKALD_ICON_SIZES)
    set(folder ${SKALD_ICON_DIR}/hicolor/${size}x${size}/apps)
    add_custom_command(
      OUTPUT ${folder}/skald.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${SKALD_RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio
              --output ${folder}/skald.png ${svg}
      DEPENDS ${svg}
      COMMENT "Drawing the ${size} x ${size} icon"
      VERBATIM)
    list(APPEND SKALD_ICON_PNGS ${folder}/skald.png)
  endforeach()
  add_custom_target(skald_icon_pngs ALL DEPENDS ${SKALD_ICON_PNGS})
endif()

# On Windows the icon is an .ico holding 16 to 256 pixels, built into skald.exe (the Start
# menu, the task bar and Explorer show it) and shown by the installer:
#
#   SKALD_ICON_ICO     the file, ${SKALD_ICON_DIR}/skald.ico (ImageMagick's convert joins
#                      the pictures rsvg-convert draws)
if(SKALD_BUILD_GUI AND WIN32)
  find_program(SKALD_CONVERT convert DOC "joins the icon's pictures (package imagemagick)" REQUIRED)
  set(SKALD_ICON_ICO ${SKALD_ICON_DIR}/skald.ico)
  set(ico_pngs)
  foreach(size 16 24 32 48 64 128 256)
    set(png ${SKALD_ICON_DIR}/ico/skald-${size}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SKALD_ICON_DIR}/ico
      COMMAND ${SKALD_RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio
              --output ${png} ${svg}
      DEPENDS ${svg}
      VERBATIM)
    list(APPEND ico_pngs ${png})
  endforeach()
  add_custom_command(
    OUTPUT ${SKALD_ICON_ICO}
    COMMAND ${SKALD_CONVERT} ${ico_pngs} ${SKALD_ICON_ICO}
    DEPENDS ${ico_pngs}
    COMMENT "Joining the icon's pictures into skald.ico"
    VERBATIM)
  add_custom_target(skald_icon_ico ALL DEPENDS ${SKALD_ICON_ICO})
endif()
