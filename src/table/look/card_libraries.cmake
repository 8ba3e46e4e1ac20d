# The card libraries: VelCards06A/B/C.rcc (decks rendered from Debian's free SVG decks,
# kdegames-card-data-kf5, with the SVG kept for rendering at the size shown; the back sets
# drawn by our generator) and VelBackG03.rcc (backgrounds drawn by our generator), packed
# by rcc into the libraries folder the game looks in last.
set(KLONDAR_CARD_DECKS_DIR "/usr/share/carddecks" CACHE PATH
    "Debian's free SVG card decks (kdegames-card-data-kf5)")
add_executable(klondar_make_card_library
  ${KLONDAR_ASSETS}/cards/make_card_library.cpp
  ${KLONDAR_ASSETS}/cards/library_files.cpp
  ${KLONDAR_ASSETS}/cards/deck_faces.cpp
  ${KLONDAR_ASSETS}/cards/back_sets.cpp
  ${KLONDAR_ASSETS}/cards/backgrounds.cpp
  ${KLONDAR_ASSETS}/pictures/painting.cpp)
target_include_directories(klondar_make_card_library PRIVATE ${KLONDAR_ASSETS}/pictures)
target_link_libraries(klondar_make_card_library PRIVATE Qt6::Gui Qt6::Svg)
klondar_warnings(klondar_make_card_library)

set(decks ${KLONDAR_CARD_DECKS_DIR})
# Each deck: code, face shape, the cards it holds itself, its SVG. The styles each free deck
# really is; the deck table of the game (deck_styles.cpp) marks these as made.
set(VelCards06A_items
  deck=Mod,wide,all,${decks}/svg-oxygen/oxygen.svgz
  deck=Anc,wide,all,${decks}/svg-ancient-egyptians/Ancient_Egyptians.svgz
  deck=His,wide,courts,${decks}/svg-dondorf/dondorf.svgz
  deck=Roy,wide,all,${decks}/svg-jolly-royal/jolly-royal.svgz
  deck=SkN,narrow,all,${decks}/svg-xskat-german/german.svgz
  deck=SkF,narrow,all,${decks}/svg-xskat-french/french.svgz)
set(VelCards06B_items backs)
set(VelCards06C_items
  deck=Fra,wide,all,${decks}/svg-gm-paris/paris.svgz
  deck=BIt,narrow,all,${decks}/svg-tigullio-international/tigullio-international.svgz)
set(VelBackG03_items backgrounds)

set(card_library_files "")
foreach(library VelCards06A VelCards06B VelCards06C VelBackG03)
  set(sources "")
  foreach(item IN LISTS ${library}_items)
    if(item MATCHES "^deck=.*,([^,]+)$")
      if(NOT EXISTS "${CMAKE_MATCH_1}")
        message(FATAL_ERROR "Card deck ${CMAKE_MATCH_1} not found; run scripts/install-deps.sh")
      endif()
      list(APPEND sources ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(pictures ${CMAKE_CURRENT_BINARY_DIR}/${library})
  klondar_resource_library(${library}
    FOLDER ${pictures}
    COMMANDS COMMAND ${CMAKE_COMMAND} -E rm -rf ${pictures}
             COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                     $<TARGET_FILE:klondar_make_card_library> ${pictures} ${library}
                     ${${library}_items}
    DEPENDS klondar_make_card_library ${sources}
    COMMENT "Making the card library ${library}.rcc")
  list(APPEND card_library_files ${${library}_library})
endforeach()
add_custom_target(klondar_card_libraries DEPENDS ${card_library_files})
