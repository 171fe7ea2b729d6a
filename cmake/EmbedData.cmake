# Builds every file under a data directory into the program, so that a
# player cannot lose the level data, stories or help texts.
function(vaskelith_embed_data target data_dir)
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS "${data_dir}/*")
  set(output ${CMAKE_BINARY_DIR}/generated/embedded_data.cpp)
  # The list of files is a dependency too: a deleted file re-runs the glob at
  # build time, and only a changed list tells the command to drop it.
  set(list_file ${CMAKE_BINARY_DIR}/generated/embedded_files.txt)
  string(REPLACE ";" "\n" listed "${data_files}")
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${listed}\n")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DDATA_DIR=${data_dir} -DOUTPUT=${output}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedDataScript.cmake
    DEPENDS ${data_files} ${list_file} ${CMAKE_SOURCE_DIR}/cmake/EmbedDataScript.cmake
    COMMENT "Embedding game data"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
