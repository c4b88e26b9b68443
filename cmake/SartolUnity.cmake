# Unity builds: a target's sources compile a few at a time as one unit, so the headers they
# share are parsed and their inline code generated once per unit instead of once per source.
# A unit holds sources of one folder only, at most SARTOL_UNITY_BATCH of them, so that a name
# two files keep to themselves (an anonymous namespace, a static function) meets only its
# neighbours of the same folder; two such names that clash are renamed.
# Configure with -DCMAKE_UNITY_BUILD=OFF to compile every source on its own.

if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()
set(SARTOL_UNITY_BATCH 8 CACHE STRING "Most sources of one folder compiled as one unit")

# sartol_unity_by_folder(<target>)
function(sartol_unity_by_folder target)
  set_property(TARGET ${target} PROPERTY UNITY_BUILD_MODE GROUP)
  sartol_unity_quiet(${target})
  get_target_property(sources ${target} SOURCES)
  get_target_property(base ${target} SOURCE_DIR)
  set(folders)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.cpp$")
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${base})
      get_filename_component(folder ${path} DIRECTORY)
      file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
      string(MAKE_C_IDENTIFIER "${folder}" key)
      list(APPEND folders ${key})
      list(APPEND unity_${key} ${source})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  # A folder's sources spread evenly over as few units as the batch allows.
  foreach(key IN LISTS folders)
    list(LENGTH unity_${key} count)
    math(EXPR units "(${count} + ${SARTOL_UNITY_BATCH} - 1) / ${SARTOL_UNITY_BATCH}")
    set(index 0)
    foreach(source IN LISTS unity_${key})
      math(EXPR unit "${index} * ${units} / ${count}")
      set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${target}_${key}_${unit})
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
endfunction()

# A unit includes its sources, so a class of one source that uses that source's anonymous
# namespace is, to GCC, a class of an included file doing so, and it warns
# (-Wsubobject-linkage) where the source compiled on its own is fine.
function(sartol_unity_quiet target)
  get_target_property(unity ${target} UNITY_BUILD)
  if(unity AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
