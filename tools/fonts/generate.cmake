# Renders the game's bitmap fonts from the DejaVu fonts (Debian package
# fonts-dejavu-core) into gen/fonts/ of the built content: one glyph sheet
# per font (two: its plain ASCII symbols and the rest) and gen/fonts/fonts.lua,
# which data/engine/fonts.lua runs.
# Each font: <id>=<file>:<size>[:<outline>]; its ids become "font_<id>".
target_link_libraries(fonts PRIVATE PkgConfig::SDL2)
set(FONTS_OUT ${TOLLAMIR_CONTENT_DIR}/gen/fonts)
set(FONTS_DIR /usr/share/fonts/truetype/dejavu)
set(FONTS_LIST
  small=DejaVuSans.ttf:15
  tiny=DejaVuSans.ttf:10
  compact=DejaVuSans.ttf:12
  large=DejaVuSans-Bold.ttf:24
  title=DejaVuSerif-Bold.ttf:40:2)
add_custom_command(OUTPUT ${FONTS_OUT}/fonts.lua
  COMMAND fonts ${FONTS_OUT} ${FONTS_DIR} ${FONTS_LIST}
  DEPENDS fonts ${FONTS_DIR}/DejaVuSans.ttf ${FONTS_DIR}/DejaVuSans-Bold.ttf ${FONTS_DIR}/DejaVuSerif-Bold.ttf
  COMMENT "Rendering the game's fonts")
list(APPEND TOLLAMIR_GENERATED ${FONTS_OUT}/fonts.lua)
