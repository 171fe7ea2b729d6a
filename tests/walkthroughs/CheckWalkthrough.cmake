# Plays a walkthrough script in the simulator and checks its "# expect:" lines.
file(STRINGS "${SCRIPT}" first_line LIMIT_COUNT 1 ENCODING UTF-8)
if(NOT first_line MATCHES "^# seed ([0-9]+)$")
  message(FATAL_ERROR "${SCRIPT}: the first line must be \"# seed N\"")
endif()
set(seed ${CMAKE_MATCH_1})
# Saves and settings of the run go to a scratch folder of its own, never
# into the player's home: under SCRATCH_DIR when the caller names one (a
# folder of its build tree), else under the folder it runs in.
get_filename_component(scratch_name "${SCRIPT}" NAME_WE)
if(NOT SCRATCH_DIR)
  set(SCRATCH_DIR "${CMAKE_CURRENT_BINARY_DIR}/sim-home")
endif()
set(scratch "${SCRATCH_DIR}/${scratch_name}")
file(REMOVE_RECURSE "${scratch}")
set(ENV{XDG_DATA_HOME} "${scratch}/data")
set(ENV{XDG_CONFIG_HOME} "${scratch}/config")
# The language is the script's (--lang), never the locale of whoever runs it.
unset(ENV{LC_ALL})
unset(ENV{LC_MESSAGES})
unset(ENV{LANG})
# A settings file left by an earlier run would change what the game does.
set(config_option "")
if(CONFIG_DIR)
  file(REMOVE_RECURSE "${CONFIG_DIR}")
  set(config_option --config-dir "${CONFIG_DIR}")
endif()
execute_process(COMMAND ${SIM} --seed ${seed} ${config_option} ${SCRIPT}
  OUTPUT_VARIABLE transcript ERROR_VARIABLE errors RESULT_VARIABLE result)
# On failure the whole transcript is kept beside the test, in its directory.
get_filename_component(name "${SCRIPT}" NAME_WE)
set(transcript_file "${CMAKE_CURRENT_BINARY_DIR}/${name}.transcript")
if(NOT result EQUAL 0)
  file(WRITE "${transcript_file}" "${transcript}")
  message(FATAL_ERROR "vaskelith-sim failed (${result}): ${errors}\nTranscript: ${transcript_file}")
endif()

file(STRINGS "${SCRIPT}" expectations REGEX "^# expect: " ENCODING UTF-8)
if(NOT expectations)
  message(FATAL_ERROR "${SCRIPT} has no \"# expect:\" lines")
endif()
set(rest "${transcript}")
foreach(line IN LISTS expectations)
  string(REGEX REPLACE "^# expect: " "" wanted "${line}")
  string(FIND "${rest}" " ${wanted}" at)
  if(at EQUAL -1)
    file(WRITE "${transcript_file}" "${transcript}")
    message(FATAL_ERROR "Not in the transcript (after the lines found before it): ${wanted}\n"
                        "Transcript: ${transcript_file}")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
