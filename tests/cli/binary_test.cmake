# Runs the built skald-report (SKALD_REPORT) and checks its exit status and what it writes.
# FIXTURES and GOLDEN are the folders of the test logs and of the expected outputs.
cmake_minimum_required(VERSION 3.25)

# Runs skald-report with the arguments after `expected_status`; sets OUT and ERR.
function(run_report expected_status)
  execute_process(COMMAND ${SKALD_REPORT} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL "${expected_status}")
    message(FATAL_ERROR "skald-report ${ARGN}: exit status ${status}, expected "
      "${expected_status}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  set(OUT "${out}" PARENT_SCOPE)
  set(ERR "${err}" PARENT_SCOPE)
endfunction()

function(expect_match text regex what)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${what}: expected to match '${regex}', got:\n${text}")
  endif()
endfunction()

run_report(0 --version)
expect_match("${OUT}" "^skald-report 0\\.3\n$" "--version")

run_report(2)
expect_match("${ERR}" "^skald-report: no battle log given\nTry 'skald-report --help'\\.\n$"
  "no arguments")

run_report(2 --no-such-option ${FIXTURES}/internet_duel.log)
expect_match("${ERR}" "^skald-report: unknown option '--no-such-option'\nTry 'skald-report --help'\\.\n$"
  "unknown option")

run_report(0 ${FIXTURES}/internet_duel.log)
file(READ ${GOLDEN}/internet_duel.txt expected)
string(REPLACE "@FIXTURES@" "${FIXTURES}" expected "${expected}")
if(NOT OUT STREQUAL expected)
  message(FATAL_ERROR "text report differs from internet_duel.txt:\n${OUT}")
endif()

run_report(1 ${FIXTURES}/internet_duel.log ${FIXTURES}/no_such_battle.log
  ${FIXTURES}/internet_second.log)
expect_match("${ERR}" "cannot read [^\n]*no_such_battle\\.log: No such file or directory" "missing log")
expect_match("${OUT}" "internet_duel\\.log <==.*internet_second\\.log <==" "the other logs")

# Standard input for "-", in the program's own binary mode.
execute_process(COMMAND ${SKALD_REPORT} --format csv -
  INPUT_FILE ${FIXTURES}/internet_duel.log
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${GOLDEN}/internet_duel.csv expected)
string(REPLACE "@FIXTURES@/internet_duel.log" "-" expected "${expected}")
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "csv of standard input (status ${status}):\n${out}\n${err}")
endif()

# A write that fails ends the run with its reason.
if(EXISTS /dev/full AND NOT WINDOWS)
  execute_process(COMMAND ${SKALD_REPORT} ${FIXTURES}/internet_duel.log ${FIXTURES}/internet_second.log
    OUTPUT_FILE /dev/full RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 1 OR NOT err STREQUAL "skald-report: write error: No space left on device\n")
    message(FATAL_ERROR "writing to /dev/full: status ${status}, stderr:\n${err}")
  endif()
endif()
