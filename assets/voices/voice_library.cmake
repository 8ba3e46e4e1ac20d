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
klondar_resource_library(VelCVoice3
  FOLDER ${voices_dir}
  COMMANDS COMMAND ${CMAKE_COMMAND} -DNAMES=${voice_names} -DESPEAK=${KLONDAR_ESPEAK_NG}
                   -DOUT=${voices_dir} -P ${voice_script}
  DEPENDS ${voice_names} ${voice_script}
  COMMENT "Speaking the card names into the voice library VelCVoice3.rcc")
add_custom_target(klondar_voice_library DEPENDS ${VelCVoice3_library})
