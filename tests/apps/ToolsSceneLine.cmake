# Runs one scene command of the tools program headless and checks the line it ends with.
# TOOL: the program; COMMAND: the command and its options (a list); EXPECTED: a regular expression.
execute_process(COMMAND "${TOOL}" ${COMMAND} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "brickyard-tools ${COMMAND} exited with ${result}")
endif()
if(NOT "${output}" MATCHES "${EXPECTED}")
  message(FATAL_ERROR "the run did not end with a line matching ${EXPECTED}")
endif()
