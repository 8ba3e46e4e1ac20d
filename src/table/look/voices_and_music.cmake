# The spoken card names and the menu music (included by this folder's CMakeLists.txt after
# klondar_look): the voice library VelCVoice3.rcc spoken by espeak-ng at build time, the menu
# song written by our own generator into the program's resources, and FluidSynth, which
# plays the song.
include(${PROJECT_SOURCE_DIR}/assets/voices/voice_library.cmake)
add_dependencies(klondar_look klondar_voice_library)

# --- The menu song "MidiSong", composed in make_menu_song.cpp.
add_executable(klondar_make_menu_song ${PROJECT_SOURCE_DIR}/assets/music/make_menu_song.cpp)
klondar_warnings(klondar_make_menu_song)
set(music_dir ${CMAKE_CURRENT_BINARY_DIR}/music)
add_custom_command(
  OUTPUT ${music_dir}/MidiSong.mid
  COMMAND ${CMAKE_COMMAND} -E make_directory ${music_dir}
  COMMAND klondar_make_menu_song ${music_dir}/MidiSong.mid
  DEPENDS klondar_make_menu_song
  COMMENT "Writing the menu song")
qt_add_resources(klondar_look "klondar_music" PREFIX "/music" BASE ${music_dir}
                 FILES ${music_dir}/MidiSong.mid)

# --- Playing: WAV data from memory (Qt Multimedia), the song through FluidSynth with the
# distribution's General MIDI sound font.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET GLOBAL fluidsynth)
set(KLONDAR_SOUND_FONT "/usr/share/sounds/sf2/FluidR3_GM.sf2" CACHE FILEPATH
    "The General MIDI sound font the menu music is played with (Debian's fluid-soundfont-gm)")
if(NOT EXISTS "${KLONDAR_SOUND_FONT}")
  message(FATAL_ERROR "Sound font ${KLONDAR_SOUND_FONT} not found; run scripts/install-deps.sh")
endif()
target_sources(klondar_look PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/wav_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_voices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_music.cpp)
target_link_libraries(klondar_look PUBLIC klondar_storage PRIVATE PkgConfig::FLUIDSYNTH)
target_compile_definitions(klondar_look PUBLIC KLONDAR_SOUND_FONT="${KLONDAR_SOUND_FONT}")
