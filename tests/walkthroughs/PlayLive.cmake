# Lets the automatic player play a new game; fails with its reason when it
# gives up. The script it played is kept beside the test, in the build tree.
execute_process(COMMAND ${SIM} --autoplay --difficulty ${DIFFICULTY} --seed ${SEED}
  OUTPUT_FILE played.script ERROR_VARIABLE summary RESULT_VARIABLE result)
message("${summary}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The automatic player did not win (${result}). Its script: ${CMAKE_CURRENT_BINARY_DIR}/played.script")
endif()
