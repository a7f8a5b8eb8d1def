# A header-only library of the build machine for a cross build. Its own CMake package would
# add the machine's whole include folder, whose C library headers would shadow the target's;
# a copy of the library's one folder is used instead.
#
#   skald_host_header_library(nlohmann_json::nlohmann_json nlohmann/json.hpp)
function(skald_host_header_library target header)
  if(TARGET ${target})
    return()
  endif()
  string(MAKE_C_IDENTIFIER "${header}" variable)
  find_path(SKALD_HOST_${variable} ${header} PATHS /usr/include /usr/local/include
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  get_filename_component(folder ${header} DIRECTORY)
  get_filename_component(parent ${folder} DIRECTORY)
  set(copy ${CMAKE_BINARY_DIR}/host-headers)
  file(COPY ${SKALD_HOST_${variable}}/${folder} DESTINATION ${copy}/${parent})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${copy})
endfunction()
