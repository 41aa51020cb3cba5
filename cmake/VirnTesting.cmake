# Test helpers. A core test is portable: it runs natively (with sanitizers) and under Wine.
# A Wine test drives real windows and runs only in the cross build.
# Every test program runs through tools/run-test.sh: it passes only when GoogleTest printed a
# summary with a test passed and no failure and the program exited 0. Under Wine each program gets
# its own program folder (build/win/run/NAME, with the helpers beside it), Wine prefix and display,
# so that CTest can run them side by side.
set(VIRN_TEST_HELPERS_DIR ${CMAKE_BINARY_DIR}/tests/helpers)

# Registers a GoogleTest program that the build makes as target NAME; with SMALL_DISK_KB it runs
# with a small file system of its own (tools/with-small-disk.sh).
function(virn_add_test name)
  cmake_parse_arguments(T "" "SMALL_DISK_KB" "" ${ARGN})
  set(runner bash ${CMAKE_SOURCE_DIR}/tools/run-test.sh)
  if(T_SMALL_DISK_KB)
    list(PREPEND runner bash ${CMAKE_SOURCE_DIR}/tools/with-small-disk.sh ${T_SMALL_DISK_KB})
  endif()
  if(WIN32)
    list(APPEND runner --wine ${CMAKE_BINARY_DIR} --helpers ${VIRN_TEST_HELPERS_DIR})
  endif()
  add_test(NAME ${name} COMMAND ${runner} gtest $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
endfunction()

# A program beside the tests: stand-ins, child programs and the DLLs they load.
function(virn_test_helper name)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VIRN_TEST_HELPERS_DIR})
endfunction()

# Where a Wine test finds the built program folder (SciLexer.dll, VIRN.exe, the shipped data).
function(virn_program_dir_definition target)
  string(REPLACE "/" "\\\\" windir "Z:${VIRN_PROGRAM_DIR}")
  target_compile_definitions(${target} PRIVATE VIRN_TEST_PROGRAM_DIR=L"${windir}")
endfunction()

function(virn_core_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest_main)
  if(WIN32)
    target_link_options(${name} PRIVATE -static)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  endif()
  virn_add_test(${name})
endfunction()

function(virn_wine_test name)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(T "" "SMALL_DISK_KB" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} testing_main)
  target_link_options(${name} PRIVATE -static)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${name} SciLexer)
  virn_program_dir_definition(${name})
  virn_add_test(${name} SMALL_DISK_KB ${T_SMALL_DISK_KB})
endfunction()
