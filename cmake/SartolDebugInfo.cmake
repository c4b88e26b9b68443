# Debug information of the test programs: line tables only (-g1). A failing test's backtrace
# and a profile still name functions, files and lines; the objects are a fraction of the size,
# so they compile, link and sit on disk in less. The program's libraries keep full information.
# Configure with -DSARTOL_TEST_DEBUG_INFO=-g for full information in the tests too.
set(SARTOL_TEST_DEBUG_INFO -g1 CACHE STRING "Debug information option of the test programs")

# sartol_test_debug_info(<target>)
function(sartol_test_debug_info target)
  if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Debug)$")
    target_compile_options(${target} PRIVATE ${SARTOL_TEST_DEBUG_INFO})
  endif()
endfunction()
