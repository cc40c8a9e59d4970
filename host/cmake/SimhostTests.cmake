# Helpers for tests that run through the stand-in host. host/README.md shows
# their use.
include(GoogleTest)

# add_host_test(<name> SOURCES <file>... [LIBRARIES <library>...])
# A GoogleTest executable that is its own host: it links the runtime, the
# behaviour library, the given libraries and simhost_core (whole, with its
# exports), and its main binds the runtime's host table to those exports
# before the tests run. Each test builds a simhost::Host and characters in
# process. The tests are discovered when CTest runs.
function(add_host_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${SIMHOST_SOURCE_DIR}/testing/test_main.cpp)
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  target_link_libraries(${name} PRIVATE
    ${ARG_LIBRARIES} library runtime "$<LINK_LIBRARY:WHOLE_ARCHIVE,simhost_core>" GTest::gmock GTest::gtest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# add_transcript_test(<name> MODULE <module target> SCENARIO <file> EXPECTED <file>
#                     [UNTIL <seconds>] [HOST <simhost target>])
# Runs the host program (simhost unless HOST is given) on the module and the
# scenario and compares its trace line for line with the expected transcript.
# The trace of the run is left in <binary dir>/<name>.trace.
function(add_transcript_test name)
  cmake_parse_arguments(ARG "" "MODULE;SCENARIO;EXPECTED;UNTIL;HOST" "" ${ARGN})
  if(NOT ARG_HOST)
    set(ARG_HOST simhost)
  endif()
  get_filename_component(scenario ${ARG_SCENARIO} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(expected ${ARG_EXPECTED} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(args "$<TARGET_FILE:${ARG_MODULE}>|${scenario}")
  if(DEFINED ARG_UNTIL)
    set(args "--until|${ARG_UNTIL}|${args}")
  endif()
  add_simhost_run_test(${name} HOST ${ARG_HOST} ARGS "${args}"
    ACTUAL ${CMAKE_CURRENT_BINARY_DIR}/${name}.trace EXPECTED ${expected})
endfunction()

# add_simhost_run_test(<name> ARGS <arg>|<arg>... [HOST <target>] [STATUS <exit status>]
#                      [STDERR <regex>] [ACTUAL <trace file> EXPECTED <file>])
# Runs the host program with the arguments (separated by |), and checks its
# exit status (0 unless given), its messages and, with EXPECTED, its trace.
function(add_simhost_run_test name)
  cmake_parse_arguments(ARG "" "HOST;ARGS;STATUS;STDERR;ACTUAL;EXPECTED" "" ${ARGN})
  if(NOT ARG_HOST)
    set(ARG_HOST simhost)
  endif()
  if(NOT DEFINED ARG_STATUS)
    set(ARG_STATUS 0)
  endif()
  # A cross-built host runs under the emulator (Wine), as add_test would run it.
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "|" emulator)
  set(defines -DSIMHOST=$<TARGET_FILE:${ARG_HOST}> "-DARGS=${ARG_ARGS}" -DEXPECT_STATUS=${ARG_STATUS}
    "-DEMULATOR=${emulator}")
  if(DEFINED ARG_STDERR)
    list(APPEND defines "-DEXPECT_STDERR=${ARG_STDERR}")
  endif()
  if(DEFINED ARG_EXPECTED)
    list(APPEND defines -DACTUAL=${ARG_ACTUAL} -DEXPECTED=${ARG_EXPECTED})
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${defines} -P ${SIMHOST_SOURCE_DIR}/cmake/RunSimhost.cmake)
endfunction()
