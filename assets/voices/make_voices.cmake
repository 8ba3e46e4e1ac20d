# Speaks every card name of card_names.tsv with espeak-ng into one WAV per card and language
# (suit + rank + "Voice" + language: "Pi5AVoiceEng"), and lists them in a .qrc for rcc.
# Run as: cmake -DNAMES=card_names.tsv -DESPEAK=espeak-ng -DOUT=dir -P make_voices.cmake
# Any name that espeak-ng cannot speak, or speaks partly in another language, stops the build.
cmake_minimum_required(VERSION 3.19)

foreach(var NAMES ESPEAK OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "make_voices.cmake: ${var} is not set")
  endif()
endforeach()

file(STRINGS "${NAMES}" lines ENCODING UTF-8)
set(languages "")
set(voices "")
set(cards 0)
file(REMOVE_RECURSE "${OUT}/VelCVoice3")
file(MAKE_DIRECTORY "${OUT}/VelCVoice3")
set(qrc "<RCC>\n  <qresource prefix=\"/VelCVoice3\">\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(POP_FRONT fields key)
  if(key STREQUAL "card")
    set(languages ${fields})
    continue()
  endif()
  if(key STREQUAL "voice")
    set(voices ${fields})
    continue()
  endif()
  list(LENGTH languages count)
  list(LENGTH fields given)
  if(count EQUAL 0 OR NOT given EQUAL count)
    message(FATAL_ERROR "${NAMES}: the row ${key} has ${given} names for ${count} languages")
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET languages ${i} language)
    list(GET voices ${i} voice)
    list(GET fields ${i} text)
    set(name "${key}Voice${language}")
    set(wav "${OUT}/VelCVoice3/${name}.wav")
    execute_process(
      COMMAND "${ESPEAK}" -b 1 -v "${voice}" -w "${wav}" "${text}"
      RESULT_VARIABLE result
      ERROR_VARIABLE errors)
    set(size 0)
    if(EXISTS "${wav}")
      file(SIZE "${wav}" size)
    endif()
    if(NOT result EQUAL 0 OR NOT errors STREQUAL "" OR size LESS 1000)
      message(FATAL_ERROR "espeak-ng (voice ${voice}) could not speak \"${text}\" for ${name}: "
                          "${result} ${errors}")
    endif()
    # A voice that meets words it cannot read switches to another language, and marks the
    # switch in its phonemes: "(en)". Such a name would be heard in the wrong language.
    execute_process(
      COMMAND "${ESPEAK}" -q -x -b 1 -v "${voice}" "${text}"
      RESULT_VARIABLE result
      OUTPUT_VARIABLE phonemes)
    if(NOT result EQUAL 0 OR phonemes MATCHES "\\(")
      message(FATAL_ERROR "espeak-ng (voice ${voice}) reads \"${text}\" for ${name} partly "
                          "in another language: ${phonemes}")
    endif()
    string(APPEND qrc "    <file alias=\"${name}.wav\">VelCVoice3/${name}.wav</file>\n")
  endforeach()
  math(EXPR cards "${cards} + 1")
endforeach()
if(cards EQUAL 0)
  message(FATAL_ERROR "${NAMES} names no card")
endif()
string(APPEND qrc "  </qresource>\n</RCC>\n")
file(WRITE "${OUT}/VelCVoice3.qrc" "${qrc}")
