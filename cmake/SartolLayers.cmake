# The layers of the program, each an object library whose code sees only its own headers
# and those of the layers below it: every layer gets an include root of its own in the
# build tree, holding a link to each of its headers at its path below src/. A header of a
# higher layer is not there, so including it ("app/AppState.h" in a model file) stops the
# compile with "No such file or directory".
#
# sartol_layer(<layer> <regex on the path below src/>... DEPENDS <lower layers>...)
# A file goes to the first layer, in the order of the calls, whose expression it matches;
# a source that matches none stops the configuration.

set(SARTOL_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)
file(GLOB_RECURSE SARTOL_UNPLACED CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
list(REMOVE_ITEM SARTOL_UNPLACED main.cpp)
set(SARTOL_LAYERS)

function(sartol_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "" "DEPENDS")
  set(mine)
  set(rest)
  foreach(file IN LISTS SARTOL_UNPLACED)
    set(matched FALSE)
    foreach(pattern IN LISTS L_UNPARSED_ARGUMENTS)
      if(file MATCHES "${pattern}")
        set(matched TRUE)
      endif()
    endforeach()
    if(matched)
      list(APPEND mine ${file})
    else()
      list(APPEND rest ${file})
    endif()
  endforeach()
  set(SARTOL_UNPLACED ${rest} PARENT_SCOPE)

  set(root ${SARTOL_LAYER_ROOT}/${layer})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  set(sources)
  foreach(file IN LISTS mine)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/src/${file})
    if(file MATCHES "\\.h$")
      get_filename_component(folder ${root}/${file} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${file} ${root}/${file} SYMBOLIC)
    endif()
  endforeach()

  add_library(sartol_${layer} OBJECT ${sources})
  target_include_directories(sartol_${layer} PUBLIC ${root})
  foreach(lower IN LISTS L_DEPENDS)
    target_link_libraries(sartol_${layer} PUBLIC sartol_${lower})
  endforeach()
  sartol_warnings(sartol_${layer})
  set(SARTOL_LAYERS ${SARTOL_LAYERS} sartol_${layer} PARENT_SCOPE)
endfunction()

# Stops the configuration when a source belongs to no layer.
function(sartol_layers_complete)
  if(SARTOL_UNPLACED)
    message(FATAL_ERROR "These sources belong to no layer; add their folder to a layer in CMakeLists.txt: ${SARTOL_UNPLACED}")
  endif()
endfunction()
