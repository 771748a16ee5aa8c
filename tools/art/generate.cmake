# Draws the pictures listed in content/art/*.lua (art.lua first; each list
# adds to the table ART) into gen/art/ of the built content. The stamp is
# written last, so a failed run draws again next build.
target_link_libraries(art PRIVATE PkgConfig::SDL2)
file(GLOB ART_EXTRA_LISTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/*.lua)
list(REMOVE_ITEM ART_EXTRA_LISTS ${CMAKE_SOURCE_DIR}/content/art/art.lua)
list(SORT ART_EXTRA_LISTS)
set(ART_LIST ${CMAKE_SOURCE_DIR}/content/art/art.lua ${ART_EXTRA_LISTS})
# A list may read the data it shares with the game (content/data/shared/).
file(GLOB ART_SHARED_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/data/shared/*.lua)
set(ART_OUT ${TOLLAMIR_CONTENT_DIR}/gen/art)
set(ART_FONTS /usr/share/fonts/truetype/dejavu)
add_custom_command(OUTPUT ${ART_OUT}/art.stamp
  COMMAND art ${ART_OUT} ${ART_FONTS} ${ART_LIST}
  DEPENDS art ${ART_LIST} ${ART_SHARED_DATA}
  COMMENT "Drawing the game's art")
list(APPEND TOLLAMIR_GENERATED ${ART_OUT}/art.stamp)
