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
