# Test helpers. A core test is portable: it runs natively (with sanitizers) and under Wine.
# A Wine test drives real windows and runs only in the cross build.
# A program that dies quietly under Wine can still exit with 0: a test passes only when
# GoogleTest printed its summary and no failure.
function(virn_test_properties name)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300
    PASS_REGULAR_EXPRESSION "\\[  PASSED  \\]" FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
endfunction()

function(virn_core_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest_main)
  if(WIN32)
    target_link_options(${name} PRIVATE -static)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  virn_test_properties(${name})
endfunction()

function(virn_wine_test name)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest_main)
  target_link_options(${name} PRIVATE -static)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${name} SciLexer)
  string(REPLACE "/" "\\\\" windir "Z:${VIRN_PROGRAM_DIR}")
  target_compile_definitions(${name} PRIVATE VIRN_TEST_PROGRAM_DIR=L"${windir}")
  add_test(NAME ${name} COMMAND ${name})
  virn_test_properties(${name})
  if(T_SERIAL)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()
