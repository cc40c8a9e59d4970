# cmake -DSIMHOST=<program> -DARGS=<arg>|<arg>... [-DEMULATOR=<command>|<arg>...] [-DEXPECT_STATUS=<n>]
#       [-DEXPECT_STDERR=<regex>] [-DACTUAL=<trace file> -DEXPECTED=<transcript>] -P RunSimhost.cmake
# Runs the host program once and checks what add_simhost_run_test asked for.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" emulator "${EMULATOR}")
if(DEFINED EXPECTED)
  list(PREPEND args --trace ${ACTUAL})
endif()
if(NOT DEFINED EXPECT_STATUS)
  set(EXPECT_STATUS 0)
endif()

execute_process(COMMAND ${emulator} ${SIMHOST} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL EXPECT_STATUS)
  message("${err}")
  message(FATAL_ERROR "simhost exited with ${status}, expected ${EXPECT_STATUS}")
endif()
if(DEFINED EXPECT_STDERR AND NOT err MATCHES "${EXPECT_STDERR}")
  message("${err}")
  message(FATAL_ERROR "simhost's messages do not match '${EXPECT_STDERR}'")
endif()
if(err)
  message("${err}")
endif()

if(DEFINED EXPECTED)
  file(READ ${ACTUAL} actual)
  file(READ ${EXPECTED} expected)
  if(NOT actual STREQUAL expected)
    # Only on a mismatch: find the first line that differs.
    file(STRINGS ${ACTUAL} actual_lines)
    file(STRINGS ${EXPECTED} expected_lines)
    list(LENGTH actual_lines actual_count)
    list(LENGTH expected_lines expected_count)
    set(number 0)
    set(found FALSE)
    foreach(a e IN ZIP_LISTS actual_lines expected_lines)
      math(EXPR number "${number} + 1")
      if(NOT "${a}" STREQUAL "${e}")
        # Kept: the loop's own variables are gone after the loop.
        set(found TRUE)
        set(actual_line "${a}")
        set(expected_line "${e}")
        break()
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "The trace ${ACTUAL} differs from ${EXPECTED} only in line ends or empty lines.")
    endif()
    # A plain message keeps the lines as they are; FATAL_ERROR would rewrap them.
    message("The trace differs from ${EXPECTED} at line ${number}:\n"
      "  expected: ${expected_line}\n"
      "  actual:   ${actual_line}\n"
      "(${expected_count} lines expected, ${actual_count} written to ${ACTUAL}.)\n"
      "If the new trace is right: cmake -E copy ${ACTUAL} ${EXPECTED}")
    message(FATAL_ERROR "the trace differs from its transcript")
  endif()
endif()
