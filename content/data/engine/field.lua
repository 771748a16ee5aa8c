-- The game field's pictures: two atlases drawn and packed at build time by
-- tools/art from art/field.lua. The art tool writes where each picture lies
-- (gen/art/atlas_<name>.lua); every picture becomes the image "gf_<name>".
-- "field" is drawn with alpha blending, "field_glow" additively: the
-- elements of a board share one texture and one blend, and so do its glows.

AtlasPictures("field", 0, { prefix = "gf_", blend = 2 })
AtlasPictures("field_glow", 0, { prefix = "gf_", blend = 0 })
