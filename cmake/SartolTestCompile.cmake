# How the test programs compile. Their own code only sets up cases and compares results; the
# program's code they run comes optimised from the libraries. So they compile unoptimised
# (-O0), which halves the time GCC spends on GoogleTest's macros, and with line tables only
# (-g1): a failing test's backtrace and a profile still name functions, files and lines, and
# the objects are a fraction of the size. The program's libraries keep full optimisation.
# Configure with -DSARTOL_TEST_OPTIONS="-O2;-g" to compile the tests like the program.
set(SARTOL_TEST_OPTIONS -O0 -g1 CACHE STRING "Compile options of the test programs")

# sartol_test_compile_options(<target>)
function(sartol_test_compile_options target)
  if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release|Debug)$")
    target_compile_options(${target} PRIVATE ${SARTOL_TEST_OPTIONS})
  endif()
endfunction()
