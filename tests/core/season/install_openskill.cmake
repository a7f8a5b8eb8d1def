# Installs the openskill package, the reference of the ratings' agreement test, into DIR.
# Never fails: without npm, or when the registry cannot be reached, it says so and the test
# skips.
if(EXISTS "${DIR}/node_modules/openskill/package.json")
  message(STATUS "openskill is installed in ${DIR}")
  return()
endif()
find_program(NPM npm)
if(NOT NPM)
  message(WARNING "npm is not installed (scripts/install-deps.sh installs it): "
                  "the ratings' agreement with openskill is not tested")
  return()
endif()
execute_process(COMMAND ${NPM} install --prefix "${DIR}" --no-audit --no-fund openskill@5
                RESULT_VARIABLE result TIMEOUT 240)
if(NOT result EQUAL 0)
  message(WARNING "npm could not install openskill@5 (${result}); the registry may be "
                  "unreachable: the ratings' agreement with openskill is not tested")
endif()
