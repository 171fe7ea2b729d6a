# Builds every file under a data directory into the program, so that a
# player cannot lose the level data, stories or help texts.
function(vaskelith_embed_data target data_dir)
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS "${data_dir}/*")
  set(output ${CMAKE_BINARY_DIR}/generated/embedded_data.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DDATA_DIR=${data_dir} -DOUTPUT=${output}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedDataScript.cmake
    DEPENDS ${data_files} ${CMAKE_SOURCE_DIR}/cmake/EmbedDataScript.cmake
    COMMENT "Embedding game data"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
