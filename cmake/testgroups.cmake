# Registers a GoogleTest program's tests with CTest, one entry per test
# suite rather than one per test. Run after the program is built:
#
#   cmake -D TEST_EXECUTABLE=... -D TEST_EXECUTOR=... -D TEST_PREFIX=folder.
#         -D TEST_WORKING_DIR=... -D TEST_TIMEOUT=300 -D TEST_COST=0
#         -D LONG_TESTS_FILE=tests/longtests.cmake -D CTEST_FILE=... -P testgroups.cmake
#
# A sanitised test program takes a good part of a second to start, and a
# short test a few milliseconds to run: starting one process per suite
# instead of one per test takes minutes off a test run on two cores.
# A suite's entry is named folder.Suite and runs Suite.* in one process; a
# failure names the failing test in the output. The long tests named in
# LONG_TESTS_FILE keep entries of their own, folder.Suite.Test (with the
# parameter's value in place of its index, as `gtest_discover_tests` names
# them), so that a parallel run can start them first and they never hold a
# suite's short tests behind them.

cmake_minimum_required(VERSION 3.25)

foreach(required TEST_EXECUTABLE TEST_PREFIX TEST_WORKING_DIR TEST_TIMEOUT TEST_COST CTEST_FILE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "testgroups.cmake: ${required} is not set")
  endif()
endforeach()

execute_process(
  COMMAND ${TEST_EXECUTOR} "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT 120
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${listing}\n${errors}")
endif()

# The long tests of this program: every name in the list that starts with
# the program's prefix.
set(long_tests)
if(LONG_TESTS_FILE AND EXISTS "${LONG_TESTS_FILE}")
  file(READ "${LONG_TESTS_FILE}" long_text)
  string(REGEX REPLACE "#[^\n]*" "" long_text "${long_text}")
  string(REGEX MATCHALL "[^ \t\n()]+" words "${long_text}")
  foreach(word IN LISTS words)
    string(FIND "${word}" "${TEST_PREFIX}" at)
    if(at EQUAL 0)
      list(APPEND long_tests "${word}")
    endif()
  endforeach()
endif()

# Bracket arguments keep any character of a name or filter as it is.
function(quoted value out)
  set(${out} "[==[${value}]==]" PARENT_SCOPE)
endfunction()

set(script "")
set(executor_args "")
foreach(arg IN LISTS TEST_EXECUTOR)
  quoted("${arg}" q)
  string(APPEND executor_args " ${q}")
endforeach()
quoted("${TEST_EXECUTABLE}" executable_arg)
quoted("${TEST_WORKING_DIR}" workdir_arg)

macro(add_entry name filter single)
  quoted("${name}" name_arg)
  quoted("--gtest_filter=${filter}" filter_arg)
  string(APPEND script "add_test(${name_arg}${executor_args} ${executable_arg} ${filter_arg})\n")
  set(skip "")
  if(${single})
    # A single test that skips itself shows as skipped; a suite's entry
    # passes when its other tests pass.
    set(skip " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
  endif()
  string(APPEND script "set_tests_properties(${name_arg} PROPERTIES WORKING_DIRECTORY ${workdir_arg} TIMEOUT ${TEST_TIMEOUT} COST ${TEST_COST}${skip})\n")
endmacro()

# Writes the entries of the suite just read: its long tests one by one,
# then the rest together.
macro(flush_suite)
  if(NOT suite STREQUAL "" AND NOT suite MATCHES "^DISABLED_")
    set(excluded "")
    set(rest 0)
    foreach(i RANGE 0 ${count})
      if(i EQUAL count)
        break()
      endif()
      list(GET suite_tests ${i} test)
      list(GET suite_pretty ${i} pretty)
      if("${TEST_PREFIX}${suite}.${pretty}" IN_LIST long_tests)
        add_entry("${TEST_PREFIX}${suite}.${pretty}" "${suite}.${test}" TRUE)
        string(APPEND excluded ":${suite}.${test}")
      elseif(NOT test MATCHES "^DISABLED_")
        math(EXPR rest "${rest} + 1")
      endif()
    endforeach()
    if(rest GREATER 0)
      if(excluded STREQUAL "")
        add_entry("${TEST_PREFIX}${suite}" "${suite}.*" FALSE)
      else()
        string(SUBSTRING "${excluded}" 1 -1 excluded)
        add_entry("${TEST_PREFIX}${suite}" "${suite}.*-${excluded}" FALSE)
      endif()
    endif()
  endif()
  set(suite_tests "")
  set(suite_pretty "")
  set(count 0)
endmacro()

set(suite "")
set(count 0)
set(suite_tests "")
set(suite_pretty "")
# Semicolons in parameter values would split the lines.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line STREQUAL "" OR line MATCHES "gtest_main\\.cc")
    continue()
  endif()
  if(NOT line MATCHES "^  ")
    flush_suite()
    string(REGEX REPLACE "\\.( *#.*)?$" "" suite "${line}")
  else()
    string(STRIP "${line}" test)
    set(pretty "${test}")
    if(test MATCHES "#")
      string(REGEX REPLACE "/[0-9]+[ #]+GetParam\\(\\) = " "/" pretty "${test}")
    endif()
    string(REGEX REPLACE " +#.*" "" test "${test}")
    list(APPEND suite_tests "${test}")
    list(APPEND suite_pretty "${pretty}")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
flush_suite()

file(WRITE "${CTEST_FILE}" "${script}")
