# Draws the pictures listed in content/art/*.lua (art.lua first; each list
# adds to the table ART) into gen/art/ of the built content. The stamp is
# written last, so a failed run draws again next build.
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
target_link_libraries(art PRIVATE PkgConfig::SDL2 PkgConfig::RSVG PkgConfig::LUA)
# The tool's tests run this copy, built with the tests' checks.
if(TOLLAMIR_TESTS)
  add_executable(art_checked ${tool_sources})
  target_include_directories(art_checked PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(art_checked PRIVATE PkgConfig::SDL2 PkgConfig::RSVG PkgConfig::LUA)
endif()
file(GLOB ART_EXTRA_LISTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/*.lua)
list(REMOVE_ITEM ART_EXTRA_LISTS ${CMAKE_SOURCE_DIR}/content/art/art.lua)
list(SORT ART_EXTRA_LISTS)
set(ART_LIST ${CMAKE_SOURCE_DIR}/content/art/art.lua ${ART_EXTRA_LISTS})
# A list may read the data it shares with the game (content/data/shared/).
file(GLOB ART_SHARED_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/data/shared/*.lua)
# The SVG drawings the lists name (content/art/svg/<family>/) and the
# style sheets they share.
file(GLOB_RECURSE ART_DRAWINGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/svg/*.svg
  ${CMAKE_SOURCE_DIR}/content/art/svg/*.css)
set(ART_OUT ${TOLLAMIR_CONTENT_DIR}/gen/art)
set(ART_FONTS /usr/share/fonts/truetype/dejavu)
add_custom_command(OUTPUT ${ART_OUT}/art.stamp
  COMMAND art ${ART_OUT} ${ART_FONTS} ${ART_LIST}
  DEPENDS art ${ART_LIST} ${ART_SHARED_DATA} ${ART_DRAWINGS}
  COMMENT "Drawing the game's art")
list(APPEND TOLLAMIR_GENERATED ${ART_OUT}/art.stamp)

# `art_sheets` writes a contact sheet of every atlas into art_sheets/ of the
# build (sheet_<atlas>.png), for looking at a family whole.
add_custom_target(art_sheets
  COMMAND art --sheet ${ART_OUT} ${ART_FONTS} ${CMAKE_BINARY_DIR}/art_sheets
  DEPENDS ${ART_OUT}/art.stamp
  COMMENT "Drawing the atlases' contact sheets")
