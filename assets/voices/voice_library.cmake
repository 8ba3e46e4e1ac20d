# The voice library VelCVoice3.rcc: every card name of card_names.tsv spoken by espeak-ng in
# the game's ten languages, packed by rcc into the libraries folder the game looks in last.
# espeak-ng runs here only, at build time; the game plays the WAVs.
find_program(KLONDAR_ESPEAK_NG espeak-ng
             DOC "espeak-ng, which speaks the card names of the voice library")
if(NOT KLONDAR_ESPEAK_NG)
  message(FATAL_ERROR "espeak-ng not found; run scripts/install-deps.sh")
endif()
set(voice_names ${PROJECT_SOURCE_DIR}/assets/voices/card_names.tsv)
set(voice_script ${PROJECT_SOURCE_DIR}/assets/voices/make_voices.cmake)
set(voices_dir ${CMAKE_CURRENT_BINARY_DIR}/voices)
set(voice_library ${KLONDAR_LIBRARY_DIR}/VelCVoice3.rcc)
add_custom_command(
  OUTPUT ${voice_library}
  COMMAND ${CMAKE_COMMAND} -DNAMES=${voice_names} -DESPEAK=${KLONDAR_ESPEAK_NG}
          -DOUT=${voices_dir} -P ${voice_script}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KLONDAR_LIBRARY_DIR}
  # rcc stamps each file's modification time unless told a fixed one: the same sources give
  # the same library.
  COMMAND ${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=1
          $<TARGET_FILE:Qt6::rcc> --binary ${voices_dir}/VelCVoice3.qrc -o ${voice_library}.tmp
  COMMAND ${CMAKE_COMMAND} -E rename ${voice_library}.tmp ${voice_library}
  DEPENDS ${voice_names} ${voice_script}
  COMMENT "Speaking the card names into the voice library VelCVoice3.rcc")
add_custom_target(klondar_voice_library DEPENDS ${voice_library})
