# Runs a simulator script and compares its transcript with SCRIPT.expected.
# The script's first line may carry options: "# sim: --seed 7 --test-area".
file(STRINGS "${SCRIPT}" first_line LIMIT_COUNT 1)
set(options "")
if(first_line MATCHES "^# sim:(.*)$")
  separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
# Saves and settings of the run go to a scratch folder of its own, never
# into the player's home.
get_filename_component(scratch_name "${SCRIPT}" NAME_WE)
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/sim-home/${scratch_name}")
file(REMOVE_RECURSE "${scratch}")
set(ENV{XDG_DATA_HOME} "${scratch}/data")
set(ENV{XDG_CONFIG_HOME} "${scratch}/config")
# The language is the script's (--lang), never the locale of whoever runs it.
unset(ENV{LC_ALL})
unset(ENV{LC_MESSAGES})
unset(ENV{LANG})
# A settings file left by an earlier run would change what the game does.
if(CONFIG_DIR)
  file(REMOVE_RECURSE "${CONFIG_DIR}")
  list(APPEND options --config-dir "${CONFIG_DIR}")
endif()
execute_process(COMMAND ${SIM} ${options} ${SCRIPT}
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "vaskelith-sim failed (${result}): ${errors}")
endif()
string(REGEX REPLACE "\\.script$" ".expected" expected_file "${SCRIPT}")
file(READ "${expected_file}" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${expected_file}.actual" "${actual}")
  message(FATAL_ERROR "Transcript differs from ${expected_file}; the actual one is in ${expected_file}.actual\n"
                      "diff -u ${expected_file} ${expected_file}.actual")
endif()
