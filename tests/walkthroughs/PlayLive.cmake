# Lets the automatic player play a new game; fails with its reason when it
# gives up. The script it played is kept beside the test, in the build tree.
# Saves and settings of the run stay in the test's own directory, never in
# the player's home.
file(REMOVE_RECURSE "${CMAKE_CURRENT_BINARY_DIR}/home")
set(ENV{XDG_DATA_HOME} "${CMAKE_CURRENT_BINARY_DIR}/home/data")
set(ENV{XDG_CONFIG_HOME} "${CMAKE_CURRENT_BINARY_DIR}/home/config")
execute_process(COMMAND ${SIM} --autoplay --difficulty ${DIFFICULTY} --seed ${SEED}
  OUTPUT_FILE played.script ERROR_VARIABLE summary RESULT_VARIABLE result)
message("${summary}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The automatic player did not win (${result}). Its script: ${CMAKE_CURRENT_BINARY_DIR}/played.script")
endif()
