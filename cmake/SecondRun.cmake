# Runs FIRST and then SECOND with the simulator on one settings folder, the
# way a player starts the game twice, and compares the second run's
# transcript with SECOND.expected.
file(REMOVE_RECURSE "${CONFIG_DIR}")
foreach(script IN ITEMS "${FIRST}" "${SECOND}")
  file(STRINGS "${script}" first_line LIMIT_COUNT 1)
  set(options --config-dir "${CONFIG_DIR}")
  if(first_line MATCHES "^# sim:(.*)$")
    separate_arguments(more UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND options ${more})
  endif()
  execute_process(COMMAND ${SIM} ${options} ${script}
    OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "vaskelith-sim failed on ${script} (${result}): ${errors}")
  endif()
endforeach()
string(REGEX REPLACE "\\.script$" ".expected" expected_file "${SECOND}")
file(READ "${expected_file}" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${expected_file}.actual" "${actual}")
  message(FATAL_ERROR "The second run differs from ${expected_file}; it is in ${expected_file}.actual\n"
                      "diff -u ${expected_file} ${expected_file}.actual")
endif()
