# A resource library of the game: the COMMANDS given make FOLDER with NAME.qrc in it, and rcc
# packs it into ${KLONDAR_LIBRARY_DIR}/NAME.rcc, written beside its place and renamed in. A
# fixed date stands in for each file's time, so the same sources give the same library.
#
#   klondar_resource_library(NAME FOLDER DIR COMMENT TEXT COMMANDS COMMAND ... DEPENDS ...)
#
# Sets NAME_library in the caller to the library's file.
function(klondar_resource_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;COMMENT" "COMMANDS;DEPENDS")
  set(file ${KLONDAR_LIBRARY_DIR}/${name}.rcc)
  add_custom_command(
    OUTPUT ${file}
    ${arg_COMMANDS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KLONDAR_LIBRARY_DIR}
    COMMAND ${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=1
            $<TARGET_FILE:Qt6::rcc> --binary ${arg_FOLDER}/${name}.qrc -o ${file}.tmp
    COMMAND ${CMAKE_COMMAND} -E rename ${file}.tmp ${file}
    DEPENDS ${arg_DEPENDS}
    COMMENT "${arg_COMMENT}")
  set(${name}_library ${file} PARENT_SCOPE)
endfunction()
