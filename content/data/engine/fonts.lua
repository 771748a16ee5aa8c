-- FONTS: bitmap fonts by font id. The fonts are rendered at build time by
-- tools/fonts, which writes their glyph sheets and their TEXTURES, IMAGES
-- and FONTS entries into gen/fonts/fonts.lua:
--   "font_small"  DejaVu Sans 15 px, running text
--   "font_tiny"   DejaVu Sans 10 px, tags on small plates
--   "font_compact" DejaVu Sans 12 px, descriptions in narrow slots
--   "font_large"  DejaVu Sans Bold 24 px, buttons and captions
--   "font_title"  DejaVu Serif Bold 40 px with a dark outline, titles
-- Each covers ASCII, Latin-1 and Cyrillic. Glyphs are white: a text takes
-- its node's colour.

local generated = "gen/fonts/fonts.lua"
local file = io.open(generated, "r")
if file then
    file:close()
    dofile(generated)
end
