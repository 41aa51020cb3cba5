# Shipped data: the files of data/FOLDER matching PATTERN are copied into the program folder's
# FOLDER whenever they change, before TARGET is built.
function(virn_ship_data target folder pattern)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/${folder}/${pattern})
  string(TOLOWER "${folder}_files" name)
  add_custom_target(${name} ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VIRN_PROGRAM_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files} ${VIRN_PROGRAM_DIR}/${folder}
    SOURCES ${files})
  add_dependencies(${target} ${name})
endfunction()
