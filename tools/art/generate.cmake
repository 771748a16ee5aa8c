# Draws the pictures listed in content/art/art.lua into gen/art/ of the built
# content. The stamp is written last, so a failed run draws again next build.
target_link_libraries(art PRIVATE PkgConfig::SDL2)
set(ART_LIST ${CMAKE_SOURCE_DIR}/content/art/art.lua)
set(ART_OUT ${TOLLAMIR_CONTENT_DIR}/gen/art)
set(ART_FONTS /usr/share/fonts/truetype/dejavu)
add_custom_command(OUTPUT ${ART_OUT}/art.stamp
  COMMAND art ${ART_LIST} ${ART_OUT} ${ART_FONTS}
  DEPENDS art ${ART_LIST}
  COMMENT "Drawing the game's art")
list(APPEND TOLLAMIR_GENERATED ${ART_OUT}/art.stamp)
