# --- The graphics library VelCGraph1.rcc: the pictures of the "Customizable" look of the score
# and end-of-game windows, drawn by our generator and packed by rcc into the libraries
# folder.
add_executable(klondar_make_graphics_library
  ${KLONDAR_ASSETS}/graphics/make_graphics_library.cpp
  ${KLONDAR_ASSETS}/animations/animation_painting.cpp
  ${KLONDAR_ASSETS}/animations/club_animations.cpp
  ${KLONDAR_ASSETS}/pictures/painting.cpp)
target_include_directories(klondar_make_graphics_library PRIVATE ${KLONDAR_ASSETS}/pictures
                           ${KLONDAR_ASSETS}/animations)
target_link_libraries(klondar_make_graphics_library PRIVATE klondar_gif_writer klondar_words)
klondar_warnings(klondar_make_graphics_library)
set(graphics_dir ${CMAKE_CURRENT_BINARY_DIR}/VelCGraph1)
klondar_resource_library(VelCGraph1
  FOLDER ${graphics_dir}
  COMMANDS COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                   $<TARGET_FILE:klondar_make_graphics_library> ${graphics_dir}
  DEPENDS klondar_make_graphics_library
  COMMENT "Drawing the graphics library VelCGraph1.rcc")
add_custom_target(klondar_graphics_library DEPENDS ${VelCGraph1_library})
