cmake_minimum_required(VERSION 3.25)
# The programs of an installed tree that was moved after installing: they
# answer --help and --version without a display, find their data through
# the installed layout, the game starts, and the simulator plays the
# walkthroughs from there.
set(bin ${PREFIX}/${BINDIR})
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
set(problems "")

# run(<name> <expected exit code> <regex the output must match> COMMAND...)
function(run name code pattern)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  if(NOT result STREQUAL code OR NOT "${out}${err}" MATCHES "${pattern}")
    set(problems "${problems}\n${name}: exit ${result} (wanted ${code}), said:\n${out}${err}" PARENT_SCOPE)
  endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" data "${PREFIX}/${DATADIR}")
run("vaskelith --version" 0 "^vaskelith ${version}\n$" ${no_display} ${bin}/vaskelith --version)
run("vaskelith --help" 0 "usage: vaskelith .*read from ${data}\n" ${no_display} ${bin}/vaskelith --help)
run("vaskelith --no-such-option" 2 "^vaskelith: unknown option --no-such-option" ${no_display} ${bin}/vaskelith
    --no-such-option)
run("vaskelith-sim --version" 0 "^vaskelith-sim ${version}\n$" ${no_display} ${bin}/vaskelith-sim --version)
run("vaskelith-sim --help" 0 "^usage: vaskelith-sim " ${no_display} ${bin}/vaskelith-sim --help)

# The game in its window, on Qt's offscreen platform: still running when
# it is stopped after a few seconds, so it found its plugins and started.
find_program(TIMEOUT timeout)
if(TIMEOUT)
  run("vaskelith started offscreen" 124 "" ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
      HOME=${PREFIX}/.. ${TIMEOUT} 4 ${bin}/vaskelith)
endif()

# Their saves and settings stay beside the installed tree, whatever folder
# this check was started from.
get_filename_component(scratch "${PREFIX}" DIRECTORY)
file(GLOB walkthroughs ${SOURCE_DIR}/tests/walkthroughs/*.script)
foreach(script IN LISTS walkthroughs)
  run("walkthrough ${script}" 0 "" ${CMAKE_COMMAND} -DSIM=${bin}/vaskelith-sim -DSCRIPT=${script}
      -DSCRATCH_DIR=${scratch}/sim-home -P ${SOURCE_DIR}/tests/walkthroughs/CheckWalkthrough.cmake)
endforeach()

if(problems)
  message(FATAL_ERROR "The installed programs in ${bin}:${problems}")
endif()
