# Runs the kit scene headless on a fresh data folder and checks that every worker walked and
# buildings were set down.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${TOOL}" townkit --frames 300 --workers 3 --data "${DATA}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "brickyard-tools townkit exited with ${result}")
endif()
if(NOT output MATCHES "workers moved: 3 of 3; buildings placed: [1-9]")
  message(FATAL_ERROR "the workers did not all move or no building was placed")
endif()
if(NOT "${output}${errors}" MATCHES "placed building 1 \\(type [0-9]+\\) at \\([0-9]+, [0-9]+\\)")
  message(FATAL_ERROR "no placement was reported")
endif()
